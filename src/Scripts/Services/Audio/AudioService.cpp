/*
 * Swaps the device's audio between the user's settings and the game's, with _gameSettingsApplied
 * telling which are in force. TakeGameSettings and Restore flip that flag and the notifications
 * check it first, so a repeated pause or resume does nothing.
 */
#include "Scripts/Services/Audio/AudioService.hpp"

namespace Mafia::Services::Audio {

using Android::AudioLibrary;

void AudioService::Initialize() {
    if (!AudioLibrary::Instance().Available() || _initialized) return;
    TakeGameSettings();
    _initialized = true;
}

void AudioService::OnApplicationPause(bool pauseStatus) {
    if (!_initialized) return;
    if (pauseStatus) {
        if (_gameSettingsApplied) Restore();
    } else if (!_gameSettingsApplied) {
        TakeGameSettings();
    }
}

void AudioService::OnApplicationQuit() {
    if (!_initialized) return;
    // After a pause the user's settings are already back, so quitting while paused writes nothing
    // to the device.
    if (_gameSettingsApplied) Restore();
    _initialized = false;
}

void AudioService::TakeGameSettings() {
    auto& audio = AudioLibrary::Instance();
    // Both values are read before the setters below run; read later, they would be the game's own
    // and Restore would give those back.
    _initialValues.Mode = audio.GetMode();
    _initialValues.IsSpeakerphoneOn = audio.IsSpeakerphoneOn();
    audio.SetMode(AudioLibrary::Mode::MODE_NORMAL);
    audio.SetSpeakerphoneOn(true);
    _gameSettingsApplied = true;
}

void AudioService::Restore() {
    auto& audio = AudioLibrary::Instance();
    audio.SetMode(_initialValues.Mode);
    audio.SetSpeakerphoneOn(_initialValues.IsSpeakerphoneOn);
    _gameSettingsApplied = false;
}

}  // namespace Mafia::Services::Audio
