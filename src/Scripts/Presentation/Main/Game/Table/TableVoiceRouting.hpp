#pragma once
// Whom this client sends to and hears at a game table, restarted from zero on every game state:
// everything is muted, then the phase opens what it allows. The three tables share the rule;
// each gives its phase numbers (the private night phases, the pause, the phase in which nobody
// is heard) and its seats.
//
// By day a speaking turn opens the speaker (MuteAllPlayerExeptThisPlayer: on the speaker's
// client its own sending, elsewhere its voice) and every seated voice is heard; during the pause
// the server's voice data says per user whether the voice is open, the local one included; in a
// private phase only the members of the team the server introduced talk to each other, in a
// room named by the team's token; in the silent phase nobody is heard.

#include "Scripts/Services/HubService/Models/UserVoiceDataSignalrModel.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Mafia::Services::VoiceChat {
class IVoiceChatService;
}
namespace Mafia::Services::HubService {
class IMainHubService;
}

namespace Mafia::Presentation::Main::Game::Table {

// A mode's phase numbers, as the voice rule reads them.
struct VoicePhases {
    std::vector<std::int32_t> privatePhases;  // teams talk in their own room
    std::int32_t pausePhase = -1;             // the server opens each voice by its data
    std::int32_t silentPhase = -1;            // nobody is heard
};

// The voice rule's phases of a mode whose nights are its private phases.
template <class TEventType>
const VoicePhases& NightVoicePhases() {
    static const VoicePhases phases{{static_cast<std::int32_t>(TEventType::IntroductionNightStarted),
                                     static_cast<std::int32_t>(TEventType::NightStarted)},
                                    static_cast<std::int32_t>(TEventType::GamePauseStarted),
                                    static_cast<std::int32_t>(TEventType::ShowingRole)};
    return phases;
}

// The seats the voice rule writes to, by user id.
class IVoiceSeats {
public:
    virtual ~IVoiceSeats() = default;
    // A player seat or a moderator seat has this user.
    virtual bool HasSeat(std::int64_t userId) const = 0;
    // Some seat holds this voice id.
    virtual bool HasVoiceId(const std::string& voiceId) const = 0;
    // The user's player seat's voice id ("" without a seat or before the voice data named it).
    virtual std::string PlayerVoiceId(std::int64_t userId) const = 0;
    // The voice data's entry for a seated user: its voice id, and talking (players) or online
    // (moderators) from isOpen. Nothing for a user without a seat.
    virtual void ShowVoice(std::int64_t userId, const std::string& voiceId, bool isOpen) = 0;
    // Every seat's talking mark off.
    virtual void SilenceSeats() = 0;
};

class TableVoiceRouting {
public:
    using VoiceData = std::vector<Services::HubService::Models::UserVoiceDataSignalrModel>;

    TableVoiceRouting(VoicePhases phases, std::shared_ptr<Services::VoiceChat::IVoiceChatService> voice,
                      std::shared_ptr<Services::HubService::IMainHubService> mainHub, IVoiceSeats& seats);

    // The phase of the state being rendered (none before the first state with an event) and the
    // game's id, its public room. Keeps the private session only when the new phase is private
    // and equal to the previous one.
    void BeginState(std::optional<std::int32_t> type, std::string gameId);
    std::optional<std::int32_t> phase() const { return _type; }

    bool IsPrivateVoicePhase(std::optional<std::int32_t> type) const;
    // Everyone muted here (this client's sending included), every talking mark off.
    void MuteAll();
    // The speaker of a speaking turn: only that voice is open. Nothing when the speaker may not
    // speak (dead, left, silenced) or the voice data does not name a voice player for it.
    void OpenSpeaker(std::int64_t userId, bool mayNotSpeak);
    // The voice room back to the game's public one.
    void SetRoomToGame();
    void Reconcile();
    void ReconcilePrivate();
    // A team introduction: true when it is accepted (a private phase, members given).
    bool TryStartPrivateVoiceSession(const std::string& token, const std::optional<std::vector<std::int64_t>>& ids);
    void ClearPrivateVoiceSession();
    // The scheduled end of a mason session with this token.
    void EndPrivateVoiceSession(const std::string& token);
    void UsersVoiceDataReceived(const VoiceData& data);
    // A voice player entered the room: reconciled when the voice data and a seat know it,
    // otherwise muted here.
    void OnPlayerEnteredRoom(const std::string& voiceId);

    const std::optional<std::string>& privateVoiceToken() const { return _privateVoiceToken; }
    const std::set<std::int64_t>& privateVoicePlayerIds() const { return _privateVoicePlayerIds; }

private:
    const VoiceData* voiceData() const;

    VoicePhases _phases;
    std::shared_ptr<Services::VoiceChat::IVoiceChatService> _voice;
    std::shared_ptr<Services::HubService::IMainHubService> _mainHub;
    IVoiceSeats& _seats;
    std::optional<std::int32_t> _type;
    std::string _gameId;
    std::optional<std::string> _privateVoiceToken;
    std::set<std::int64_t> _privateVoicePlayerIds;
};

}  // namespace Mafia::Presentation::Main::Game::Table
