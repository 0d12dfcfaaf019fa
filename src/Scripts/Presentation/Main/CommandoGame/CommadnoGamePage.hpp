#pragma once
// The Commando table page (page 900). A game enters by CommandoSetupType with a model a road
// fetched over REST, or by the hub's snapshots; every state goes to the seats, the header, the
// footer and the centre table, in this order, and a ShowingRole state from the hub tells the
// main hub the local voice id again. The local player's night notices go to the seats, the
// centre table and the footer (not stored). The game's end opens the result page, whose closing
// leaves the game.

#include "Scripts/Presentation/Main/CommandoGame/CommandoGamePageController.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Footer/CommandoFooter.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Header/CommandoHeader.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoPlayers.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Table/CommandoTable.hpp"
#include "Scripts/Presentation/Main/Game/Table/SeatedTablePage.hpp"
#include "Scripts/Presentation/Main/CommandoGame/ResultGamePagePanel/CommandoResultGamePagePanel.hpp"

namespace Mafia::Presentation::Main::CommandoGame {

class CommadnoGamePage
    : public Game::Table::SeatedTablePage<CommandoTableTraits, CommandoGamePageController, Table::CommandoTable,
                                          ResultGamePagePanel::CommandoResultGamePagePanel, Players::CommandoPlayers,
                                          Header::CommadnoHeader, Footer::CommandoFooter, /*kFooterBeforeTable=*/true> {
public:
    CommadnoGamePage() { type = Services::Enums::PageType::CommandoGame; }

    void CommandoSetupType(const std::shared_ptr<Model>& model) { SetupType(model); }
    void CommandoSetupType(const Wire& snapshot) { SetupState(snapshot); }
    void CommandoSetupType(const Night& model) { SetupNight(model); }
};

}  // namespace Mafia::Presentation::Main::CommandoGame
