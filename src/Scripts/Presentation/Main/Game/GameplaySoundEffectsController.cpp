/*
 * Sets the shared player's effect volume from the voice service's present state. Nothing is
 * remembered between calls, so repeating an update with the same state gives the same volume, and
 * without a player the calls do nothing.
 */
#include "Scripts/Presentation/Main/Game/GameplaySoundEffectsController.hpp"

#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"

namespace Mafia::Presentation::Main::Game {

bool GameplaySoundEffectsController::IsMicrophoneOpen() const {
    if (!_voiceChatService) return false;
    auto* comms = _voiceChatService->comms();
    if (!comms || !comms->isActiveAndEnabled() || comms->deafen()) return false;
    auto* broadcast = _voiceChatService->broadcast();
    return broadcast && broadcast->isActiveAndEnabled() && !broadcast->mute();
}

void GameplaySoundEffectsController::UpdateMicrophoneState() const {
    if (auto* player = Audios::AudioPlayer::instance()) player->SetPercentVolume(IsMicrophoneOpen() ? 0.0f : 1.0f);
}

// Ignores the microphone, so effects are not left silent once updates stop.
void GameplaySoundEffectsController::ResetVolume() const {
    if (auto* player = Audios::AudioPlayer::instance()) player->SetPercentVolume(1.0f);
}

}  // namespace Mafia::Presentation::Main::Game
