/*
 * Posts the player's sound volumes to the settings endpoint as one body.
 */
#include "Scripts/WebApi/Settings/SettingsApi.hpp"

#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"
#include "Scripts/WebApi/Settings/Models/SetSoundsVolumeApiInput.hpp"

#include <utility>

namespace Mafia::WebApi::Settings {

using Infrastructure::RestOperation;

engine::Job SettingsApi::SetSoundsVolume(float soundEffect, float music, float narator, Callback callback) {
    // The fields are matched by name because the parameter order differs from the struct's: (0.2,
    // 0.8, 0.5) gives music 0.8, sound effect 0.2, narrator 0.5. Values are not clamped.
    return RestOperation::Post(
        _transport, "Settings/SetSoundsVolume",
        Setting::Models::SetSoundsVolumeApiInput{
            .musicVolume = music, .soundEffectVolume = soundEffect, .narratorVolume = narator},
        std::move(callback));
}

}  // namespace Mafia::WebApi::Settings
