/*
 * Runs the clock of an engine's sound and passes volume, pause and time on to its sources. Of
 * looks the mixer up in a table keyed by engine, or creates it and lets Bind enter it there and
 * subscribe to the animation phase. Each frame the subscription calls Step, then asks for a
 * wake-up at the nearest clip end. Loops that make sources act walk a copy of the list, as a
 * source may register or unregister meanwhile.
 */
#include "engine/audio/AudioMixer.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/RecordingAudioBackend.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace engine::audio {

namespace {
// Main thread only, like everything that touches scene objects.
std::unordered_map<const Engine*, AudioMixer*>& Mixers() {
    static std::unordered_map<const Engine*, AudioMixer*> mixers;
    return mixers;
}
}  // namespace

AudioMixer& AudioMixer::Of(Engine& engine) {
    if (auto* mixer = Find(engine)) return *mixer;
    auto& object = engine.persistentScene().CreateObject("[Audio]");
    auto& mixer = object.AddComponent<AudioMixer>();
    mixer.Bind(engine);
    return mixer;
}

AudioMixer* AudioMixer::Find(const Engine& engine) {
    auto& mixers = Mixers();
    auto it = mixers.find(&engine);
    return it == mixers.end() ? nullptr : it->second;
}

AudioMixer::AudioMixer() : _backend(std::make_unique<RecordingAudioBackend>()) {}

AudioMixer::~AudioMixer() {
    // The subscribed callback captures this, so it goes before anything it uses.
    _phase.Reset();
    // The sources outliving the mixer see it gone (their weak reference) and stop talking.
    _sources.clear();
    if (_engine) {
        auto& mixers = Mixers();
        auto it = mixers.find(_engine);
        // Erased only if the entry is still this mixer, since a later Bind for the same engine
        // would have overwritten it.
        if (it != mixers.end() && it->second == this) mixers.erase(it);
    }
}

void AudioMixer::Bind(Engine& engine) {
    _engine = &engine;
    Mixers()[&engine] = this;
    _phase = engine.animationPhase.SubscribeScoped([this, &engine] {
        const auto& time = engine.time();
        Step(_unscaled ? time.unscaledDeltaTime : time.deltaTime);
        // A frame is wanted when a voice ends (its end is reported then); a looping one needs none.
        double next = std::numeric_limits<double>::infinity();
        for (const auto* source : _sources) next = std::min(next, source->SecondsToNextEnd());
        // Converts clip seconds to real seconds: with 3 s left at time scale 2, the wake-up comes
        // 1.5 s from now. A rate of zero asks for none and avoids the division.
        const double rate = _unscaled ? 1.0 : engine.paused() ? 0.0 : engine.timeScale();
        if (!_paused && std::isfinite(next) && rate > 0) engine.WakeAt(time.unscaledTime + next / rate);
    });
}

RecordingAudioBackend* AudioMixer::recording() const { return dynamic_cast<RecordingAudioBackend*>(_backend.get()); }

void AudioMixer::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    if (!backend) return;
    for (auto* source : std::vector(_sources)) source->StopAll(StopReason::Stopped);
    _backend = std::move(backend);
    // Brings the new backend to the mixer's current time, which does not restart with the change.
    _backend->Update(_time);
}

void AudioMixer::set_volume(double volume) {
    // Not-a-number would pass through clamp, so every non-finite volume becomes silence.
    const double clamped = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    if (clamped == _volume) return;
    _volume = clamped;
    for (auto* source : std::vector(_sources)) source->ApplyVolumes();
}

void AudioMixer::set_paused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    for (auto* source : std::vector(_sources)) source->SyncHold();
}

void AudioMixer::Step(double seconds) {
    if (_paused || !std::isfinite(seconds) || seconds < 0) return;
    _time += seconds;
    // The backend reaches the new time before any source advances and acts on it.
    _backend->Update(_time);
    for (auto* source : std::vector(_sources)) source->Advance(seconds);
}

void AudioMixer::Register(AudioSource& source) {
    // A source listed twice would advance twice in each Step.
    if (std::find(_sources.begin(), _sources.end(), &source) == _sources.end()) _sources.push_back(&source);
}

void AudioMixer::Unregister(AudioSource& source) { std::erase(_sources, &source); }

}  // namespace engine::audio
