#pragma once
// The engine log: plain, warning and error entries, readable by tests.
// Thread-safe: workers may write (e.g. a network library's diagnostics).

#include <cstddef>
#include <cstdio>
#include <functional>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Plain, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class EngineLog {
public:
    void Write(LogLevel level, std::string text);
    void Info(std::string text) { Write(LogLevel::Plain, std::move(text)); }
    void Warning(std::string text) { Write(LogLevel::Warning, std::move(text)); }
    void Error(std::string text) { Write(LogLevel::Error, std::move(text)); }

    // A copy of the entries kept so far, oldest first.
    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Texts(LogLevel level) const;
    std::size_t Count() const;
    std::size_t Count(LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    void Clear();

    // Echo each entry as it is written (the terminal run does this): to standard error, or
    // to the given stream (which must outlive the echo; null: standard error again).
    void set_echo(bool echo);
    void set_echoStream(std::FILE* stream);

    // How many entries are kept in memory, and how many bytes of text they hold in all; the
    // oldest go first, so a long run does not grow without bound (echoed entries are printed
    // all the same). An entry longer than the entry limit is cut there (at a character's
    // start) and ends with a note of its whole length, so no outside text can make the log
    // hold more than its byte capacity.
    static constexpr std::size_t kDefaultCapacity = 20000;
    static constexpr std::size_t kDefaultByteCapacity = 4 * 1024 * 1024;
    static constexpr std::size_t kDefaultEntryLimit = 16 * 1024;
    void set_capacity(std::size_t capacity);
    std::size_t capacity() const;
    void set_byteCapacity(std::size_t bytes);
    std::size_t byteCapacity() const;
    void set_entryLimit(std::size_t bytes);
    // The bytes of text the kept entries hold.
    std::size_t Bytes() const;
    // Cuts a text as the log cuts a long entry (for lines made far from the log that wait
    // before they are written).
    static void Cut(std::string& text, std::size_t limit = kDefaultEntryLimit);

private:
    void TrimLocked();

    mutable std::mutex _mutex;
    std::deque<LogEntry> _entries;
    std::size_t _capacity = kDefaultCapacity;
    std::size_t _byteCapacity = kDefaultByteCapacity;
    std::size_t _entryLimit = kDefaultEntryLimit;
    std::size_t _bytes = 0;
    bool _echo = false;
    std::FILE* _echoStream = nullptr;
};

}  // namespace engine
