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
#include "Scripts/Services/Game/Models/DayPhaseModels.hpp"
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

    // The current phase; only the record that belongs to `type` is read. The mode's phases
    // are those of DayPhaseModels.
    struct EventModel : DayPhaseModels<WireEvent> {
        float remainingSeconds = 0;
        float totalSeconds = 0;
        HubService::Models::InterrogatorGameEventType type = HubService::Models::InterrogatorGameEventType::ShowingRole;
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
