#pragma once
// What the shared table framework needs to know of the RolePlaying mode.

#include "Scripts/Services/Game/GameSnapshotConversion.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"

#include <memory>

namespace Mafia::Presentation::Main::RolePlayingGame {

struct RolePlayingTableTraits {
    using HubService = Services::HubService::IRolePlayingGameHubService;
    using Wire = Services::HubService::Models::RolePlayingGameSignalrModel;
    using Model = Services::Game::Models::RolePlayingGameModelService;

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
