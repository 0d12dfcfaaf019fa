#pragma once
// The phase records the RolePlaying and Interrogator game-state models share, over the mode's
// wire event: the speeches, challenges, votes and defences, the status query, the will, the
// night's result, the exit and the interrogation. Each mode's EventModel derives from it and
// adds its timer, its type and its own phases.
//
// Records whose fields are those of the wire record are the wire record's type under the
// state model's name; the status query (with the living players, not on the wire) and the
// interrogation vote (whose wire keys are capitalised) have records of their own.

#include <cstdint>
#include <optional>
#include <vector>

namespace Mafia::Services::Game::Models {

template <class TWireEvent>
struct DayPhaseModels {
    using ChallengeFinishedEventModel = typename TWireEvent::ChallengeFinishedEventModel;
    using ChallengeStartedEventModel = typename TWireEvent::ChallengeStartedEventModel;
    using DefendingFinishedEventModel = typename TWireEvent::DefendingFinishedEventModel;
    using DefendingStartedEventModel = typename TWireEvent::DefendingStartedEventModel;
    using DefenseVotingFinishedEventModel = typename TWireEvent::DefenseVotingFinishedEventModel;
    using DefenseVotingStartedEventModel = typename TWireEvent::DefenseVotingStartedEventModel;
    using LastNightResultStartedEventModel = typename TWireEvent::LastNightResultStartedEventModel;
    using PlayerExitResultStartedEventModel = typename TWireEvent::PlayerExitResultStartedEventModel;
    using PlayerIntroductionTurnFinishedEventModel = typename TWireEvent::PlayerIntroductionTurnFinishedEventModel;
    using PlayerIntroductionTurnStartedEventModel = typename TWireEvent::PlayerIntroductionTurnStartedEventModel;
    using PlayerTurnFinishedEventModel = typename TWireEvent::PlayerTurnFinishedEventModel;
    using PlayerTurnStartedEventModel = typename TWireEvent::PlayerTurnStartedEventModel;
    using ShowingTurnsEventModel = typename TWireEvent::ShowingTurnsEventModel;
    // The players who asked for the status query, and the living players.
    struct StatusQueryRequestStartedEventModel {
        std::vector<std::int64_t> playerIds{};
        std::int32_t voteNeededCount = 0;
    };
    using StatusQueryResultStartedEventModel = typename TWireEvent::StatusQueryResultStartedEventModel;
    using VotingFinishedEventModel = typename TWireEvent::VotingFinishedEventModel;
    using VotingStartedEventModel = typename TWireEvent::VotingStartedEventModel;
    using WillFinishedEventModel = typename TWireEvent::WillFinishedEventModel;
    using WillStartedEventModel = typename TWireEvent::WillStartedEventModel;
    // A turn of the interrogation vote (the wire's PlayerId and VotedPlayerId).
    struct InterrogeVotingStartedEventModel {
        std::int64_t playerId = 0;                    // the voter whose turn it is
        std::optional<std::int64_t> votedPlayerId{};  // that voter's choice so far
    };
    struct InterrogeVotingFinishedEventModel {
        std::int64_t playerId = 0;
    };
    using InterrogatedPlayerTurnStartedEventModel = typename TWireEvent::InterrogatedPlayerTurnStartedEventModel;
    using InterrogatedPlayerTurnFinishedEventModel = typename TWireEvent::InterrogatedPlayerTurnFinishedEventModel;
    using InterrogatorDecisionFinishedEventModel = typename TWireEvent::InterrogatorDecisionFinishedEventModel;

    std::optional<ChallengeFinishedEventModel> challengeFinishedEvent{};
    std::optional<ChallengeStartedEventModel> challengeStartedEvent{};
    std::optional<DefendingFinishedEventModel> defendingFinishedEvent{};
    std::optional<DefendingStartedEventModel> defendingStartedEvent{};
    std::optional<DefenseVotingFinishedEventModel> defenseVotingFinishedEvent{};
    std::optional<DefenseVotingStartedEventModel> defenseVotingStartedEvent{};
    std::optional<LastNightResultStartedEventModel> lastNightResultStartedEvent{};
    std::optional<PlayerExitResultStartedEventModel> playerExitResultStartedEvent{};
    std::optional<PlayerIntroductionTurnFinishedEventModel> playerIntroductionTurnFinishedEvent{};
    std::optional<PlayerIntroductionTurnStartedEventModel> playerIntroductionTurnStartedEvent{};
    std::optional<PlayerTurnFinishedEventModel> playerTurnFinishedEvent{};
    std::optional<PlayerTurnStartedEventModel> playerTurnStartedEvent{};
    std::optional<ShowingTurnsEventModel> showingTurnsEvent{};
    std::optional<StatusQueryRequestStartedEventModel> statusQueryRequestStartedEvent{};
    std::optional<StatusQueryResultStartedEventModel> statusQueryResultStartedEvent{};
    std::optional<VotingFinishedEventModel> votingFinishedEvent{};
    std::optional<VotingStartedEventModel> votingStartedEvent{};
    std::optional<WillFinishedEventModel> willFinishedEvent{};
    std::optional<WillStartedEventModel> willStartedEvent{};
    std::optional<InterrogeVotingStartedEventModel> interrogateVotingStartedEvent{};
    std::optional<InterrogeVotingFinishedEventModel> interrogateVotingFinishedEvent{};
    std::optional<InterrogatedPlayerTurnStartedEventModel> interrogatedPlayerTurnStartedEvent{};
    std::optional<InterrogatedPlayerTurnFinishedEventModel> interrogatedPlayerTurnFinishedEvent{};
    std::optional<InterrogatorDecisionFinishedEventModel> interrogatorDecisionFinishedEvent{};
};

}  // namespace Mafia::Services::Game::Models
