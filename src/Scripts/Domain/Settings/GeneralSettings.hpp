#pragma once
// The three sound volumes, 1 by default. Setting a volume to the value it already has does
// nothing; otherwise the value is stored first and then its event is raised with (old, new).
// Setting a volume does not save the record: the holder saves it (SettingsService::Save).
// The events are not stored; the record is neither copied nor moved, so its subscribers stay
// with it.

#include "Scripts/Domain/Entity.hpp"
#include "engine/Event.hpp"

namespace Mafia::Domain::Settings {

class GeneralSettings : public Entity {
public:
    GeneralSettings() = default;
    GeneralSettings(const GeneralSettings&) = delete;
    GeneralSettings& operator=(const GeneralSettings&) = delete;

    float musicVolume() const { return _musicVolume; }
    void set_musicVolume(float value);
    float soundEffectVolume() const { return _soundEffectVolume; }
    void set_soundEffectVolume(float value);
    float narratorVolume() const { return _narratorVolume; }
    void set_narratorVolume(float value);

    engine::Event<float, float> musicVolumeChanged;        // (old, new)
    engine::Event<float, float> soundEffectVolumeChanged;  // (old, new)
    engine::Event<float, float> narratorVolumeChanged;     // (old, new)

private:
    float _musicVolume = 1.0f;
    float _soundEffectVolume = 1.0f;
    float _narratorVolume = 1.0f;
};

}  // namespace Mafia::Domain::Settings
