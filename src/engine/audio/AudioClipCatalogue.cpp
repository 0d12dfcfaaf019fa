/*
 * Maps names to shared, immutable clips, filled one at a time or from text. Load first parses the
 * whole text into a temporary list and calls Add only once the last line has passed, so a bad line
 * leaves the map as it was. Find hands out shared pointers, so a clip stays valid for its holders
 * after being replaced.
 */
#include "engine/audio/AudioClipCatalogue.hpp"

#include <charconv>
#include <cmath>
#include <utility>

namespace engine::audio {

namespace {
// Finiteness is tested because from_chars also accepts inf and nan; a length of zero is allowed.
bool ValidLength(double length) { return std::isfinite(length) && length >= 0; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
}  // namespace

bool AudioClipCatalogue::Add(std::string name, double length) {
    if (name.empty() || !ValidLength(length)) return false;
    auto clip = std::make_shared<const AudioClip>(AudioClip{name, length});
    // Replacing stores a new object, so holders of the old clip no longer have the same clip as
    // Find returns.
    _clips.insert_or_assign(std::move(name), std::move(clip));
    return true;
}

AudioClipCatalogue::LoadResult AudioClipCatalogue::Load(std::string_view text) {
    std::vector<std::pair<std::string, double>> parsed;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        const auto gap = line.find_first_of(" \t");
        auto fail = [&](const std::string& message) {
            return LoadResult{false, 0, "line " + std::to_string(lineNumber) + ": " + message};
        };
        if (gap == std::string_view::npos) return fail("a clip is written: name length");
        const auto name = line.substr(0, gap);
        // For "ClickAudioSFX     0.12" the gap is at 13, and trimming the rest leaves "0.12".
        const auto number = Trim(line.substr(gap));
        double length = 0;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), length);
        // The number must fill the rest of the line: "0.12 s" stops early and is refused.
        if (ec != std::errc() || end != number.data() + number.size() || !ValidLength(length))
            return fail("bad length '" + std::string(number) + "' for '" + std::string(name) + "'");
        parsed.emplace_back(std::string(name), length);
    }
    // A name given twice keeps its last length.
    for (auto& [name, length] : parsed) Add(std::move(name), length);
    return {true, parsed.size(), {}};
}

AudioClipPtr AudioClipCatalogue::Find(std::string_view name) const {
    auto it = _clips.find(name);
    return it == _clips.end() ? nullptr : it->second;
}

std::vector<std::string> AudioClipCatalogue::names() const {
    std::vector<std::string> out;
    out.reserve(_clips.size());
    for (const auto& [name, clip] : _clips) out.push_back(name);
    return out;
}

}  // namespace engine::audio
