#pragma once
// The Commando table's panel: the back key's confirmed leave (also while navigation is blocked).

#include "Scripts/Presentation/Main/CommandoGame/CommandoTableTraits.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameTablePagePanel.hpp"

namespace Mafia::Presentation::Main::CommandoGame::GamePagePanel {

class CommandoGamePagePanel : public Game::Table::GameTablePagePanel<CommandoTableTraits> {};

}  // namespace Mafia::Presentation::Main::CommandoGame::GamePagePanel
