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

    // How many entries are kept in memory; the oldest go first, so a long run does not grow
    // without bound (echoed entries are printed all the same).
    static constexpr std::size_t kDefaultCapacity = 20000;
    void set_capacity(std::size_t capacity);
    std::size_t capacity() const;

private:
    mutable std::mutex _mutex;
    std::deque<LogEntry> _entries;
    std::size_t _capacity = kDefaultCapacity;
    bool _echo = false;
    std::FILE* _echoStream = nullptr;
};

}  // namespace engine
