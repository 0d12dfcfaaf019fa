#pragma once
// The Commando table page's controller: the shared table controller over the mode's hub,
// snapshot and model, with the mode's two conversions.

#include "Scripts/Presentation/Main/CommandoGame/CommandoTableTraits.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/Models/CommandoGameNightActionModel.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameTablePageController.hpp"

namespace Mafia::Presentation::Main::CommandoGame {

class CommandoGamePageController : public Game::Table::GameTablePageController<CommandoTableTraits> {
public:
    using GameTablePageController::GameTablePageController;

    std::shared_ptr<Model> ConverToCommandoGameModel(const Wire& snapshot) { return ConvertToGameModel(snapshot); }
    static Players::Models::CommandoGameNightActionModel ConverToCommandoGameModel(const Players::Models::HubNight& message) {
        return Players::Models::ConverToCommandoGameModel(message);
    }
};

}  // namespace Mafia::Presentation::Main::CommandoGame
