#pragma once
// The clips a program knows, by name (names compare exactly). Filled from code or from a
// small text, one clip a line:
//
//   # name            length in seconds
//   ClickAudioSFX     0.12
//   AudioBackgroundMusic0 94.5

#include "engine/audio/AudioClip.hpp"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

class AudioClipCatalogue {
public:
    struct LoadResult {
        bool ok = false;
        std::size_t added = 0;
        std::string error;  // "line N: ..." when not ok; nothing was added then
    };

    // Adds a clip or replaces the one of that name; false (nothing changes) for an empty
    // name or a length that is negative or not a number.
    bool Add(std::string name, double length);
    // Parses the text and adds its clips, all or none.
    LoadResult Load(std::string_view text);

    AudioClipPtr Find(std::string_view name) const;  // null when unknown
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    std::size_t size() const { return _clips.size(); }
    std::vector<std::string> names() const;  // in name order

private:
    std::map<std::string, AudioClipPtr, std::less<>> _clips;
};

}  // namespace engine::audio
