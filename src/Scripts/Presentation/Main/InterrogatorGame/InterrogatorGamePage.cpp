/*
 * Connects the Interrogator page to its seats, header and footer and passes updates on to them.
 * BindFields has to run first, because the other methods skip a part whose pointer is still null.
 * States follow the order of Parts, while night notices and click wiring wrap the base page's own
 * handling.
 */
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorGamePage.hpp"

#include "Scripts/Presentation/Main/Game/Table/FooterSeatWiring.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Footer/InterrogatorFooter.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Header/InterrogatorHeader.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorPlayers.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame {

void InterrogatorGamePage::BindFields(engine::ui::FieldBinder& binder) {
    ModeTablePage::BindFields(binder);
    binder.Bind("_footer", _footer);
    binder.Bind("_header", _header);
    // Bound as optional, so a layout may leave the seats out.
    binder.BindOptional("_players", _players);
}

std::vector<Game::Table::ITablePart<InterrogatorGamePage::Model>*> InterrogatorGamePage::Parts() {
    // The seats, the header, the centre table and the footer, in this order.
    std::vector<Game::Table::ITablePart<Model>*> parts;
    if (_players) parts.push_back(_players);
    if (_header) parts.push_back(_header);
    if (_table) parts.push_back(_table);
    if (_footer) parts.push_back(_footer);
    return parts;
}

void InterrogatorGamePage::SetupNight(const Night& night) {
    // The seats go before the base call and the footer after it, which keeps the night in the same
    // order as a state.
    if (_players) _players->SetNightDataPlayers(night);
    ModeTablePage::SetupNight(night);
    if (_footer) _footer->SetNightData(night);
}

void InterrogatorGamePage::RegisterOnClick() {
    ModeTablePage::RegisterOnClick();
    if (_footer && _players)
        Game::Table::WireFooterToSeats(*_footer, *_players, [this]() -> Services::HubService::IGameHubService* {
            // Asked for at each call, so a controller that appears after the wiring is still
            // found.
            return _controller ? _controller->gameHubService().get() : nullptr;
        });
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame
