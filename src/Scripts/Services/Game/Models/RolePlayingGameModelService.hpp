#pragma once
// The game-state model the RolePlaying table renders: one snapshot with its `game` flattened
// into the top level (`game.event` is `events`), fresh lists and records throughout, and three
// values the wire does not carry: isAudioOn, gameType and the status query's voteNeededCount.
// Made by the snapshot conversion, handed out as a shared object; nothing changes it after it
// is handed out, except the entering page's one write of gameType.
//
// Records whose fields are those of the wire record are the wire record's type under the
// state model's name; the records that differ (the seat, the interrogation vote, the status
// query) are their own.

#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Domain/Enums/GameType.hpp"
#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Services/Game/Models/GiftModel.hpp"
#include "Scripts/Services/HubService/Models/RolePlayingGameSignalrModel.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::Game::Models {

struct RolePlayingGameModelService {
    using Wire = HubService::Models::RolePlayingGameSignalrModel;
    using WireEvent = Wire::GameModel::EventModel;

    using MyPlayerModel = Wire::PlayerModel;
    using PlayerRolesModel = Wire::ModeratorModel::PlayerRolesModel;
    struct MyModeratorModel {
        std::vector<PlayerRolesModel> playerRoles{};  // one per player, matched to seats by playerId
    };
    using ModeratorModel = Wire::GameModel::ModeratorModel;

    // One seat.
    struct PlayerModel {
        Core::Utilities::AvatarDetailsModel avatarDetails{};
        std::string displayName{};
        std::int64_t id = 0;
        bool isConnected = false;
        bool hasLeftTheGame = false;
        bool readyToShoot = false;
        bool innocenceRevealed = false;
        bool readyAsSamurai = false;  // the wire's readyAsASamurai
        bool readyAsExploder = false;
        bool silenced = false;
        bool isDead = false;
        bool isNextTurn = false;
        bool talkative = false;
        std::int32_t number = 0;
        std::int32_t voteCount = 0;
        HubService::Models::VotingStatus votingStatus = HubService::Models::VotingStatus::NotVoted;
        std::optional<std::int32_t> giftId{};
        bool interrogated = false;
    };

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
        using ShootTurnStartedEventModel = WireEvent::ShootTurnStartedEventModel;
        using ShootTurnFinishedEventModel = WireEvent::ShootTurnFinishedEventModel;
        using ExploderTurnStartedEventModel = WireEvent::ExploderTurnStartedEventModel;
        using ExploderTurnFinishedEventModel = WireEvent::ExploderTurnFinishedEventModel;
        using SamuraiTurnStartedEventModel = WireEvent::SamuraiTurnStartedEventModel;
        using SamuraiTurnFinishedEventModel = WireEvent::SamuraiTurnFinishedEventModel;
        using GovernorDecisionFinishedEventModel = WireEvent::GovernorDecisionFinishedEventModel;
        using GovernorDecisionStartedEventModel = WireEvent::GovernorDecisionStartedEventModel;
        using NightStartedEventModel = WireEvent::NightStartedEventModel;
        // A turn of the interrogation vote (the wire's PlayerId and VotedPlayerId).
        struct InterrogeVotingStartedEventModel {
            std::int64_t playerId = 0;
            std::optional<std::int64_t> votedPlayerId{};
        };
        struct InterrogeVotingFinishedEventModel {
            std::int64_t playerId = 0;
        };
        using InterrogatedPlayerTurnStartedEventModel = WireEvent::InterrogatedPlayerTurnStartedEventModel;
        using InterrogatedPlayerTurnFinishedEventModel = WireEvent::InterrogatedPlayerTurnFinishedEventModel;
        using InterrogatorDecisionFinishedEventModel = WireEvent::InterrogatorDecisionFinishedEventModel;

        float remainingSeconds = 0;
        float totalSeconds = 0;
        HubService::Models::RolePlayingGameEventType type = HubService::Models::RolePlayingGameEventType::ShowingRole;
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
        std::optional<ShootTurnStartedEventModel> shootTurnStartedEvent{};
        std::optional<ShootTurnFinishedEventModel> shootTurnFinishedEvent{};
        std::optional<ExploderTurnStartedEventModel> exploderTurnStartedEvent{};
        std::optional<ExploderTurnFinishedEventModel> exploderTurnFinishedEvent{};
        std::optional<SamuraiTurnStartedEventModel> samuraiTurnStartedEvent{};
        std::optional<SamuraiTurnFinishedEventModel> samuraiTurnFinishedEvent{};
        std::optional<GovernorDecisionFinishedEventModel> governorDecisionFinishedEvent{};
        std::optional<GovernorDecisionStartedEventModel> governorDecisionStartedEvent{};
        std::optional<NightStartedEventModel> nightStartedEvent{};
        std::optional<InterrogeVotingStartedEventModel> interrogateVotingStartedEvent{};
        std::optional<InterrogeVotingFinishedEventModel> interrogateVotingFinishedEvent{};
        std::optional<InterrogatedPlayerTurnStartedEventModel> interrogatedPlayerTurnStartedEvent{};
        std::optional<InterrogatedPlayerTurnFinishedEventModel> interrogatedPlayerTurnFinishedEvent{};
        std::optional<InterrogatorDecisionFinishedEventModel> interrogatorDecisionFinishedEvent{};
    };

    std::optional<MyPlayerModel> player{};        // none unless the user plays in this game
    std::optional<MyModeratorModel> moderator{};  // none unless the user moderates it
    std::int32_t dayNumber = 0;
    std::int32_t viewerCount = 0;
    std::int32_t trustedViewerCount = 0;
    std::optional<EventModel> events{};  // none: the table resets instead of drawing a phase
    std::string hostAddress{};           // the voice server; filled by the REST form only
    std::string id{};                    // the game's id, also its voice room's name
    std::vector<PlayerModel> players{};  // in seat order
    std::vector<ModeratorModel> moderators{};
    std::vector<GiftModel> gifts{};  // in the order of the gift panel's slots
    std::vector<Domain::Enums::RolePlayingGameRole> roles{};  // of the game's setup
    std::optional<std::int32_t> port{};                       // filled by the REST form only
    bool isAudioOn = false;  // true in a model made from a hub push: the narrator's sounds play
    std::optional<Domain::Enums::GameType> gameType{};  // set by the entering page, carried over by pushes
};

}  // namespace Mafia::Services::Game::Models
