/*
 * Keeps log entries in memory under one mutex and can echo them as they are written. Write cuts an
 * overlong text, echoes it, stores it and then trims the oldest entries until count and bytes fit
 * again. _bytes follows the stored text through each add and removal, so the trim need not add up
 * sizes. The readers copy or count under the lock and hand out no references.
 */
#include "engine/Log.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

namespace engine {

// At most `limit` bytes, cut at the start of a UTF-8 character, with the whole length noted.
void EngineLog::Cut(std::string& text, std::size_t limit) {
    if (text.size() <= limit) return;
    const std::string note = "... [cut: " + std::to_string(text.size()) + " bytes]";
    // With a limit of 64 and 1000 bytes of text the note takes 21, so 43 are kept. The next loop
    // steps back over UTF-8 continuation bytes, so a character split by the cut is dropped whole.
    std::size_t keep = limit > note.size() ? limit - note.size() : 0;
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    text.resize(keep);
    text += note;
}

// The caller must hold _mutex. The newest entry stays even when it alone exceeds the byte
// capacity.
void EngineLog::TrimLocked() {
    while (_entries.size() > 1 && (_entries.size() > _capacity || _bytes > _byteCapacity)) {
        _bytes -= _entries.front().text.size();
        _entries.pop_front();
    }
}

void EngineLog::Write(LogLevel level, std::string text) {
    std::lock_guard lock(_mutex);
    Cut(text, _entryLimit);
    if (_echo) {
        const char* tag = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "  ";
        std::FILE* stream = _echoStream ? _echoStream : stderr;
        std::fprintf(stream, "%s%s\n", tag, text.c_str());
        std::fflush(stream);
    }
    // Counted before the move below leaves the text unspecified.
    _bytes += text.size();
    _entries.push_back({level, std::move(text)});
    TrimLocked();
}

std::vector<LogEntry> EngineLog::Entries() const {
    std::lock_guard lock(_mutex);
    return {_entries.begin(), _entries.end()};
}

std::vector<std::string> EngineLog::Texts(LogLevel level) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> out;
    for (const auto& e : _entries)
        if (e.level == level) out.push_back(e.text);
    return out;
}

std::size_t EngineLog::Count() const {
    std::lock_guard lock(_mutex);
    return _entries.size();
}

std::size_t EngineLog::Count(LogLevel level) const {
    std::lock_guard lock(_mutex);
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [level](const LogEntry& e) { return e.level == level; }));
}

bool EngineLog::Contains(std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_entries.begin(), _entries.end(),
                       [fragment](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; });
}

void EngineLog::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
    _bytes = 0;
}

void EngineLog::set_capacity(std::size_t capacity) {
    std::lock_guard lock(_mutex);
    // At least one, matching the trim, which never removes the last entry.
    _capacity = std::max<std::size_t>(capacity, 1);
    TrimLocked();
}

void EngineLog::set_byteCapacity(std::size_t bytes) {
    std::lock_guard lock(_mutex);
    _byteCapacity = bytes;
    TrimLocked();
}

std::size_t EngineLog::byteCapacity() const {
    std::lock_guard lock(_mutex);
    return _byteCapacity;
}

void EngineLog::set_entryLimit(std::size_t bytes) {
    std::lock_guard lock(_mutex);
    // The floor leaves room for the cut note, at most 37 bytes with a 20-digit length. Entries
    // already stored are not cut again.
    _entryLimit = std::max<std::size_t>(bytes, 64);
}

std::size_t EngineLog::Bytes() const {
    std::lock_guard lock(_mutex);
    return _bytes;
}

std::size_t EngineLog::capacity() const {
    std::lock_guard lock(_mutex);
    return _capacity;
}

void EngineLog::set_echoStream(std::FILE* stream) {
    std::lock_guard lock(_mutex);
    _echoStream = stream;
}

void EngineLog::set_echo(bool echo) {
    std::lock_guard lock(_mutex);
    _echo = echo;
}

}  // namespace engine
