#pragma once
// The game-state model the Commando table renders, built like the RolePlaying one: the
// snapshot's `game` flattened into the top level (`game.event` is `events`), fresh lists and
// records, and isAudioOn, gameType and the status query's voteNeededCount, which the wire
// does not carry. Its phase records have names of their own; their fields are the wire's.
// Made by the snapshot conversion and handed out as a shared object; nothing changes it
// afterwards but the entering page's one write of gameType. A new model has empty (never
// null) players and moderators, and so has a new moderator view.

#include "Scripts/Domain/Enums/GameType.hpp"
#include "Scripts/Services/Game/Models/GiftModel.hpp"
#include "Scripts/Services/HubService/Models/CommandoGameSignalrModel.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::Game::Models {

struct CommandoGameModelService {
    using Wire = HubService::Models::CommandoGameSignalrModel;
    using WireEvent = Wire::GameModel::EventModel;

    using MyPlayerModel = Wire::PlayerModel;
    using PlayerRolesModel = Wire::ModeratorModel::PlayerRolesModel;
    struct MyModeratorModel {
        std::vector<PlayerRolesModel> playerRoles{};  // one per seat
    };
    using PlayerModel = Wire::GameModel::PlayerModel;
    using ModeratorModel = Wire::GameModel::ModeratorModel;

    // The current phase; the record that belongs to `type` is always set.
    struct EventModel {
        using ChallengeEndEventModel = WireEvent::ChallengeFinishedEventModel;
        using ChallengeStartEventModel = WireEvent::ChallengeStartedEventModel;
        using DefenseEndEventModel = WireEvent::DefendingFinishedEventModel;
        using DefenseStartEventModel = WireEvent::DefendingStartedEventModel;
        using DefenseVoteEndEventModel = WireEvent::DefenseVotingFinishedEventModel;
        using DefenseVoteStartEventModel = WireEvent::DefenseVotingStartedEventModel;
        using LastNightStartedEventModel = WireEvent::LastNightStartedEventModel;
        using PlayerExitResultStartedEventModel = WireEvent::PlayerExitResultStartedEventModel;
        using IntroductionTurnEndEventModel = WireEvent::PlayerIntroductionTurnFinishedEventModel;
        using IntroductionTurnStartEventModel = WireEvent::PlayerIntroductionTurnStartedEventModel;
        using TurnEndEventModel = WireEvent::PlayerTurnFinishedEventModel;
        using TurnStartEventModel = WireEvent::PlayerTurnStartedEventModel;
        using ShootTurnFinishedEventModel = WireEvent::ShootTurnFinishedEventModel;
        using ShootTurnStartedEventModel = WireEvent::ShootTurnStartedEventModel;
        using ShowTurnsEventModel = WireEvent::ShowingTurnsEventModel;
        // The players who asked for the status query, and the living players (not on the wire).
        struct StatusQueryRequestStartEventModel {
            std::vector<std::int64_t> playerIds{};
            std::int32_t voteNeededCount = 0;
        };
        using StatusQueryResultStartedEventModel = WireEvent::StatusQueryResultStartedEventModel;
        using VoteEndEventModel = WireEvent::VotingFinishedEventModel;
        using VoteStartEventModel = WireEvent::VotingStartedEventModel;
        using WillEndEventModel = WireEvent::WillFinishedEventModel;
        using WillStartEventModel = WireEvent::WillStartedEventModel;

        HubService::Models::CommandoGameEventType type = HubService::Models::CommandoGameEventType::ShowingRole;
        float remainingSeconds = 0;
        float totalSeconds = 0;
        std::optional<ChallengeEndEventModel> challengeFinishedEvent{};
        std::optional<ChallengeStartEventModel> challengeStartedEvent{};
        std::optional<DefenseEndEventModel> defendingFinishedEvent{};
        std::optional<DefenseStartEventModel> defendingStartedEvent{};
        std::optional<DefenseVoteEndEventModel> defenseVotingFinishedEvent{};
        std::optional<DefenseVoteStartEventModel> defenseVotingStartedEvent{};
        std::optional<LastNightStartedEventModel> lastNightResultStartedEvent{};
        std::optional<PlayerExitResultStartedEventModel> playerExitResultStartedEvent{};
        std::optional<IntroductionTurnEndEventModel> playerIntroductionTurnFinishedEvent{};
        std::optional<IntroductionTurnStartEventModel> playerIntroductionTurnStartedEvent{};
        std::optional<TurnEndEventModel> playerTurnFinishedEvent{};
        std::optional<TurnStartEventModel> playerTurnStartedEvent{};
        std::optional<ShootTurnFinishedEventModel> shootTurnFinishedEvent{};
        std::optional<ShootTurnStartedEventModel> shootTurnStartedEvent{};
        std::optional<ShowTurnsEventModel> showingTurnsEvent{};
        std::optional<StatusQueryRequestStartEventModel> statusQueryRequestStartedEvent{};
        std::optional<StatusQueryResultStartedEventModel> statusQueryResultStartedEvent{};
        std::optional<VoteEndEventModel> votingFinishedEvent{};
        std::optional<VoteStartEventModel> votingStartedEvent{};
        std::optional<WillEndEventModel> willFinishedEvent{};
        std::optional<WillStartEventModel> willStartedEvent{};
    };

    std::vector<GiftModel> gifts{};
    std::optional<MyPlayerModel> player{};        // none for a spectator
    std::optional<MyModeratorModel> moderator{};  // none unless the user moderates this game
    std::int32_t dayNumber = 0;
    std::int32_t viewerCount = 0;
    std::int32_t trustedViewerCount = 0;
    std::optional<EventModel> events{};  // none: the table resets instead of drawing a phase
    std::string hostAddress{};           // the voice server; filled by the REST form only
    std::string id{};                    // the game's id, also its voice room's name
    std::vector<PlayerModel> players{};  // in seat order
    std::vector<ModeratorModel> moderators{};
    std::optional<std::int32_t> port{};  // filled by the REST form only
    bool isAudioOn = false;              // true in a model made from a hub push
    std::optional<Domain::Enums::GameType> gameType{};  // set by the entering page, carried over by pushes
};

}  // namespace Mafia::Services::Game::Models
