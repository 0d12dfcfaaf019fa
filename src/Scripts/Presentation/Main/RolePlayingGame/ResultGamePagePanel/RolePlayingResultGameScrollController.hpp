#pragma once
// The RolePlaying result's list of rows, made from "Table/RolePlayingHistoryItemView".

#include "Scripts/Presentation/Main/Game/Result/ResultGameScrollController.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingHistoryItemView.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel {

class RolePlayingResultGameScrollController final : public Game::Result::ResultGameScrollController<RolePlayingResultTraits> {};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel
