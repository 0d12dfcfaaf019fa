#pragma once
// Silences the sound effects while the local microphone is open: the shared audio player's
// effect volume factor is 0 then, 1 otherwise (music and narrator untouched). A plain object of
// each seat manager, which calls UpdateMicrophoneState when enabled and every frame, and
// ResetVolume when disabled.

#include <memory>

namespace Mafia::Services::VoiceChat {
class IVoiceChatService;
}

namespace Mafia::Presentation::Main::Game {

class GameplaySoundEffectsController {
public:
    explicit GameplaySoundEffectsController(std::shared_ptr<Services::VoiceChat::IVoiceChatService> voiceChatService)
        : _voiceChatService(std::move(voiceChatService)) {}

    void UpdateMicrophoneState() const;
    // Open: the voice system is there, active and not deafened, and the transmit switch is
    // there, active and not muted.
    bool IsMicrophoneOpen() const;
    void ResetVolume() const;

private:
    std::shared_ptr<Services::VoiceChat::IVoiceChatService> _voiceChatService;
};

}  // namespace Mafia::Presentation::Main::Game
