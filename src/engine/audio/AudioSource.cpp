/*
 * Turns requests on a component into calls on the mixer's backend, while keeping its own time for
 * each voice. Starting a sound finds a mixer and registers with it, stores the voice, starts it in
 * the backend and then matches its held state to the pause flags. Advance moves the stored times
 * forward and ends voices by them; the backend is not asked for its position. With no mixer behind
 * the reference, backend calls are skipped.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioMixer.hpp"

#include <algorithm>
#include <limits>
#include <cmath>

namespace engine::audio {

namespace {
// Frame deltas rarely sum to a clip's exact length: this close to the end is the end.
constexpr double kEpsilon = 1e-9;
}  // namespace

AudioSource::~AudioSource() {
    if (auto* mixer = Mixer()) {
        StopAll(StopReason::Stopped);
        mixer->Unregister(*this);
    }
}

void AudioSource::Awake() { EnsureMixer(); }

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) Play();
}

// The flag is cleared because PlayOneShot leaves it alone: a stale pause would hold the first
// one-shot after the source is enabled again.
void AudioSource::OnDisable() {
    StopAll(StopReason::Stopped);
    _paused = false;
}

AudioMixer* AudioSource::EnsureMixer() {
    if (auto* mixer = Mixer()) return mixer;
    auto& mixer = AudioMixer::Of(engine());
    _mixer = MakeRef(mixer);
    mixer.Register(*this);
    return &mixer;
}

bool AudioSource::CanPlay(const char* what) {
    if (isActiveAndEnabled() && !IsDestroying()) return true;
    engine().log().Warning(std::string("AudioSource of '") + gameObject().path() + "': " + what +
                           " ignored, the source is not active and enabled");
    return false;
}

// The product can pass 1, since a one-shot's scale has no upper limit: 0.5 x 3.0 x 1.0 gives 1.5.
double AudioSource::Effective(const Voice& voice) const {
    const auto* mixer = Mixer();
    return _volume * voice.scale * (mixer ? mixer->volume() : 1.0);
}

VoiceId AudioSource::StartVoice(Voice& voice, bool loop, bool oneShot) {
    auto* mixer = Mixer();
    if (!mixer) return 0;
    voice.id = mixer->backend().Start({gameObject().path(), voice.clip, Effective(voice), loop, oneShot, voice.time});
    // The backend voice starts unpaused, so callers run SyncHold next to pause it if the source or
    // the mixer is paused.
    voice.held = false;
    return voice.id;
}

void AudioSource::StopVoice(Voice& voice, StopReason reason) {
    if (auto* mixer = Mixer()) mixer->backend().Stop(voice.id, reason);
}

void AudioSource::StopAll(StopReason reason) {
    if (_main) StopVoice(*_main, reason);
    _main.reset();
    for (auto& shot : _oneShots) StopVoice(shot, reason);
    _oneShots.clear();
}

void AudioSource::SyncHold() {
    auto* mixer = Mixer();
    if (!mixer) return;
    const bool hold = _paused || mixer->paused();
    auto sync = [&](Voice& voice) {
        // Only a change is sent. With source and mixer both paused, UnPause leaves hold true and
        // sends no Resume.
        if (voice.held == hold) return;
        voice.held = hold;
        if (hold)
            mixer->backend().Pause(voice.id);
        else
            mixer->backend().Resume(voice.id);
    };
    if (_main) sync(*_main);
    for (auto& shot : _oneShots) sync(shot);
}

void AudioSource::ApplyVolumes() {
    auto* mixer = Mixer();
    if (!mixer) return;
    if (_main) mixer->backend().SetVolume(_main->id, Effective(*_main));
    for (auto& shot : _oneShots) mixer->backend().SetVolume(shot.id, Effective(shot));
}

// --- the clip ------------------------------------------------------------------------------

void AudioSource::set_clip(AudioClipPtr clip) {
    if (clip == _clip) return;
    if (_main) {
        StopVoice(*_main, StopReason::Stopped);
        _main.reset();
        _paused = false;
    }
    _clip = std::move(clip);
}

void AudioSource::set_volume(double volume) {
    // NaN would pass through clamp, so non-finite values become 0; that includes positive
    // infinity, while 1.5 becomes 1.
    const double clamped = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    if (clamped == _volume) return;
    _volume = clamped;
    ApplyVolumes();
}

void AudioSource::Play() {
    if (!_clip || !CanPlay("Play")) return;
    if (!EnsureMixer()) return;
    // The old voice must be stopped before _main is overwritten, or its id would be lost and the
    // backend voice left running.
    if (_main) StopVoice(*_main, StopReason::Stopped);
    _paused = false;
    _main = Voice{0, _clip, 1.0, 0.0, false};
    StartVoice(*_main, _loop, false);
    SyncHold();
}

void AudioSource::Stop() {
    StopAll(StopReason::Stopped);
    _paused = false;
}

void AudioSource::Pause() {
    if (!_main && _oneShots.empty()) return;
    _paused = true;
    SyncHold();
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    SyncHold();
}

void AudioSource::set_time(double seconds) {
    if (!_main) return;
    const double length = _main->clip->length;
    // Seeking to the full length is allowed; the next Advance then ends the clip, or wraps it if
    // it loops.
    _main->time = std::isfinite(seconds) ? std::clamp(seconds, 0.0, length) : 0.0;
    if (auto* mixer = Mixer()) mixer->backend().Seek(_main->id, _main->time);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, double volumeScale) {
    if (!clip || !CanPlay("PlayOneShot")) return;
    if (!EnsureMixer()) return;
    const double scale = std::isfinite(volumeScale) ? std::max(0.0, volumeScale) : 0.0;
    _oneShots.push_back(Voice{0, std::move(clip), scale, 0.0, false});
    StartVoice(_oneShots.back(), false, true);
    SyncHold();
}

// --- time ----------------------------------------------------------------------------------

double AudioSource::SecondsToNextEnd() const {
    double next = std::numeric_limits<double>::infinity();
    if (_paused) return next;
    // With 2.0 seconds left on the clip and 0.3 on a one-shot the result is 0.3. The floor of 0
    // covers a time already past the end.
    if (_main && !_loop) next = std::max(0.0, _main->clip->length - _main->time);
    for (const auto& shot : _oneShots) next = std::min(next, std::max(0.0, shot.clip->length - shot.time));
    return next;
}

void AudioSource::Advance(double seconds) {
    if (_paused) return;
    if (_main) {
        const double length = _main->clip->length;
        _main->time += seconds;
        if (_main->time >= length - kEpsilon) {
            // fmod keeps the overshoot, even across several loops: length 2.0 and time 4.5 give
            // 0.5. A time just short of the end, such as 1.9999999999, is then set to 0. A looping
            // clip of zero length ends instead, because fmod by 0 gives NaN.
            if (_loop && length > 0) {
                _main->time = std::fmod(_main->time, length);
                if (length - _main->time < kEpsilon) _main->time = 0.0;
            } else {
                StopVoice(*_main, StopReason::Ended);
                _main.reset();
            }
        }
    }
    for (auto it = _oneShots.begin(); it != _oneShots.end();) {
        it->time += seconds;
        if (it->time >= it->clip->length - kEpsilon) {
            StopVoice(*it, StopReason::Ended);
            it = _oneShots.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::audio
