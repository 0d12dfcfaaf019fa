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
#include "Scripts/Services/Game/Models/DayPhaseModels.hpp"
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

    // The current phase; only the record that belongs to `type` is read. The day phases are
    // those of DayPhaseModels; these are the mode's own.
    struct EventModel : DayPhaseModels<WireEvent> {
        using ShootTurnStartedEventModel = WireEvent::ShootTurnStartedEventModel;
        using ShootTurnFinishedEventModel = WireEvent::ShootTurnFinishedEventModel;
        using ExploderTurnStartedEventModel = WireEvent::ExploderTurnStartedEventModel;
        using ExploderTurnFinishedEventModel = WireEvent::ExploderTurnFinishedEventModel;
        using SamuraiTurnStartedEventModel = WireEvent::SamuraiTurnStartedEventModel;
        using SamuraiTurnFinishedEventModel = WireEvent::SamuraiTurnFinishedEventModel;
        using GovernorDecisionFinishedEventModel = WireEvent::GovernorDecisionFinishedEventModel;
        using GovernorDecisionStartedEventModel = WireEvent::GovernorDecisionStartedEventModel;
        using NightStartedEventModel = WireEvent::NightStartedEventModel;

        float remainingSeconds = 0;
        float totalSeconds = 0;
        HubService::Models::RolePlayingGameEventType type = HubService::Models::RolePlayingGameEventType::ShowingRole;
        std::optional<ShootTurnStartedEventModel> shootTurnStartedEvent{};
        std::optional<ShootTurnFinishedEventModel> shootTurnFinishedEvent{};
        std::optional<ExploderTurnStartedEventModel> exploderTurnStartedEvent{};
        std::optional<ExploderTurnFinishedEventModel> exploderTurnFinishedEvent{};
        std::optional<SamuraiTurnStartedEventModel> samuraiTurnStartedEvent{};
        std::optional<SamuraiTurnFinishedEventModel> samuraiTurnFinishedEvent{};
        std::optional<GovernorDecisionFinishedEventModel> governorDecisionFinishedEvent{};
        std::optional<GovernorDecisionStartedEventModel> governorDecisionStartedEvent{};
        std::optional<NightStartedEventModel> nightStartedEvent{};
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
