#pragma once
// The Interrogator seats' rules that do not depend on drawing: a seat's data from a state's
// player row, which phases block gifts, the order in which the turn-order animation walks the
// ten seats, and how a state's moderators fill the moderator seats.

#include "Scripts/Presentation/Main/InterrogatorGame/Players/Models/InterrogatorPlayerDataModel.hpp"
#include "Scripts/Services/Game/Models/InterrogatorGameModelService.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorGameEventType.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Mafia::Presentation::Main::InterrogatorGame::Players {

// The table has a fixed ten seats, numbered 1 to 10.
inline constexpr std::int32_t kSeatCount = 10;

// The phases in which nobody sends gifts, one bit per event type value.
inline constexpr std::uint64_t kGiftBlockedPhases = 0x6610CFF3021ULL;

Models::InterrogatorPlayerDataModel MapPlayerModelToPlayerDataModel(
    const Services::Game::Models::InterrogatorGameModelService::PlayerModel& player);

// Whether the gift buttons are blocked: always when the local player has no living seat,
// otherwise in the blocking phases (and in a phase the mode does not know).
bool GiftsBlocked(Services::HubService::Models::InterrogatorGameEventType type,
                  const Models::InterrogatorPlayerDataModel* mine);

// The seat numbers the turn-order animation pops, starting with the starter's: downwards and
// round from 10 when `direction` is not 0, else upwards and round from 1. Numbers no seat holds
// are skipped; a starter without a seat gives no order.
std::vector<std::int32_t> TurnOrder(std::int32_t starterNumber, std::int32_t direction,
                                    const std::vector<std::int32_t>& seatedNumbers);

// What a state's phase does on the seats. The seat manager carries it out; a phase whose
// record the state lacks, or a phase the mode does not know, gives none.
enum class SeatAction {
    None,               // a phase with nothing of its own on the seats
    Entrance,           // the seats come in one after another
    SpeakingTurn,       // `playerId` speaks: its timer, its voice
    WillTurn,           // a speaking turn that starts a second late when over ten seconds are left
    PlayerTurn,         // a speaking turn with the challenge requests on the seats
    EndTurn,            // a turn ended: nothing visible
    NightMarks,         // every seat's night marks hidden and the night-mark panel shown
    LivingNightMarks,   // the same, for the living seats only
    NightFinished,      // the seats lose their night clicks and their size; the public voice room
    IntroductionNightFinished,  // the seats lose their night clicks; the public voice room
    DayStarted,         // the public voice room
    TurnOrder,          // the turn-order animation from `playerId` in `direction`
    StartVoting,        // `playerId` is the candidate, `playerIds` have voted, `quorum` is needed
    EndVoting,          // `playerId` is no longer the candidate
    StatusQuery,        // `playerIds` show their vote marks
    PauseStarted,
    PauseFinished,
    InterrogateVoting,  // `playerId` votes in the interrogation, `votedPlayerId` is its choice so far
    InterrogatorDecision,  // the Interrogator's own seat counts down
};

struct SeatPhase {
    SeatAction action = SeatAction::None;
    std::int64_t playerId = 0;
    bool skipButton = false;  // the moderator's skip button on `playerId`'s seat
    std::vector<std::int64_t> playerIds{};
    std::int32_t quorum = 0;
    std::optional<std::int64_t> votedPlayerId{};
    std::int32_t direction = 0;
    std::vector<Services::Game::Models::InterrogatorGameModelService::EventModel::PlayerTurnStartedEventModel::
                    ChallengeRequesterModel>
        challengeRequesters{};
};

std::optional<SeatPhase> SeatPhaseOf(const Services::Game::Models::InterrogatorGameModelService::EventModel& event);

// Fills the moderator seats from a state's moderator rows: seat i shows row i; the seats past
// the rows are emptied and hidden, so a moderator who left the state is neither heard nor
// marked. `TSeat` has SetActive(bool), SetData(row, bool) and SetNull().
template <class TSeat, class TRow>
void FillModeratorSeats(const std::vector<TSeat*>& seats, const std::vector<TRow>& rows, bool iAmModerator) {
    for (std::size_t i = 0; i < seats.size(); ++i) {
        auto* seat = seats[i];
        if (!seat) continue;
        if (i < rows.size()) {
            seat->SetActive(true);
            seat->SetData(rows[i], iAmModerator);
        } else {
            seat->SetNull();
            seat->SetActive(false);
        }
    }
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players
