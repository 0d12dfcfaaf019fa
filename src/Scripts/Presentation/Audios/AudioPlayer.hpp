#pragma once
// Plays every sound of the client by catalogue name on three channels: music, sound effects
// and the narrator. Volumes follow the user's settings:
//   music     channel volume = entry volume x music setting (on Play); a settings change
//             sets the bare setting until the next music Play;
//   effects   channel volume = multiplier x last effect's entry volume x effects setting,
//             and each one-shot is scaled by the effects setting again;
//   narrator  channel volume = entry volume x narrator setting (on Play), one-shots scaled
//             by the narrator setting again; a settings change sets the bare setting.
// One-shots overlap; a new music clip replaces the one playing.
//
// `instance()` is the live player (the latest made, until it is destroyed): components that
// only play sounds reach it there and play nothing when there is none. It stays process-wide
// because buttons and toggles of every layout play their clicks without being composed; it
// resets itself when the player's object goes, so tests need no reset of their own.

#include "engine/Container.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace engine::audio {
class AudioSource;
}

namespace Mafia::Services::Settings {
class SettingsService;
}

namespace Mafia::Presentation::Audios {

class AudioDatabase;

class AudioPlayer : public engine::Component {
public:
    AudioPlayer();
    ~AudioPlayer() override;

    static AudioPlayer* instance();

    // The channels; set when the player's object is built.
    engine::audio::AudioSource* musicAudioSource = nullptr;
    engine::audio::AudioSource* sfxAudioSource = nullptr;
    engine::audio::AudioSource* narratorAudioSource = nullptr;

    void InjectServices(std::shared_ptr<AudioDatabase> audioDatabase,
                        std::shared_ptr<Services::Settings::SettingsService> settingsService);
    void InjectDependencies(engine::DiContainer& container) override;

    void Play(std::string_view name);
    bool IsPlay(std::string_view name) const;
    void Pause();
    void UnPause();
    // The background track of this run: chosen once per process among the three.
    void PlayAudioBackgroundMusic();
    void SetPercentVolume(float multiplier);

    float multiplier() const { return _multiplier; }
    // The background track number of this process (-1 before the first choice).
    static int backgroundMusicNumber();

protected:
    void OnDestroy() override;

private:
    void ApplySoundEffectVolume();
    void Unsubscribe();

    std::shared_ptr<AudioDatabase> _audioDatabase;
    std::shared_ptr<Services::Settings::SettingsService> _settingsService;
    float _multiplier = 1.0f;
    float _soundEffectVolume = 1.0f;
    engine::ScopedSubscription _musicSubscription;
    engine::ScopedSubscription _soundEffectSubscription;
    engine::ScopedSubscription _narratorSubscription;
};

}  // namespace Mafia::Presentation::Audios
