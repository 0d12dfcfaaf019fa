#pragma once
// The Interrogator table page's controller: the shared table controller over the mode's hub,
// snapshot and model, with the mode's two conversions.

#include "Scripts/Presentation/Main/Game/Table/GameTablePageController.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorTableTraits.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/Models/InterrogatorGameNightActionModel.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame {

class InterrogatorGamePageController : public Game::Table::GameTablePageController<InterrogatorTableTraits> {
public:
    using GameTablePageController::GameTablePageController;

    std::shared_ptr<Model> ConvertToInterrogatorGameModel(const Wire& snapshot) { return ConvertToGameModel(snapshot); }
    static Players::Models::InterrogatorGameNightActionModel ConverToInterrogatorGameModel(
        const Services::HubService::Models::InterrogatorGameNightEventSignalrActionModel& message) {
        return Players::Models::ConverToInterrogatorGameModel(message);
    }
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame
