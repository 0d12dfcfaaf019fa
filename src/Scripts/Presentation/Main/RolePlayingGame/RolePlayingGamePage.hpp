#pragma once
// The RolePlaying table page (page 980). A game enters by RolePlayingSetupType with a model a
// road fetched over REST, or by the hub's snapshots; every state goes to the seats, then the
// header, the footer and the centre table. A seat click sends Cover and then Target while the
// footer's cover and target toggles are on. The local player's night action messages go to the
// seats, the centre table and the footer, in this order (not stored). The game's end opens the
// result page, which asks for the finished game.

#include "Scripts/Presentation/Main/Game/Table/GameTablePage.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingGamePageController.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <memory>

namespace Mafia::Presentation::Main::RolePlayingGame {

namespace Players {
class RolePlayingPlayers;
}
namespace Header {
class RolePlayingHeader;
}
namespace Footer {
class RolePlayingFooter;
}
namespace Table {
class RolePlayingTable;
}
namespace ResultGamePagePanel {
class RolePlayingResultGamePagePanel;
}

class RolePlayingGamePage
    : public Game::Table::GameTablePage<RolePlayingTableTraits, RolePlayingGamePageController>,
      public engine::ui::IBindable {
public:
    RolePlayingGamePage();

    void BindFields(engine::ui::FieldBinder& binder) override;

    void RolePlayingSetupType(const std::shared_ptr<Model>& model) { SetupType(model); }
    void RolePlayingSetupType(const Wire& snapshot) { SetupType(snapshot); }

    Players::RolePlayingPlayers* players() const { return _players; }
    Header::RolePlayingHeader* header() const { return _header; }
    Footer::RolePlayingFooter* footer() const { return _footer; }
    Table::RolePlayingTable* table() const { return _table; }
    ResultGamePagePanel::RolePlayingResultGamePagePanel* resultGamePagePanel() const {
        return _rolePlayingResultGamePagePanel;
    }

protected:
    std::vector<Game::Table::ITablePart<Model>*> Parts() override;
    void RegisterOnClick() override;
    void SetHubEvent() override;
    void RemoveHubEvent() override;
    bool ResultShown() const override;

private:
    Players::RolePlayingPlayers* _players = nullptr;
    Header::RolePlayingHeader* _header = nullptr;
    Footer::RolePlayingFooter* _footer = nullptr;
    Table::RolePlayingTable* _table = nullptr;
    ResultGamePagePanel::RolePlayingResultGamePagePanel* _rolePlayingResultGamePagePanel = nullptr;
    engine::ScopedSubscription _nightAction;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame
