#pragma once
// Where sound goes: a device, or a recorder for tests and headless runs. The mixer keeps
// time (clips end after their length in game time) and tells the backend what to sound;
// a backend never calls back.

#include "engine/audio/AudioClip.hpp"

#include <cstdint>
#include <string>

namespace engine::audio {

using VoiceId = std::uint64_t;

// One sound to start: a source's clip or one of its one-shots.
struct VoiceRequest {
    std::string source;  // the path of the source's object
    AudioClipPtr clip;
    double volume = 1.0;  // effective: source volume x one-shot scale x master volume
    bool loop = false;
    bool oneShot = false;
    double offset = 0.0;  // seconds into the clip
};

enum class StopReason : std::uint8_t { Stopped, Ended };

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual VoiceId Start(const VoiceRequest& request) = 0;
    virtual void Stop(VoiceId voice, StopReason reason) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, double volume) = 0;
    virtual void Seek(VoiceId voice, double seconds) = 0;
    // The mixer's clock (game seconds it has played), once a frame.
    virtual void Update(double time) = 0;
};

}  // namespace engine::audio
