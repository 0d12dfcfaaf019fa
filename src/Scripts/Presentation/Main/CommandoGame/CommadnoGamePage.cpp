#include "Scripts/Presentation/Main/CommandoGame/CommadnoGamePage.hpp"

#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoPlayers.hpp"

namespace Mafia::Presentation::Main::CommandoGame {

void CommadnoGamePage::BindFields(engine::ui::FieldBinder& binder) {
    ModeTablePage::BindFields(binder);
    binder.BindOptional("_players", _players);
}

std::vector<Game::Table::ITablePart<CommadnoGamePage::Model>*> CommadnoGamePage::Parts() {
    // The seats, then the centre table.
    std::vector<Game::Table::ITablePart<Model>*> parts;
    if (_players) parts.push_back(_players);
    if (_table) parts.push_back(_table);
    return parts;
}

void CommadnoGamePage::SetupNight(const Night& night) {
    if (_players) _players->SetNightDataPlayers(night);
    ModeTablePage::SetupNight(night);
}

}  // namespace Mafia::Presentation::Main::CommandoGame
