#pragma once
// The scene's voice-chat parts, as the editor links them: the voice system (the players and
// the deafen switch), the trigger that sends this client's voice to a room and the one that
// plays a room.

#include "engine/Object.hpp"
#include "engine/voice/VoiceChatSystem.hpp"

namespace Mafia::Services::VoiceChat {

class VoiceChatObject : public engine::Component {
public:
    engine::voice::VoiceChatSystem* comms = nullptr;
    engine::voice::VoiceBroadcastTrigger* broadcast = nullptr;
    engine::voice::VoiceReceiptTrigger* receipt = nullptr;
};

}  // namespace Mafia::Services::VoiceChat
