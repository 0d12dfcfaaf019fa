#pragma once

#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"
#include "Scripts/Services/VoiceChat/VoiceChatObject.hpp"
#include "engine/Container.hpp"
#include "engine/FoundObject.hpp"

#include <memory>

namespace Mafia::Services::VoiceChat {

// Over the scene's VoiceChatObject, found when needed (and again after its scene was
// replaced). broadcast, receipt, SetRoom, MuteAll, UnMuteAll and GetPlayer need the object
// and throw std::logic_error without it; ClearRoom then only forgets the room.
class VoiceChatService final : public IVoiceChatService {
public:
    using Inject = engine::Inject<engine::Engine>;
    explicit VoiceChatService(std::shared_ptr<engine::Engine> engine);

    engine::voice::VoiceChatSystem* comms() override;
    engine::voice::VoiceBroadcastTrigger* broadcast() override;
    engine::voice::VoiceReceiptTrigger* receipt() override;
    VoicePlayer myUser() override;
    std::optional<std::string> roomId() override { return _roomId; }
    void ClearRoom() override;
    void Destroy() override;
    VoicePlayer GetPlayer(const std::string& playerId) override;
    void Initialize() override;
    bool IsSpeaking(const VoicePlayer& player) override;
    void Mute(const VoicePlayer& player) override;
    void MuteAll() override;
    void MuteAllPlayerExeptThisPlayer(const VoicePlayer& player) override;
    void UnMute(const VoicePlayer& player) override;
    void UnMuteAll() override;
    void Deafene(bool value) override;
    void SetRoom(const std::string& id) override;

    bool initialized() const { return _initialized; }

private:
    VoiceChatObject* Find();
    VoiceChatObject& Require();
    engine::voice::VoiceChatSystem& RequireComms();
    void SetMuted(const VoicePlayer& player, bool muted);

    std::shared_ptr<engine::Engine> _engine;
    engine::FoundObject<VoiceChatObject> _object;
    bool _initialized = false;
    std::optional<std::string> _roomId;
};

}  // namespace Mafia::Services::VoiceChat
