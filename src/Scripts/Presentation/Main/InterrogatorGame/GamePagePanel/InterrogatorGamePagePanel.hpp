#pragma once
// The Interrogator table's panel: the back key's confirmed leave.

#include "Scripts/Presentation/Main/Game/Table/GameTablePagePanel.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorTableTraits.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame::GamePagePanel {

class InterrogatorGamePagePanel : public Game::Table::GameTablePagePanel<InterrogatorTableTraits> {};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::GamePagePanel
