#pragma once
// The game-state model the Interrogator table renders, built like the RolePlaying one: the
// snapshot's `game` flattened into the top level (`game.event` is `events`), fresh lists and
// records, and isAudioOn, gameType and the status query's voteNeededCount, which the wire
// does not carry. Made by the snapshot conversion and handed out as a shared object; nothing
// changes it afterwards but the entering page's one write of gameType.
//
// Records whose fields are those of the wire record are the wire record's type under the
// state model's name; the interrogation vote and the status query have records of their own.

#include "Scripts/Domain/Enums/GameType.hpp"
#include "Scripts/Services/Game/Models/GiftModel.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorGameSignalrModel.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::Game::Models {

struct InterrogatorGameModelService {
    using Wire = HubService::Models::InterrogatorGameSignalrModel;
    using WireEvent = Wire::GameModel::EventModel;

    using MyPlayerModel = Wire::PlayerModel;
    using PlayerRolesModel = Wire::ModeratorModel::PlayerRolesModel;
    struct MyModeratorModel {
        std::vector<PlayerRolesModel> playerRoles{};  // one per seat
    };
    using PlayerModel = Wire::GameModel::PlayerModel;
    using ModeratorModel = Wire::GameModel::ModeratorModel;

    // The current phase; only the record that belongs to `type` is read.
    struct EventModel {
        using ChallengeFinishedEventModel = WireEvent::ChallengeFinishedEventModel;
        using ChallengeStartedEventModel = WireEvent::ChallengeStartedEventModel;
        using DefendingFinishedEventModel = WireEvent::DefendingFinishedEventModel;
        using DefendingStartedEventModel = WireEvent::DefendingStartedEventModel;
        using DefenseVotingFinishedEventModel = WireEvent::DefenseVotingFinishedEventModel;
        using DefenseVotingStartedEventModel = WireEvent::DefenseVotingStartedEventModel;
        using LastNightResultStartedEventModel = WireEvent::LastNightResultStartedEventModel;
        using PlayerExitResultStartedEventModel = WireEvent::PlayerExitResultStartedEventModel;
        using PlayerIntroductionTurnFinishedEventModel = WireEvent::PlayerIntroductionTurnFinishedEventModel;
        using PlayerIntroductionTurnStartedEventModel = WireEvent::PlayerIntroductionTurnStartedEventModel;
        using PlayerTurnFinishedEventModel = WireEvent::PlayerTurnFinishedEventModel;
        using PlayerTurnStartedEventModel = WireEvent::PlayerTurnStartedEventModel;
        using ShowingTurnsEventModel = WireEvent::ShowingTurnsEventModel;
        // The players who asked for the status query, and the living players (not on the wire).
        struct StatusQueryRequestStartedEventModel {
            std::vector<std::int64_t> playerIds{};
            std::int32_t voteNeededCount = 0;
        };
        using StatusQueryResultStartedEventModel = WireEvent::StatusQueryResultStartedEventModel;
        using VotingFinishedEventModel = WireEvent::VotingFinishedEventModel;
        using VotingStartedEventModel = WireEvent::VotingStartedEventModel;
        using WillFinishedEventModel = WireEvent::WillFinishedEventModel;
        using WillStartedEventModel = WireEvent::WillStartedEventModel;
        // A turn of the interrogation vote (the wire's PlayerId and VotedPlayerId).
        struct InterrogeVotingStartedEventModel {
            std::int64_t playerId = 0;                    // the voter whose turn it is
            std::optional<std::int64_t> votedPlayerId{};  // that voter's choice so far
        };
        struct InterrogeVotingFinishedEventModel {
            std::int64_t playerId = 0;
        };
        using InterrogatedPlayerTurnStartedEventModel = WireEvent::InterrogatedPlayerTurnStartedEventModel;
        using InterrogatedPlayerTurnFinishedEventModel = WireEvent::InterrogatedPlayerTurnFinishedEventModel;
        using InterrogatorDecisionFinishedEventModel = WireEvent::InterrogatorDecisionFinishedEventModel;

        float remainingSeconds = 0;
        float totalSeconds = 0;
        HubService::Models::InterrogatorGameEventType type = HubService::Models::InterrogatorGameEventType::ShowingRole;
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

    std::optional<MyPlayerModel> player{};        // none for a moderator or a spectator
    std::optional<MyModeratorModel> moderator{};  // none unless the user moderates this game
    std::int32_t dayNumber = 0;
    std::int32_t viewerCount = 0;
    std::int32_t trustedViewerCount = 0;
    std::optional<EventModel> events{};        // none: the table resets instead of drawing a phase
    std::optional<std::string> hostAddress{};  // the voice server; filled by the REST form only
    std::string id{};                          // the game's id, also its voice room's name
    std::vector<PlayerModel> players{};        // in seat order
    std::vector<ModeratorModel> moderators{};
    std::vector<GiftModel> gifts{};
    std::optional<std::int32_t> port{};  // filled by the REST form only
    bool isAudioOn = false;              // true in a model made from a hub push
    std::optional<Domain::Enums::GameType> gameType{};  // set by the entering page, carried over by pushes
};

}  // namespace Mafia::Services::Game::Models
