#pragma once
// A sound emitter on an object: one clip at a time (Play, Pause, UnPause, Stop, looping or
// not) and any number of overlapping one-shots.
//
// Volumes multiply: what is heard is the source volume x the one-shot's scale x the
// mixer's master volume. A clip that does not loop ends after its length in game time and
// the source stops (isPlaying false, time back to 0); a one-shot ends after its clip's
// length. Pause and UnPause hold and release the clip and the one-shots together; Stop
// ends both. Disabling the source stops it; with playOnAwake it plays its clip each time it
// is enabled. Playing needs the source active and enabled (else a warning, and nothing).

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/IAudioBackend.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine::audio {

class AudioMixer;

class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return _clip; }
    // A different clip stops the one playing.
    void set_clip(AudioClipPtr clip);
    double volume() const { return _volume; }
    void set_volume(double volume);  // kept within [0, 1]; applies at once to what plays
    bool loop() const { return _loop; }
    void set_loop(bool loop) { _loop = loop; }
    bool playOnAwake() const { return _playOnAwake; }
    void set_playOnAwake(bool play) { _playOnAwake = play; }

    // Plays the clip from its start (again, if it was playing or paused).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // The clip is playing: started, not ended, not stopped, not paused by the source.
    bool isPlaying() const { return _main.has_value() && !_paused; }
    bool isPaused() const { return _main.has_value() && _paused; }
    // Seconds into the clip; 0 when nothing plays.
    double time() const { return _main ? _main->time : 0.0; }
    // Seconds of the mixer's clock until a voice of this source ends (a looping clip never
    // does); infinity when none will, or while paused.
    double SecondsToNextEnd() const;
    void set_time(double seconds);

    // Plays a clip once over whatever plays, its volume scaled (0 or more).
    void PlayOneShot(AudioClipPtr clip, double volumeScale = 1.0);
    std::size_t oneShotCount() const { return _oneShots.size(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioMixer;
    struct Voice {
        VoiceId id = 0;
        AudioClipPtr clip;
        double scale = 1.0;
        double time = 0.0;
        bool held = false;  // paused in the backend
    };
    AudioMixer* Mixer() const { return _mixer.Get(); }
    AudioMixer* EnsureMixer();
    bool CanPlay(const char* what);
    double Effective(const Voice& voice) const;
    VoiceId StartVoice(Voice& voice, bool loop, bool oneShot);
    void StopVoice(Voice& voice, StopReason reason);
    void SyncHold();       // paused in the backend exactly while the source or the mixer is
    void ApplyVolumes();
    void Advance(double seconds);
    void StopAll(StopReason reason);

    AudioClipPtr _clip;
    double _volume = 1.0;
    bool _loop = false;
    bool _playOnAwake = false;
    bool _paused = false;
    std::optional<Voice> _main;
    std::vector<Voice> _oneShots;
    Ref<AudioMixer> _mixer;
};

}  // namespace engine::audio
