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

namespace Footer {
class InterrogatorFooter;
}
namespace Header {
class InterrogatorHeader;
}
namespace Table {
class InterrogatorTable;
}
namespace Players {
class InterrogatorPlayers;
}

class InterrogatorGamePage : public Game::Table::GameTablePage<InterrogatorTableTraits, InterrogatorGamePageController>,
                             public engine::ui::IBindable {
public:
    InterrogatorGamePage();

    void BindFields(engine::ui::FieldBinder& binder) override;

    void InterrogatorSetupType(const std::shared_ptr<Model>& model) { SetupType(model); }
    void InterrogatorSetupType(const Wire& snapshot);
    void InterrogatorSetupType(const Players::Models::InterrogatorGameNightActionModel& model);
    // At ShowingRole only: the main hub is told the local voice player's name.
    void ActiveVoice(Services::HubService::Models::InterrogatorGameEventType type);

    Table::InterrogatorTable* table() const { return _table; }
    Footer::InterrogatorFooter* footer() const { return _footer; }
    Header::InterrogatorHeader* header() const { return _header; }
    Players::InterrogatorPlayers* players() const { return _players; }
    MyProfilePage::InterrogatorResultGamePagePanel* resultGamePagePanel() const { return _resultGamePagePanel; }

protected:
    std::vector<Game::Table::ITablePart<Model>*> Parts() override;
    void RegisterOnClick() override;
    void SetHubEvent() override;
    void RemoveHubEvent() override;
    bool ResultShown() const override;

private:
    void AnnounceVoice(const Wire& snapshot);

    Table::InterrogatorTable* _table = nullptr;
    Footer::InterrogatorFooter* _footer = nullptr;
    Header::InterrogatorHeader* _header = nullptr;
    Players::InterrogatorPlayers* _players = nullptr;
    MyProfilePage::InterrogatorResultGamePagePanel* _resultGamePagePanel = nullptr;
    engine::ScopedSubscription _nightAction;
    engine::ScopedSubscription _voiceId;
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame
