#pragma once
// The Interrogator table page (page 950). A game enters by InterrogatorSetupType with a model a
// road fetched over REST, or by the hub's snapshots; every state goes to the seats, the header,
// the centre table and the footer, in this order, and a ShowingRole state from the hub tells
// the main hub the local voice id again. The local player's night notices go to the seats, the
// centre table and the footer (not stored). The game's end opens the result page, whose closing
// leaves the game.

#include "Scripts/Presentation/Main/Game/Table/SeatedTablePage.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorGamePageController.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Footer/InterrogatorFooter.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Header/InterrogatorHeader.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorPlayers.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Table/InterrogatorTable.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/ResultGamePagePanel/InterrogatorResultGamePagePanel.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame {

class InterrogatorGamePage
    : public Game::Table::SeatedTablePage<InterrogatorTableTraits, InterrogatorGamePageController, Table::InterrogatorTable,
                                          ResultGamePagePanel::InterrogatorResultGamePagePanel, Players::InterrogatorPlayers,
                                          Header::InterrogatorHeader, Footer::InterrogatorFooter, /*kFooterBeforeTable=*/false> {
public:
    InterrogatorGamePage() { type = Services::Enums::PageType::InterrogatorGame; }

    void InterrogatorSetupType(const std::shared_ptr<Model>& model) { SetupType(model); }
    void InterrogatorSetupType(const Wire& snapshot) { SetupState(snapshot); }
    void InterrogatorSetupType(const Night& model) { SetupNight(model); }
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame
