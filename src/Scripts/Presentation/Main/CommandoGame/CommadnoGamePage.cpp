/*
 * Joins the seats, header, footer and centre table into one page, fixing the order in which they
 * receive states and night notices and linking the footer to the seats. Each part is tested before
 * use, so a layout that leaves out the seats still works.
 */
#include "Scripts/Presentation/Main/CommandoGame/CommadnoGamePage.hpp"

#include "Scripts/Presentation/Main/Game/Table/FooterSeatWiring.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Footer/CommandoFooter.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Header/CommandoHeader.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoPlayers.hpp"

namespace Mafia::Presentation::Main::CommandoGame {

void CommadnoGamePage::BindFields(engine::ui::FieldBinder& binder) {
    ModeTablePage::BindFields(binder);
    binder.Bind("_footer", _footer);
    binder.Bind("_header", _header);
    binder.BindOptional("_players", _players);
}

std::vector<Game::Table::ITablePart<CommadnoGamePage::Model>*> CommadnoGamePage::Parts() {
    // The seats, the header, the footer and the centre table, in this order.
    std::vector<Game::Table::ITablePart<Model>*> parts;
    if (_players) parts.push_back(_players);
    if (_header) parts.push_back(_header);
    if (_footer) parts.push_back(_footer);
    if (_table) parts.push_back(_table);
    return parts;
}

void CommadnoGamePage::SetupNight(const Night& night) {
    // The seats come before the shared step and the footer after it; keep both calls around the
    // base call.
    if (_players) _players->SetNightDataPlayers(night);
    ModeTablePage::SetupNight(night);
    if (_footer) _footer->SetNightData(night);
}

void CommadnoGamePage::RegisterOnClick() {
    ModeTablePage::RegisterOnClick();
    if (_footer && _players)
        Game::Table::WireFooterToSeats(*_footer, *_players, [this]() -> Services::HubService::IGameHubService* {
            // Looked up when called, so a page without a controller yields null. The raw pointer
            // does not own the hub.
            return _controller ? _controller->gameHubService().get() : nullptr;
        });
}

}  // namespace Mafia::Presentation::Main::CommandoGame
