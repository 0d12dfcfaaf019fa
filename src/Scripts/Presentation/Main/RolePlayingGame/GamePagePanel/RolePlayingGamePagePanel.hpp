#pragma once
// The RolePlaying table's panel: the back key's confirmed leave.

#include "Scripts/Presentation/Main/Game/Table/GameTablePagePanel.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingTableTraits.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::GamePagePanel {

class RolePlayingGamePagePanel : public Game::Table::GameTablePagePanel<RolePlayingTableTraits> {};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::GamePagePanel
