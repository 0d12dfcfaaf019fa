#pragma once
// The Interrogator table page (page 950). A game enters by InterrogatorSetupType with a model a
// road fetched over REST, or by the hub's snapshots; every state goes to the seats, the header,
// the centre table and the footer, in this order, and a ShowingRole state from the hub tells
// the main hub the local voice id again. The local player's night notices go to the seats, the
// centre table and the footer (not stored). The game's end opens the result page: the game's
// record as the history shows it, whose closing leaves the game.

#include "Scripts/Presentation/Main/Game/Table/GameTablePage.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorGamePageController.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>

namespace Mafia::Presentation::Main::MyProfilePage {
class InterrogatorResultGamePagePanel;
}

namespace Mafia::Presentation::Main::InterrogatorGame {

namespace Table {
class InterrogatorTable;
}

class InterrogatorGamePage : public Game::Table::GameTablePage<InterrogatorTableTraits, InterrogatorGamePageController>,
                             public engine::ui::IBindable {
public:
    InterrogatorGamePage();

    void BindFields(engine::ui::FieldBinder& binder) override;

    void InterrogatorSetupType(const std::shared_ptr<Model>& model) { SetupType(model); }
    void InterrogatorSetupType(const Wire& snapshot);
    void InterrogatorSetupType(const Players::Models::InterrogatorGameNightActionModel& model);

    Table::InterrogatorTable* table() const { return _table; }
    MyProfilePage::InterrogatorResultGamePagePanel* resultGamePagePanel() const { return _resultGamePagePanel; }

protected:
    std::vector<Game::Table::ITablePart<Model>*> Parts() override;
    void RegisterOnClick() override;
    void SetHubEvent() override;
    void RemoveHubEvent() override;
    bool ResultShown() const override;

private:
    Table::InterrogatorTable* _table = nullptr;
    MyProfilePage::InterrogatorResultGamePagePanel* _resultGamePagePanel = nullptr;
    engine::ScopedSubscription _nightAction;
    engine::ScopedSubscription _voiceId;
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame
