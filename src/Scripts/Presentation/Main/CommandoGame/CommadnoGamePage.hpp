#pragma once
// The Commando table page (page 900). A game enters by CommandoSetupType with a model a road
// fetched over REST, or by the hub's snapshots; every state goes to the seats, the header, the
// footer and the centre table, in this order, and a ShowingRole state from the hub tells the
// main hub the local voice id again. The local player's night notices go to the seats, the
// centre table and the footer (not stored). The game's end opens the result page: the game's
// record as the history shows it, whose closing leaves the game.

#include "Scripts/Presentation/Main/CommandoGame/CommandoGamePageController.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameTablePage.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>

namespace Mafia::Presentation::Main::MyProfilePage {
class CommandoResultGamePagePanel;
}

namespace Mafia::Presentation::Main::CommandoGame {

namespace Table {
class CommandoTable;
}

class CommadnoGamePage : public Game::Table::GameTablePage<CommandoTableTraits, CommandoGamePageController>,
                         public engine::ui::IBindable {
public:
    CommadnoGamePage();

    void BindFields(engine::ui::FieldBinder& binder) override;

    void CommandoSetupType(const std::shared_ptr<Model>& model) { SetupType(model); }
    void CommandoSetupType(const Wire& snapshot);
    void CommandoSetupType(const Players::Models::CommandoGameNightActionModel& model);

    Table::CommandoTable* table() const { return _table; }
    MyProfilePage::CommandoResultGamePagePanel* resultGamePagePanel() const { return _resultGamePagePanel; }

protected:
    std::vector<Game::Table::ITablePart<Model>*> Parts() override;
    void RegisterOnClick() override;
    void SetHubEvent() override;
    void RemoveHubEvent() override;
    bool ResultShown() const override;

private:
    Table::CommandoTable* _table = nullptr;
    MyProfilePage::CommandoResultGamePagePanel* _resultGamePagePanel = nullptr;
    engine::ScopedSubscription _nightAction;
    engine::ScopedSubscription _voiceId;
};

}  // namespace Mafia::Presentation::Main::CommandoGame
