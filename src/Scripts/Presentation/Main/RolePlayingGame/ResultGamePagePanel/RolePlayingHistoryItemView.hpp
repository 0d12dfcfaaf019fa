#pragma once
// A row of the RolePlaying result: the shared result row with the mode's three looks (citizen,
// mafia, independent).

#include "Scripts/Presentation/Main/Game/Result/ResultRowView.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGamePlayerModel.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel {

class RolePlayingHistoryItemView final : public Game::Result::ResultRowViewOf<RolePlayingResultTraits> {};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel
