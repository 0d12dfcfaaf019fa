/*
 * Turns catalogue text into descriptors and looks them up by name. Load gathers the entries of a
 * text in a local list and moves them into the shared catalogue only when the last line has
 * passed, so a failure leaves the catalogue as it was. Get and the duplicate checks fold names
 * with the same helper, which keeps a lookup from ever having two matches among loaded entries.
 */
#include "Scripts/Presentation/Audios/AudioDatabase.hpp"

#include <charconv>
#include <cmath>
#include <memory>
#include <sstream>

namespace Mafia::Presentation::Audios {

namespace {

// Folds only ASCII A to Z; other bytes, such as those of UTF-8 letters, stay as they are, whatever
// the locale.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Unlike clip names, channel names are case-sensitive: "music" is refused. On failure the type is
// left untouched.
bool ParseType(const std::string& text, AudioType& type) {
    if (text == "Music" || text == "0") type = AudioType::Music;
    else if (text == "SoundEffect" || text == "1") type = AudioType::SoundEffect;
    else if (text == "Narrator" || text == "2") type = AudioType::Narrator;
    else return false;
    return true;
}

// The whole field must be a number: "0.5x" stops before the end and fails. from_chars also accepts
// "inf" and "nan", which the finite check turns away.
bool ParseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end && std::isfinite(value);
}

}  // namespace

std::optional<AudioDescriptor> AudioDatabase::Get(std::string_view name) const {
    const std::string key = Lower(name);
    for (const auto& descriptor : audioDescriptors)
        if (Lower(descriptor.name) == key) return descriptor;
    return std::nullopt;
}

AudioDatabase::LoadResult AudioDatabase::Load(std::string_view text) {
    std::vector<AudioDescriptor> parsed;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    // Captures the line counter by reference, so the message carries the line being read when it
    // is called.
    const auto fail = [&](const std::string& why) {
        return LoadResult{false, 0, "line " + std::to_string(number) + ": " + why};
    };
    while (std::getline(lines, line)) {
        ++number;
        // The cut is made at the first # anywhere in the line, so no field, a name included, can
        // contain one.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        std::string name, channel, loop, volume, length, extra;
        if (!(fields >> name)) continue;  // blank or comment
        if (!(fields >> channel >> loop >> volume >> length)) return fail("expected name, channel, loop, volume, length");
        if (fields >> extra) return fail("unexpected \"" + extra + "\"");
        AudioDescriptor descriptor;
        descriptor.name = name;
        if (!ParseType(channel, descriptor.type)) return fail("unknown channel \"" + channel + "\"");
        if (loop != "0" && loop != "1") return fail("loop must be 0 or 1");
        descriptor.loop = loop == "1";
        double v = 0, seconds = 0;
        if (!ParseNumber(volume, v) || v < 0 || v > 1) return fail("volume must be a number from 0 to 1");
        if (!ParseNumber(length, seconds) || seconds < 0) return fail("length must be a number of 0 or more");
        descriptor.volume = static_cast<float>(v);
        descriptor.clip = std::make_shared<const engine::audio::AudioClip>(engine::audio::AudioClip{name, seconds});
        const std::string key = Lower(name);
        const auto same = [&](const AudioDescriptor& d) { return Lower(d.name) == key; };
        // The catalogue and the entries parsed so far are searched separately, since the latter
        // are not in the catalogue yet.
        for (const auto& d : audioDescriptors)
            if (same(d)) return fail("\"" + name + "\" is already in the catalogue");
        for (const auto& d : parsed)
            if (same(d)) return fail("\"" + name + "\" is listed twice");
        parsed.push_back(std::move(descriptor));
    }
    const std::size_t added = parsed.size();
    // Nothing after this point can reject the text, which is what makes the load all or none.
    for (auto& d : parsed) audioDescriptors.push_back(std::move(d));
    return LoadResult{true, added, {}};
}

}  // namespace Mafia::Presentation::Audios
