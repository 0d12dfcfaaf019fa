/*
 * Looks a name up in the catalogue and plays its clip on the audio source of its channel, with
 * volumes built from the entry and the user's settings. Injection supplies the catalogue and
 * settings and subscribes to volume changes; until then Play finds no entry and only logs a
 * warning. The effects channel keeps its last entry volume and multiplier, so that its volume can
 * be worked out again whenever one factor changes. The live player and the background track number
 * are process-wide, and the latter outlives any one player.
 */
#include "Scripts/Presentation/Audios/AudioPlayer.hpp"

#include "Scripts/Core/Utilities/RandomSource.hpp"
#include "Scripts/Presentation/Audios/AudioDatabase.hpp"
#include "Scripts/Services/Settings/SettingsService.hpp"
#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"

#include <array>

namespace Mafia::Presentation::Audios {

namespace {
AudioPlayer* g_instance = nullptr;
int g_backgroundMusicNumber = -1;  // for the whole process
}  // namespace

// The newest player takes over even while an older one still exists.
AudioPlayer::AudioPlayer() { g_instance = this; }

AudioPlayer::~AudioPlayer() {
    // Clears the pointer only if it is still this player's, so destroying an older player does not
    // unhook its successor.
    if (g_instance == this) g_instance = nullptr;
}

AudioPlayer* AudioPlayer::instance() { return g_instance; }

int AudioPlayer::backgroundMusicNumber() { return g_backgroundMusicNumber; }

void AudioPlayer::OnDestroy() {
    Unsubscribe();
    if (g_instance == this) g_instance = nullptr;
}

void AudioPlayer::InjectDependencies(engine::DiContainer& container) {
    container.Call(*this, &AudioPlayer::InjectServices);
}

// The handlers capture this, so they must not outlive the component; assigning empty subscriptions
// lets go of the old ones.
void AudioPlayer::Unsubscribe() {
    _musicSubscription = {};
    _soundEffectSubscription = {};
    _narratorSubscription = {};
}

void AudioPlayer::InjectServices(std::shared_ptr<AudioDatabase> audioDatabase,
                                 std::shared_ptr<Services::Settings::SettingsService> settingsService) {
    // Needed before the null check below: injecting null settings would otherwise leave the
    // handlers of the former service in place.
    Unsubscribe();
    _audioDatabase = std::move(audioDatabase);
    _settingsService = std::move(settingsService);
    if (_settingsService) {
        _musicSubscription = _settingsService->musicVolumeChanged.SubscribeScoped([this](float, float value) {
            if (musicAudioSource) musicAudioSource->set_volume(value);
        });
        _narratorSubscription = _settingsService->narratorVolumeChanged.SubscribeScoped([this](float, float value) {
            if (narratorAudioSource) narratorAudioSource->set_volume(value);
        });
        _soundEffectSubscription =
            _settingsService->soundEffectVolumeChanged.SubscribeScoped([this](float, float) { ApplySoundEffectVolume(); });
    }
    // The events report only later changes, so the stored effects setting has to be applied once
    // here.
    ApplySoundEffectVolume();
}

// Multiplies all three factors afresh: multiplier 0.5, entry 0.8 and setting 0.5 give 0.2. Without
// a source or settings the channel volume stays as it is.
void AudioPlayer::ApplySoundEffectVolume() {
    if (!sfxAudioSource || !_settingsService) return;
    sfxAudioSource->set_volume(_multiplier * _soundEffectVolume * _settingsService->generalSettings()->soundEffectVolume());
}

void AudioPlayer::Play(std::string_view name) {
    const auto entry = _audioDatabase ? _audioDatabase->Get(name) : std::nullopt;
    if (!entry) {
        engine().log().Warning(std::string(name) + " Audio Not Found");
        return;
    }
    // Without settings (not injected yet) every volume counts as its default, 1.
    Domain::Settings::GeneralSettings defaults;
    // Binds a reference, as the settings cannot be copied; defaults is declared outside the
    // expression so that it lives as long as the reference.
    const auto& settings = _settingsService ? *_settingsService->generalSettings() : defaults;
    switch (entry->type) {
        case AudioType::Music:
            if (!musicAudioSource) return;
            // An entry volume of 0.6 with a music setting of 0.5 gives 0.3. Volume, clip and loop
            // are set before Play, so the track starts with its own values.
            musicAudioSource->set_volume(entry->volume * settings.musicVolume());
            musicAudioSource->set_clip(entry->clip);
            musicAudioSource->set_loop(entry->loop);
            musicAudioSource->Play();
            break;
        case AudioType::SoundEffect:
            // Remembered beyond this call, because a later settings or multiplier change
            // recomputes the channel from it.
            _soundEffectVolume = entry->volume;
            ApplySoundEffectVolume();
            if (sfxAudioSource) sfxAudioSource->PlayOneShot(entry->clip, settings.soundEffectVolume());
            break;
        case AudioType::Narrator:
            if (!narratorAudioSource) return;
            narratorAudioSource->set_volume(entry->volume * settings.narratorVolume());
            narratorAudioSource->PlayOneShot(entry->clip, settings.narratorVolume());
            break;
    }
}

bool AudioPlayer::IsPlay(std::string_view name) const {
    const auto entry = _audioDatabase ? _audioDatabase->Get(name) : std::nullopt;
    // Only music can answer true. The catalogue entry and the source are compared by clip, so a
    // different track on the music channel gives false.
    return entry && entry->type == AudioType::Music && musicAudioSource && musicAudioSource->clip() == entry->clip &&
           musicAudioSource->isPlaying();
}

void AudioPlayer::Pause() {
    if (musicAudioSource) musicAudioSource->Pause();
}

void AudioPlayer::UnPause() {
    if (musicAudioSource) musicAudioSource->UnPause();
}

void AudioPlayer::PlayAudioBackgroundMusic() {
    static constexpr std::array<const char*, 3> kTracks{"AudioBackgroundMusic0", "AudioBackgroundMusic1",
                                                        "AudioBackgroundMusic2"};
    // The number indexes kTracks, so it must stay within 0 to 2; once drawn, later calls and later
    // players reuse it.
    if (g_backgroundMusicNumber == -1) g_backgroundMusicNumber = Core::Utilities::SharedRandom::Current().Range(0, 3);
    Play(kTracks[static_cast<std::size_t>(g_backgroundMusicNumber)]);
}

// Affects the effects channel only; music and narrator ignore it. The value is not clamped.
void AudioPlayer::SetPercentVolume(float multiplier) {
    if (multiplier == _multiplier) return;
    _multiplier = multiplier;
    ApplySoundEffectVolume();
}

}  // namespace Mafia::Presentation::Audios
