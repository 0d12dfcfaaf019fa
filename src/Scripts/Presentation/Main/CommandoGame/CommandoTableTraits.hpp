#pragma once
// What the shared table framework needs to know of the Commando mode.

#include "Scripts/Presentation/Main/CommandoGame/Players/Models/CommandoGameNightActionModel.hpp"
#include "Scripts/Presentation/Main/Game/Table/ModeTableTraits.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "Scripts/Services/HubService/Models/CommandoGameSignalrModel.hpp"

namespace Mafia::Presentation::Main::CommandoGame {

struct CommandoTableTraits
    : Game::Table::ModeTableTraits<
          Services::HubService::ICommandoGameHubService, Services::HubService::Models::CommandoGameSignalrModel,
          Services::Game::Models::CommandoGameModelService, Services::HubService::Models::CommandoGameEventType,
          Players::Models::HubNight, Players::Models::CommandoGameNightActionModel, 36,
          &Services::Game::IGameService::commandoData, &Services::Game::IGameService::set_commandoData,
          &Services::Game::IGameService::GetCommandoGame,
          &Services::Game::ConverToCommandoGameModel, &Players::Models::ConverToCommandoGameModel> {
    // The back key opens the leave box even while navigation is blocked.
    static constexpr bool kBackKeyHonoursBlocked = false;
};

}  // namespace Mafia::Presentation::Main::CommandoGame
