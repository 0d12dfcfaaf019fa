/*
 * Records each URL asked for, then takes one of two paths, depending on whether a system opener is
 * installed. Without one the URL is only logged and counts as opened. With one it must pass the
 * web-link check before the opener is called; a refusal or a failure is logged as a warning and
 * returned as false.
 */
#include "engine/platform/bridges/UrlOpener.hpp"

#include "engine/Engine.hpp"

#include <algorithm>

namespace engine::platform {

namespace {
// The opener stands for the phone's process-wide one and is made by no container: it writes
// to the running engine's log.
void Log(LogLevel level, std::string text) {
    // With no current engine the message is dropped.
    if (auto* engine = Engine::current()) engine->log().Write(level, std::move(text));
}

// Only the text is folded to lower case, so the prefix must already be lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}
}  // namespace

UrlOpener& UrlOpener::Instance() {
    static UrlOpener opener;
    return opener;
}

bool UrlOpener::IsWebLink(std::string_view url) {
    std::string_view rest;
    if (StartsWithIgnoringCase(url, "https://")) rest = url.substr(8);
    else if (StartsWithIgnoringCase(url, "http://")) rest = url.substr(7);
    else return false;
    if (rest.empty()) return false;
    const char first = rest.front();
    if (first == '/' || first == '?' || first == '#' || first == '@' || first == ':') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and
        // count as control characters.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\';
    });
}

bool UrlOpener::OpenURL(std::string url) {
    // Recorded before the check, so a refused URL is in both lists.
    _opened.push_back(url);
    if (!_system) {
        Log(LogLevel::Plain, "opened " + url);
        return true;
    }
    if (!IsWebLink(url)) {
        _refused.push_back(url);
        Log(LogLevel::Warning, "UrlOpener: refused to open \"" + url + "\": only web links open in the browser");
        return false;
    }
    std::string error;
    if (!_system(url, error)) {
        Log(LogLevel::Warning, "UrlOpener: \"" + url + "\" could not be opened: " + error);
        return false;
    }
    Log(LogLevel::Plain, "opened " + url);
    return true;
}

}  // namespace engine::platform
