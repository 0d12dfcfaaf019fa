#pragma once
// The RolePlaying table page's controller: the shared table controller over the mode's hub,
// snapshot and model.

#include "Scripts/Presentation/Main/Game/Table/GameTablePageController.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingTableTraits.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame {

class RolePlayingGamePageController : public Game::Table::GameTablePageController<RolePlayingTableTraits> {
public:
    using GameTablePageController::GameTablePageController;

    std::shared_ptr<Model> ConvertToRolePlayingGameModel(const Wire& snapshot) { return ConvertToGameModel(snapshot); }
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame
