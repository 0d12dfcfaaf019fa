#pragma once
// One entry of the audio catalogue: the clip, its channel, its own loudness and (for music)
// whether it loops.

#include "Scripts/Presentation/Audios/AudioType.hpp"
#include "engine/audio/AudioClip.hpp"

#include <string>

namespace Mafia::Presentation::Audios {

struct AudioDescriptor {
    std::string name;  // lookup key, compared ignoring case
    engine::audio::AudioClipPtr clip;
    bool loop = false;
    AudioType type = AudioType::SoundEffect;
    float volume = 1.0f;
};

}  // namespace Mafia::Presentation::Audios
