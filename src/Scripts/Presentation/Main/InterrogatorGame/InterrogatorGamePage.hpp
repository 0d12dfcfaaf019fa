#pragma once
// The Interrogator table page (page 950). A game enters by InterrogatorSetupType with a model a
// road fetched over REST, or by the hub's snapshots; every state goes to the seats, the header,
// the centre table and the footer, in this order, and a ShowingRole state from the hub tells
// the main hub the local voice id again. The local player's night notices go to the seats, the
// centre table and the footer (not stored). The game's end opens the result page: the game's
// record as the history shows it, whose closing leaves the game.

#include "Scripts/Presentation/Main/Game/Table/ModeTablePage.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorGamePageController.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Table/InterrogatorTable.hpp"
#include "Scripts/Presentation/Main/MyProfilePage/HistoryResultGamePagePanel.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame {

namespace Footer {
class InterrogatorFooter;
}
namespace Header {
class InterrogatorHeader;
}
namespace Players {
class InterrogatorPlayers;
}

class InterrogatorGamePage
    : public Game::Table::ModeTablePage<InterrogatorTableTraits, InterrogatorGamePageController, Table::InterrogatorTable,
                                        MyProfilePage::InterrogatorResultGamePagePanel> {
public:
    InterrogatorGamePage() { type = Services::Enums::PageType::InterrogatorGame; }

    void BindFields(engine::ui::FieldBinder& binder) override;

    void InterrogatorSetupType(const std::shared_ptr<Model>& model) { SetupType(model); }
    void InterrogatorSetupType(const Wire& snapshot) { SetupState(snapshot); }
    void InterrogatorSetupType(const Night& model) { SetupNight(model); }

    Footer::InterrogatorFooter* footer() const { return _footer; }
    Header::InterrogatorHeader* header() const { return _header; }
    Players::InterrogatorPlayers* players() const { return _players; }

    // The seats, then the centre table, then the footer.
    void SetupNight(const Night& night) override;

protected:
    std::vector<Game::Table::ITablePart<Model>*> Parts() override;
    void RegisterOnClick() override;

private:
    Footer::InterrogatorFooter* _footer = nullptr;
    Header::InterrogatorHeader* _header = nullptr;
    Players::InterrogatorPlayers* _players = nullptr;
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame
