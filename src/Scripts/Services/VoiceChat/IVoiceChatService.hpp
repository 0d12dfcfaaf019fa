#pragma once
// The control of the voice chat: the room this client talks and listens in, who is muted
// here, who speaks. Muting is local: it changes what this client sends or plays, never what
// the others hear from each other. A voice player argument may be null.

#include "engine/voice/VoiceChatSystem.hpp"

#include <optional>
#include <string>

namespace Mafia::Services::VoiceChat {

using VoicePlayer = engine::voice::VoicePlayerPtr;

class IVoiceChatService {
public:
    virtual ~IVoiceChatService() = default;
    // The voice system, or null when the scene has none.
    virtual engine::voice::VoiceChatSystem* comms() = 0;
    virtual engine::voice::VoiceBroadcastTrigger* broadcast() = 0;
    virtual engine::voice::VoiceReceiptTrigger* receipt() = 0;
    // The local voice player; null unless the voice system has exactly one (it has none before
    // the client is connected), so callers skip what they meant to do with it.
    virtual VoicePlayer myUser() = 0;
    virtual std::optional<std::string> roomId() = 0;
    virtual void ClearRoom() = 0;
    virtual void Destroy() = 0;
    virtual VoicePlayer GetPlayer(const std::string& playerId) = 0;
    virtual void Initialize() = 0;
    virtual bool IsSpeaking(const VoicePlayer& player) = 0;
    virtual void Mute(const VoicePlayer& player) = 0;
    virtual void MuteAll() = 0;
    virtual void MuteAllPlayerExeptThisPlayer(const VoicePlayer& player) = 0;
    virtual void UnMute(const VoicePlayer& player) = 0;
    virtual void UnMuteAll() = 0;
    virtual void Deafene(bool value) = 0;
    virtual void SetRoom(const std::string& id) = 0;
};

}  // namespace Mafia::Services::VoiceChat
