#pragma once
// The listener's end of the engine's sound: the master volume, the global pause, the
// backend, and the clock that makes clips end. One per engine, made on first use on an
// object of the persistent scene (scene loads keep it):
//   auto& mixer = engine::audio::AudioMixer::Of(engine);
//
// It advances every audio source once a frame, in the engine's animation phase, by game
// time (scaled, still while the application is paused) unless told to follow real time.
// Its backend records by default (RecordingAudioBackend), which is what tests and the
// headless run want; a device backend is set with SetBackend.

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/audio/IAudioBackend.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::audio {

class AudioSource;
class RecordingAudioBackend;

class AudioMixer final : public Component {
public:
    static AudioMixer& Of(Engine& engine);
    static AudioMixer* Find(const Engine& engine);

    AudioMixer();
    ~AudioMixer() override;

    IAudioBackend& backend() { return *_backend; }
    // The backend when it is the recording one, else null.
    RecordingAudioBackend* recording() const;
    // Every source stops before the backend changes.
    void SetBackend(std::unique_ptr<IAudioBackend> backend);

    double volume() const { return _volume; }
    void set_volume(double volume);  // kept within [0, 1]
    bool paused() const { return _paused; }
    void set_paused(bool paused);  // holds every voice where it is
    bool useUnscaledTime() const { return _unscaled; }
    void set_useUnscaledTime(bool unscaled) { _unscaled = unscaled; }

    double time() const { return _time; }  // seconds played (not counting pauses)
    // Advances every source by `seconds` (the engine does this each frame).
    void Step(double seconds);
    std::size_t sourceCount() const { return _sources.size(); }

private:
    friend class AudioSource;
    void Bind(Engine& engine);
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);

    const Engine* _engine = nullptr;
    std::unique_ptr<IAudioBackend> _backend;
    std::vector<AudioSource*> _sources;  // each unregisters when it goes
    double _volume = 1.0;
    bool _paused = false;
    bool _unscaled = false;
    double _time = 0.0;
    ScopedSubscription _phase;
};

}  // namespace engine::audio
