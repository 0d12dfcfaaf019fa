#pragma once
// The channel a clip plays on.

#include <cstdint>

namespace Mafia::Presentation::Audios {

enum class AudioType : std::int32_t { Music = 0, SoundEffect = 1, Narrator = 2 };

}  // namespace Mafia::Presentation::Audios
