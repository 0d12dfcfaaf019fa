#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorSeatRules.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::InterrogatorGame::Players {

Models::InterrogatorPlayerDataModel MapPlayerModelToPlayerDataModel(
    const Services::Game::Models::InterrogatorGameModelService::PlayerModel& player) {
    Models::InterrogatorPlayerDataModel data;
    data.avatarDetails = player.avatarDetails;
    data.displayName = player.displayName;
    data.id = player.id;
    data.isConnected = player.isConnected;
    data.hasLeftTheGame = player.hasLeftTheGame;
    data.isDead = player.isDead;
    data.isNextTurn = player.isNextTurn;
    data.number = player.number;
    data.voteCount = player.voteCount;
    data.inInterrogatorVoting = player.interrogated;
    data.votingStatus = player.votingStatus;
    data.giftId = player.giftId;
    return data;
}

bool GiftsBlocked(Services::HubService::Models::InterrogatorGameEventType type,
                  const Models::InterrogatorPlayerDataModel* mine) {
    if (!mine || mine->isDead) return true;
    const auto value = static_cast<std::int32_t>(type);
    if (value < 0 || value > 63) return true;
    return (kGiftBlockedPhases >> value) & 1U;
}

std::vector<std::int32_t> TurnOrder(std::int32_t starterNumber, std::int32_t direction,
                                    const std::vector<std::int32_t>& seatedNumbers) {
    const auto seated = [&](std::int32_t n) {
        return std::find(seatedNumbers.begin(), seatedNumbers.end(), n) != seatedNumbers.end();
    };
    std::vector<std::int32_t> order;
    if (starterNumber < 1 || starterNumber > kSeatCount || !seated(starterNumber)) return order;
    const std::int32_t step = direction != 0 ? -1 : 1;
    for (std::int32_t k = 0; k < kSeatCount; ++k) {
        const std::int32_t n = ((starterNumber - 1 + step * k) % kSeatCount + kSeatCount) % kSeatCount + 1;
        if (seated(n)) order.push_back(n);
    }
    return order;
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players

namespace Mafia::Presentation::Main::InterrogatorGame::Players {

namespace {

template <class TRecord>
std::optional<SeatPhase> Turn(const std::optional<TRecord>& record, SeatAction action, bool skipButton) {
    if (!record) return std::nullopt;
    SeatPhase phase{.action = action, .playerId = record->playerId, .skipButton = skipButton};
    return phase;
}

template <class TRecord>
std::optional<SeatPhase> Voting(const std::optional<TRecord>& record) {
    if (!record) return std::nullopt;
    return SeatPhase{.action = SeatAction::StartVoting,
                     .playerId = record->playerId,
                     .playerIds = record->voterPlayerIds,
                     .quorum = record->quorum};
}

}  // namespace

std::optional<SeatPhase> SeatPhaseOf(const Services::Game::Models::InterrogatorGameModelService::EventModel& e) {
    using T = Services::HubService::Models::InterrogatorGameEventType;
    const auto plain = [](SeatAction action) { return std::optional<SeatPhase>(SeatPhase{.action = action}); };
    switch (e.type) {
        case T::ShowingRole: return plain(SeatAction::Entrance);
        case T::PlayerIntroductionTurnStarted:
            return Turn(e.playerIntroductionTurnStartedEvent, SeatAction::SpeakingTurn, true);
        case T::ChallengeStarted: return Turn(e.challengeStartedEvent, SeatAction::SpeakingTurn, true);
        case T::DefendingStarted: return Turn(e.defendingStartedEvent, SeatAction::SpeakingTurn, true);
        case T::InterrogatedPlayerTurnStarted:
            return Turn(e.interrogatedPlayerTurnStartedEvent, SeatAction::SpeakingTurn, true);
        case T::WillStarted: return Turn(e.willStartedEvent, SeatAction::WillTurn, true);
        case T::PlayerTurnStarted: {
            auto phase = Turn(e.playerTurnStartedEvent, SeatAction::PlayerTurn, true);
            if (phase) phase->challengeRequesters = e.playerTurnStartedEvent->challengeRequesters;
            return phase;
        }
        case T::PlayerIntroductionTurnFinished:
        case T::PlayerTurnFinished:
        case T::ChallengeFinished:
        case T::DefendingFinished:
        case T::WillFinished:
        case T::InterrogatedPlayerTurnFinished:
        case T::InterrogateVotingFinished: return plain(SeatAction::EndTurn);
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
        case T::InterrogateVotingStarted: {
            if (!e.interrogateVotingStartedEvent) return std::nullopt;
            return SeatPhase{.action = SeatAction::InterrogateVoting,
                             .playerId = e.interrogateVotingStartedEvent->playerId,
                             .votedPlayerId = e.interrogateVotingStartedEvent->votedPlayerId};
        }
        case T::InterrogatorDecisionStarted: return plain(SeatAction::InterrogatorDecision);
        default: break;
    }
    if (static_cast<std::int32_t>(e.type) < 0 || static_cast<std::int32_t>(e.type) > 42) return std::nullopt;
    return plain(SeatAction::None);
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players
