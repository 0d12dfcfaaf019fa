/*
 * Keeps the voice service's room and mutes in step with the current phase, the main hub's voice
 * list and the seats. BeginState stores the phase and game id that the other calls read, so it
 * comes first for each new state; a team introduction then adds a token and member ids. Arriving
 * voice data and players end in Reconcile, which works out the mutes of seated users again from
 * that stored state and hands private phases to ReconcilePrivate.
 */
#include "Scripts/Presentation/Main/Game/Table/TableVoiceRouting.hpp"

#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::Game::Table {

TableVoiceRouting::TableVoiceRouting(VoicePhases phases, std::shared_ptr<Services::VoiceChat::IVoiceChatService> voice,
                                     std::shared_ptr<Services::HubService::IMainHubService> mainHub, IVoiceSeats& seats)
    : _phases(std::move(phases)), _voice(std::move(voice)), _mainHub(std::move(mainHub)), _seats(seats) {}

void TableVoiceRouting::BeginState(std::optional<std::int32_t> type, std::string gameId) {
    // Compared before `_type` is overwritten, because the test needs the previous phase. With
    // private phases 3 and 7, going 3 to 3 keeps the token and members, while 3 to 7 drops them.
    if (!(IsPrivateVoicePhase(type) && type == _type)) ClearPrivateVoiceSession();
    _type = type;
    _gameId = std::move(gameId);
}

bool TableVoiceRouting::IsPrivateVoicePhase(std::optional<std::int32_t> type) const {
    return type && std::find(_phases.privatePhases.begin(), _phases.privatePhases.end(), *type) !=
                       _phases.privatePhases.end();
}

// Null covers both a missing hub and a list still empty. Otherwise the pointer leads into the
// hub's own list, not a copy.
const TableVoiceRouting::VoiceData* TableVoiceRouting::voiceData() const {
    // The main hub keeps an empty list before its first voice data.
    if (!_mainHub || _mainHub->usersVoiceData.empty()) return nullptr;
    return &_mainHub->usersVoiceData;
}

void TableVoiceRouting::MuteAll() {
    if (_voice) _voice->MuteAll();
    _seats.SilenceSeats();
}

void TableVoiceRouting::OpenSpeaker(std::int64_t userId, bool mayNotSpeak) {
    const auto* data = voiceData();
    if (mayNotSpeak || !data || !_voice) return;
    for (const auto& entry : *data) {
        if (entry.userId != userId) continue;
        if (auto player = _voice->GetPlayer(entry.voiceId)) _voice->MuteAllPlayerExeptThisPlayer(player);
        // The first entry for the user decides; if its voice player is not found, the mutes stay
        // as they were.
        return;
    }
}

void TableVoiceRouting::SetRoomToGame() {
    if (_voice) _voice->SetRoom(_gameId);
}

void TableVoiceRouting::Reconcile() {
    if (!_type || !_voice || !_voice->comms()) return;
    if (IsPrivateVoicePhase(_type)) {
        ReconcilePrivate();
        return;
    }
    // Leaves the mutes untouched: the silence comes from MuteAll, and going on would unmute the
    // seated voices.
    if (*_type == _phases.silentPhase) return;
    const auto* data = voiceData();
    if (!data) return;
    const bool pause = *_type == _phases.pausePhase;
    for (const auto& entry : *data) {
        if (!_seats.HasSeat(entry.userId)) continue;
        auto player = _voice->comms()->FindPlayer(entry.voiceId);
        // The local player is passed over, so this client's own sending stays as OpenSpeaker,
        // MuteAll or the pause data left it.
        if (!player || player->isLocal()) continue;
        if (!pause || entry.isOpen)
            _voice->UnMute(player);
        else
            _voice->Mute(player);
    }
}

// Unlike Reconcile, this does not skip the local player, so membership also decides whether this
// client sends. Without a token it changes nothing.
void TableVoiceRouting::ReconcilePrivate() {
    const auto* data = voiceData();
    if (!IsPrivateVoicePhase(_type) || !_privateVoiceToken || _privateVoiceToken->empty() || !_voice ||
        !_voice->comms() || !data)
        return;
    if (_voice->roomId() != _privateVoiceToken) _voice->SetRoom(*_privateVoiceToken);
    for (const auto& entry : *data) {
        if (!_seats.HasSeat(entry.userId)) continue;
        auto player = _voice->comms()->FindPlayer(entry.voiceId);
        if (!player) continue;
        if (_privateVoicePlayerIds.count(entry.userId))
            _voice->UnMute(player);
        else
            _voice->Mute(player);
    }
}

bool TableVoiceRouting::TryStartPrivateVoiceSession(const std::string& token,
                                                    const std::optional<std::vector<std::int64_t>>& ids) {
    if (!ids || !IsPrivateVoicePhase(_type)) return false;
    if (ids->empty()) return false;
    // Accepted, yet no session starts: a token and members stored earlier stay in place.
    if (token.empty()) return true;
    _privateVoiceToken = token;
    _privateVoicePlayerIds = std::set<std::int64_t>(ids->begin(), ids->end());
    if (_voice && _voice->roomId() != token) _voice->SetRoom(token);
    // Members are opened through their seats' voice ids, which works even while the hub's list is
    // empty. ReconcilePrivate then mutes the seated users outside the team.
    if (_voice && _voice->comms())
        for (auto id : *ids) {
            const auto voiceId = _seats.PlayerVoiceId(id);
            if (!voiceId.empty()) _voice->UnMute(_voice->GetPlayer(voiceId));
        }
    ReconcilePrivate();
    return true;
}

void TableVoiceRouting::ClearPrivateVoiceSession() {
    _privateVoiceToken.reset();
    _privateVoicePlayerIds.clear();
}

void TableVoiceRouting::EndPrivateVoiceSession(const std::string& token) {
    if (!IsPrivateVoicePhase(_type)) return;
    // An end meant for an older session must not cut a newer one: holding "b", a call with "a"
    // stops here. With no token held, the muting below still happens.
    if (_privateVoiceToken && !_privateVoiceToken->empty() && *_privateVoiceToken != token) return;
    if (_voice) _voice->MuteAll();
    if (_privateVoiceToken == token) ClearPrivateVoiceSession();
}

void TableVoiceRouting::UsersVoiceDataReceived(const VoiceData& data) {
    for (const auto& entry : data) {
        auto player = _voice ? _voice->GetPlayer(entry.voiceId) : nullptr;
        // The local voice gets its pause state here, since Reconcile skips local players.
        if (_type && *_type == _phases.pausePhase && _voice) {
            if (entry.isOpen)
                _voice->UnMute(player);
            else
                _voice->Mute(player);
        }
        // Seats learn their voice ids before Reconcile runs; Reconcile itself reads the hub's
        // list, not `data`.
        _seats.ShowVoice(entry.userId, entry.voiceId, entry.isOpen);
    }
    Reconcile();
}

void TableVoiceRouting::OnPlayerEnteredRoom(const std::string& voiceId) {
    if (!_voice || !_voice->comms()) return;
    const auto* data = voiceData();
    const bool known = data && std::any_of(data->begin(), data->end(),
                                           [&](const auto& e) { return e.voiceId == voiceId; });
    if (known && _seats.HasVoiceId(voiceId)) {
        Reconcile();
        return;
    }
    if (auto player = _voice->comms()->FindPlayer(voiceId)) player->set_isLocallyMuted(true);
}

}  // namespace Mafia::Presentation::Main::Game::Table
