#pragma once
// What the shared table framework needs to know of the RolePlaying mode.

#include "Scripts/Services/Game/GameSnapshotConversion.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/HubService/Models/RolePlayingGameEventType.hpp"

#include <memory>

namespace Mafia::Presentation::Main::RolePlayingGame {

struct RolePlayingTableTraits {
    using HubService = Services::HubService::IRolePlayingGameHubService;
    using Wire = Services::HubService::Models::RolePlayingGameSignalrModel;
    using Model = Services::Game::Models::RolePlayingGameModelService;
    using EventType = Services::HubService::Models::RolePlayingGameEventType;

    // The phases the table draws: 0 to 52 but 37 and 38, numbers the server does not send. The
    // one test every part asks; a part that meets another phase does its common steps only.
    static constexpr bool KnownPhase(EventType type) {
        const auto t = static_cast<int>(type);
        return t >= 0 && t <= 52 && t != 37 && t != 38;
    }
    // The phases the shared parts act on.
    static constexpr EventType kShowingRole = EventType::ShowingRole;
    static constexpr EventType kPauseStarted = EventType::GamePauseStarted;
    static constexpr EventType kPauseFinished = EventType::GamePauseFinished;
    static constexpr EventType kGameFinished = EventType::GameFinished;

    static std::shared_ptr<Model> Held(Services::Game::IGameService& gameService) {
        return gameService.rolePlayingData();
    }
    static void Store(Services::Game::IGameService& gameService, std::shared_ptr<Model> model) {
        gameService.set_rolePlayingData(std::move(model));
    }
    // The game's state over REST, for a table entering its game again.
    static engine::Job Fetch(Services::Game::IGameService& gameService,
                             Services::Game::IGameService::Callback<std::shared_ptr<Model>> callback) {
        return gameService.GetRolePlayingGame(std::move(callback));
    }
    static std::shared_ptr<Model> Convert(const Wire& snapshot, const Services::Game::SnapshotConversionForm& form,
                                          const Model* held) {
        return Services::Game::ConvertToRolePlayingGameModel(snapshot, form, held);
    }
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame
