#pragma once
// What one game state's phase does on a table's seats, as data: the seat manager's skeleton
// carries it out the same way for every mode. The day's phases have the same records in every
// mode (`DaySeatPhase` reads them); a phase of the mode's own is `ModeWork`, which the mode's
// seat manager does itself.

#include <cstdint>
#include <optional>
#include <vector>

namespace Mafia::Presentation::Main::Game::Table {

// Whether the gift buttons are blocked: always when the local player has no living seat
// (`mine`), otherwise in the blocking phases and in a phase the mode does not know.
template <class TData, class TEventType>
bool GiftsBlockedIn(std::uint64_t blockingPhases, bool knownPhase, TEventType type, const TData* mine) {
    if (!mine || mine->isDead || !knownPhase) return true;
    const auto value = static_cast<std::int32_t>(type);
    return value < 0 || value > 63 || ((blockingPhases >> value) & 1U);
}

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
    OwnTimer,           // the local player's own seat counts down (a decision of its role)
    ModeWork,           // a phase of the mode's own: the mode's seat manager does it
};

struct ChallengeRequest {
    bool accepted = false;
    std::int64_t playerId = 0;
};

struct SeatPhase {
    SeatAction action = SeatAction::None;
    std::int64_t playerId = 0;
    bool skipButton = false;  // the moderator's skip button on `playerId`'s seat
    std::vector<std::int64_t> playerIds{};
    std::int32_t quorum = 0;
    std::optional<std::int64_t> votedPlayerId{};
    std::int32_t direction = 0;
    std::vector<ChallengeRequest> challengeRequesters{};
};

namespace SeatPhaseDetail {

template <class TRecord>
std::optional<SeatPhase> Turn(const std::optional<TRecord>& record, SeatAction action, bool skipButton) {
    if (!record) return std::nullopt;
    return SeatPhase{.action = action, .playerId = record->playerId, .skipButton = skipButton};
}

template <class TRecord>
std::optional<SeatPhase> Voting(const std::optional<TRecord>& record) {
    if (!record) return std::nullopt;
    return SeatPhase{.action = SeatAction::StartVoting,
                     .playerId = record->playerId,
                     .playerIds = record->voterPlayerIds,
                     .quorum = record->quorum};
}

}  // namespace SeatPhaseDetail

// The seat work of a day phase every mode numbers under the same names; none when the state
// lacks the phase's record; `ModeWork` for a phase that is not one of these.
template <class TEventType, class TEvent>
std::optional<SeatPhase> DaySeatPhase(const TEvent& e) {
    using T = TEventType;
    using namespace SeatPhaseDetail;
    const auto plain = [](SeatAction action) { return std::optional<SeatPhase>(SeatPhase{.action = action}); };
    // The interrogation's phases, in the modes that have them.
    if constexpr (requires { T::InterrogateVotingStarted; }) {
        switch (e.type) {
            case T::InterrogatedPlayerTurnStarted:
                return Turn(e.interrogatedPlayerTurnStartedEvent, SeatAction::SpeakingTurn, true);
            case T::InterrogatedPlayerTurnFinished:
            case T::InterrogateVotingFinished: return plain(SeatAction::EndTurn);
            case T::InterrogateVotingStarted:
                if (!e.interrogateVotingStartedEvent) return std::nullopt;
                return SeatPhase{.action = SeatAction::InterrogateVoting,
                                 .playerId = e.interrogateVotingStartedEvent->playerId,
                                 .votedPlayerId = e.interrogateVotingStartedEvent->votedPlayerId};
            default: break;
        }
    }
    if constexpr (requires { T::InterrogatorDecisionStarted; })
        if (e.type == T::InterrogatorDecisionStarted) return plain(SeatAction::OwnTimer);
    switch (e.type) {
        case T::ShowingRole: return plain(SeatAction::Entrance);
        case T::PlayerIntroductionTurnStarted:
            return Turn(e.playerIntroductionTurnStartedEvent, SeatAction::SpeakingTurn, true);
        case T::ChallengeStarted: return Turn(e.challengeStartedEvent, SeatAction::SpeakingTurn, true);
        case T::DefendingStarted: return Turn(e.defendingStartedEvent, SeatAction::SpeakingTurn, true);
        case T::WillStarted: return Turn(e.willStartedEvent, SeatAction::WillTurn, true);
        case T::PlayerTurnStarted: {
            auto phase = Turn(e.playerTurnStartedEvent, SeatAction::PlayerTurn, true);
            if (phase)
                for (const auto& r : e.playerTurnStartedEvent->challengeRequesters)
                    phase->challengeRequesters.push_back({r.accepted, r.playerId});
            return phase;
        }
        case T::PlayerIntroductionTurnFinished:
        case T::PlayerTurnFinished:
        case T::ChallengeFinished:
        case T::DefendingFinished:
        case T::WillFinished: return plain(SeatAction::EndTurn);
        case T::IntroductionNightStarted: return plain(SeatAction::NightMarks);
        case T::IntroductionNightFinished: return plain(SeatAction::IntroductionNightFinished);
        case T::ShowingTurns: {
            if (!e.showingTurnsEvent) return std::nullopt;
            return SeatPhase{.action = SeatAction::TurnOrder,
                             .playerId = e.showingTurnsEvent->starterPlayerId,
                             .direction = static_cast<std::int32_t>(e.showingTurnsEvent->direction)};
        }
        case T::DayStarted: return plain(SeatAction::DayStarted);
        case T::NightStarted: return plain(SeatAction::LivingNightMarks);
        case T::NightFinished: return plain(SeatAction::NightFinished);
        case T::VotingStarted: return Voting(e.votingStartedEvent);
        case T::DefenseVotingStarted: return Voting(e.defenseVotingStartedEvent);
        case T::VotingFinished: return Turn(e.votingFinishedEvent, SeatAction::EndVoting, false);
        case T::DefenseVotingFinished: return Turn(e.defenseVotingFinishedEvent, SeatAction::EndVoting, false);
        case T::StatusQueryRequestStarted: {
            if (!e.statusQueryRequestStartedEvent) return std::nullopt;
            return SeatPhase{.action = SeatAction::StatusQuery, .playerIds = e.statusQueryRequestStartedEvent->playerIds};
        }
        case T::GamePauseStarted: return plain(SeatAction::PauseStarted);
        case T::GamePauseFinished: return plain(SeatAction::PauseFinished);
        default: return plain(SeatAction::ModeWork);
    }
}

// The seat numbers the turn-order animation pops on a ring of `ringSize` numbers, starting with
// the starter's: upwards and round from 1 when `direction` is 0, else downwards and round from
// the top. Numbers no seat holds are skipped; a starter outside the ring or without a seat
// gives no order. Bounded by the ring, whatever number the server sends.
std::vector<std::int32_t> TurnOrder(std::int32_t starterNumber, std::int32_t direction, std::int32_t ringSize,
                                    const std::vector<std::int32_t>& seatedNumbers);

}  // namespace Mafia::Presentation::Main::Game::Table
