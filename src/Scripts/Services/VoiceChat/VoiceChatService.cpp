/*
 * Steers the scene's voice parts through one looked-up VoiceChatObject. Methods reach it by Find,
 * which may give null, or by Require and RequireComms, which throw when the object or its voice
 * system is absent. Muting of every kind ends in SetMuted, which picks the local or the remote
 * way. The room id is kept here as well as being handed to the two triggers.
 */
#include "Scripts/Services/VoiceChat/VoiceChatService.hpp"

#include "Scripts/Services/VoiceChat/VoiceChatObject.hpp"
#include "engine/Engine.hpp"

#include <stdexcept>

namespace Mafia::Services::VoiceChat {

VoiceChatService::VoiceChatService(std::shared_ptr<engine::Engine> engine) : _engine(std::move(engine)) {}

VoiceChatObject* VoiceChatService::Find() { return _object.Get(*_engine); }

VoiceChatObject& VoiceChatService::Require() {
    auto* object = Find();
    if (!object) throw std::logic_error("There is no VoiceChatObject in the scene");
    return *object;
}

engine::voice::VoiceChatSystem& VoiceChatService::RequireComms() {
    auto& object = Require();
    if (!object.comms) throw std::logic_error("The VoiceChatObject has no voice system");
    return *object.comms;
}

// Looks the object up early, but a miss is no error and the flag is set regardless. The other
// methods do not test the flag, since they look the object up themselves.
void VoiceChatService::Initialize() {
    if (_initialized) return;
    Find();
    _initialized = true;
}

void VoiceChatService::Destroy() {
    if (!_initialized) return;
    // Drops only the found object; _roomId keeps its value until ClearRoom.
    _object.Reset();
    _initialized = false;
}

engine::voice::VoiceChatSystem* VoiceChatService::comms() {
    auto* object = Find();
    return object ? object->comms : nullptr;
}

engine::voice::VoiceBroadcastTrigger* VoiceChatService::broadcast() { return Require().broadcast; }
engine::voice::VoiceReceiptTrigger* VoiceChatService::receipt() { return Require().receipt; }

// Goes through all players to be sure that there is just one local one: none or two both give
// null. Throws when the voice system is absent, as RequireComms does.
VoicePlayer VoiceChatService::myUser() {
    VoicePlayer local;
    for (const auto& player : RequireComms().players()) {
        if (!player->isLocal()) continue;
        if (local) return nullptr;  // more than one: none is the one
        local = player;
    }
    return local;
}

VoicePlayer VoiceChatService::GetPlayer(const std::string& playerId) {
    if (auto player = RequireComms().FindPlayer(playerId)) return player;
    _engine->log().Warning("Player " + playerId + " is not known to the voice chat");
    return nullptr;
}

bool VoiceChatService::IsSpeaking(const VoicePlayer& player) { return player && player->isSpeaking(); }

// The local player is silenced at the broadcast trigger, which stops this client's sending;
// another player is silenced by a flag on that player. A null player, or a broadcast trigger that
// is not linked, makes this do nothing.
void VoiceChatService::SetMuted(const VoicePlayer& player, bool muted) {
    if (!player) return;
    if (player->isLocal()) {
        if (auto* trigger = broadcast()) trigger->set_mute(muted);
    } else {
        player->set_isLocallyMuted(muted);
    }
}

void VoiceChatService::Mute(const VoicePlayer& player) { SetMuted(player, true); }
void VoiceChatService::UnMute(const VoicePlayer& player) { SetMuted(player, false); }

// The local player is in this list too, so this client's own voice is muted with the others.
void VoiceChatService::MuteAll() {
    for (const auto& player : RequireComms().players()) Mute(player);
}

void VoiceChatService::UnMuteAll() {
    for (const auto& player : RequireComms().players()) UnMute(player);
}

void VoiceChatService::MuteAllPlayerExeptThisPlayer(const VoicePlayer& player) {
    // The order matters, as MuteAll also mutes the given player. When that player is null, UnMute
    // does nothing and everyone stays muted.
    MuteAll();
    UnMute(player);
}

void VoiceChatService::Deafene(bool value) {
    if (auto* system = comms()) system->set_deafen(value);
}

void VoiceChatService::SetRoom(const std::string& id) {
    // Stored before the lookup, so roomId() returns the new id even when Require throws.
    _roomId = id;
    auto& object = Require();
    if (object.broadcast) object.broadcast->set_roomName(id);
    if (object.receipt) object.receipt->set_roomName(id);
}

void VoiceChatService::ClearRoom() {
    // Forgotten first, so this happens with or without an object in the scene.
    _roomId.reset();
    auto* object = Find();
    if (!object) return;
    if (object->broadcast) object->broadcast->set_roomName("");
    if (object->receipt) object->receipt->set_roomName("");
}

}  // namespace Mafia::Services::VoiceChat
