#pragma once
// The RolePlaying result page, a panel of the table's page opened when the game finishes, and
// the profile's history panel of a past RolePlaying game: the shared result page with the
// serial killer's banner and the viewer's own role kept on the rows.

#include "Scripts/Presentation/Main/Game/Result/ResultGamePagePanel.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGamePageController.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGameScrollController.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel {

class RolePlayingResultGamePagePanel final : public Game::Result::ResultGamePagePanel<RolePlayingResultTraits> {
public:
    // Asks for the history of the finished game the table hands over.
    void GetRolePlayingGameHistory(const std::shared_ptr<Model>& model) { GetGameHistory(model); }
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel
