/*
 * Ties the shared table templates to the Interrogator mode at compile time, through one empty
 * struct whose base takes the mode's types and functions as template arguments.
 */
#pragma once
// What the shared table framework needs to know of the Interrogator mode.

#include "Scripts/Presentation/Main/InterrogatorGame/Players/Models/InterrogatorGameNightActionModel.hpp"
#include "Scripts/Presentation/Main/Game/Table/ModeTableTraits.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorGameSignalrModel.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame {

// Arguments are matched by position, so their order must follow ModeTableTraits. The member
// pointers give shared code this mode's stored game and its fetch, and the last two its
// conversions.
struct InterrogatorTableTraits
    : Game::Table::ModeTableTraits<
          Services::HubService::IInterrogatorGameHubService, Services::HubService::Models::InterrogatorGameSignalrModel,
          Services::Game::Models::InterrogatorGameModelService, Services::HubService::Models::InterrogatorGameEventType,
          Players::Models::HubNight, Players::Models::InterrogatorGameNightActionModel, 42,
          &Services::Game::IGameService::interrogatorData, &Services::Game::IGameService::set_interrogatorData,
          &Services::Game::IGameService::GetInterrogatorGame,
          &Services::Game::ConvertToInterrogatorGameModel, &Players::Models::ConverToInterrogatorGameModel> {};

}  // namespace Mafia::Presentation::Main::InterrogatorGame
