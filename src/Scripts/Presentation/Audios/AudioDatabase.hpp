#pragma once
// The audio catalogue: every clip the client plays, by name (ignoring case).
//
// Filled from code or from a small text, one entry a line, fields apart by blanks:
//
//   # name                 channel      loop  volume  length in seconds
//   AudioBackgroundMusic0  Music        1     0.6     94.5
//   ClickAudioSFX          SoundEffect  0     1       0.12
//
// The channel is Music, SoundEffect or Narrator (or 0, 1, 2); loop is 0 or 1.

#include "Scripts/Presentation/Audios/AudioDescriptor.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Mafia::Presentation::Audios {

class AudioDatabase {
public:
    struct LoadResult {
        bool ok = false;
        std::size_t added = 0;
        std::string error;  // "line N: ..." when not ok; nothing was added then
    };

    std::vector<AudioDescriptor> audioDescriptors;

    // The entry whose lower-cased name equals the lower-cased argument; none when unknown.
    std::optional<AudioDescriptor> Get(std::string_view name) const;

    // Parses the text and adds its entries, all or none. A name already present (ignoring
    // case), in the catalogue or earlier in the text, fails the load.
    LoadResult Load(std::string_view text);
};

}  // namespace Mafia::Presentation::Audios
