/*
 * Sends all three volume setters through one helper, so each compares, stores and notifies in the
 * same order.
 */
#include "Scripts/Domain/Settings/GeneralSettings.hpp"

namespace Mafia::Domain::Settings {

namespace {
// The old value is copied before the write because field refers to the stored volume itself; a
// subscriber that reads the getter already sees the new one.
void Change(float& field, float value, const engine::Event<float, float>& changed) {
    if (field == value) return;
    const float old = field;
    field = value;
    changed.Invoke(old, value);
}
}  // namespace

void GeneralSettings::set_musicVolume(float value) { Change(_musicVolume, value, musicVolumeChanged); }
void GeneralSettings::set_soundEffectVolume(float value) {
    Change(_soundEffectVolume, value, soundEffectVolumeChanged);
}
void GeneralSettings::set_narratorVolume(float value) { Change(_narratorVolume, value, narratorVolumeChanged); }

}  // namespace Mafia::Domain::Settings
