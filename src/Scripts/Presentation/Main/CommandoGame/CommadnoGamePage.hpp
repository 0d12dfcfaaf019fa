#pragma once
// The Commando table page (page 900). A game enters by CommandoSetupType with a model a road
// fetched over REST, or by the hub's snapshots; every state goes to the seats, the header, the
// footer and the centre table, in this order, and a ShowingRole state from the hub tells the
// main hub the local voice id again. The local player's night notices go to the seats, the
// centre table and the footer (not stored). The game's end opens the result page: the game's
// record as the history shows it, whose closing leaves the game.

#include "Scripts/Presentation/Main/CommandoGame/CommandoGamePageController.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Table/CommandoTable.hpp"
#include "Scripts/Presentation/Main/Game/Table/ModeTablePage.hpp"
#include "Scripts/Presentation/Main/MyProfilePage/HistoryResultGamePagePanel.hpp"

namespace Mafia::Presentation::Main::CommandoGame {

namespace Footer {
class CommandoFooter;
}
namespace Header {
class CommadnoHeader;
}
namespace Players {
class CommandoPlayers;
}

class CommadnoGamePage
    : public Game::Table::ModeTablePage<CommandoTableTraits, CommandoGamePageController, Table::CommandoTable,
                                        MyProfilePage::CommandoResultGamePagePanel> {
public:
    CommadnoGamePage() { type = Services::Enums::PageType::CommandoGame; }

    void CommandoSetupType(const std::shared_ptr<Model>& model) { SetupType(model); }
    void CommandoSetupType(const Wire& snapshot) { SetupState(snapshot); }
    void CommandoSetupType(const Night& model) { SetupNight(model); }

    void BindFields(engine::ui::FieldBinder& binder) override;
    Footer::CommandoFooter* footer() const { return _footer; }
    Header::CommadnoHeader* header() const { return _header; }
    Players::CommandoPlayers* players() const { return _players; }

    // The seats, then the centre table, then the footer.
    void SetupNight(const Night& night) override;

protected:
    std::vector<Game::Table::ITablePart<Model>*> Parts() override;
    void RegisterOnClick() override;

private:
    Footer::CommandoFooter* _footer = nullptr;
    Header::CommadnoHeader* _header = nullptr;
    Players::CommandoPlayers* _players = nullptr;
};

}  // namespace Mafia::Presentation::Main::CommandoGame
