#pragma once
// The RolePlaying result page's controller: the shared one over the RolePlaying hub, history
// and score details.

#include "Scripts/Presentation/Main/Game/Result/ResultGamePageController.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGamePlayerModel.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel {

using RolePlayingResultGamePageController = Game::Result::ResultGamePageController<RolePlayingResultTraits>;

}  // namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel
