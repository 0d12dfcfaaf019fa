#include "engine/Log.hpp"

#include <algorithm>
#include <cstdio>

namespace engine {

void EngineLog::Write(LogLevel level, std::string text) {
    std::lock_guard lock(_mutex);
    if (_echo) {
        const char* tag = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "  ";
        std::FILE* stream = _echoStream ? _echoStream : stderr;
        std::fprintf(stream, "%s%s\n", tag, text.c_str());
        std::fflush(stream);
    }
    _entries.push_back({level, std::move(text)});
    while (_entries.size() > _capacity) _entries.pop_front();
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
}

void EngineLog::set_capacity(std::size_t capacity) {
    std::lock_guard lock(_mutex);
    _capacity = std::max<std::size_t>(capacity, 1);
    while (_entries.size() > _capacity) _entries.pop_front();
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
