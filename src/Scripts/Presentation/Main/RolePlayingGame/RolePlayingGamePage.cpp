/*
 * Joins the seats, header, footer, centre table and result panel into one page and connects them
 * to each other and to the hub. Parts hands the bound parts to the shared table page,
 * RegisterOnClick gives the parts their callbacks, and SetHubEvent adds the night action
 * subscription to those of the base. RemoveHubEvent takes that subscription down again. Each part
 * is a plain pointer filled by BindFields and is checked for null before use.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingGamePage.hpp"

#include "Scripts/Presentation/Main/Game/CoverTargetButton.hpp"
#include "Scripts/Presentation/Main/Game/Table/FooterSeatWiring.hpp"
#include "Scripts/Presentation/Main/Game/GiftPlayer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/RolePlayingFooter.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingHeader.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/Models/RolePlayingGameNightActionModel.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingTable.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayers.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGamePagePanel.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame {

RolePlayingGamePage::RolePlayingGamePage() { type = Services::Enums::PageType::RolePlayingGame; }

void RolePlayingGamePage::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_players", _players);
    binder.Bind("_header", _header);
    binder.Bind("_footer", _footer);
    binder.Bind("_table", _table);
    // Only the result panel is optional; without it ResultShown stays false and the game's end
    // opens nothing.
    binder.BindOptional("_rolePlayingResultGamePagePanel", _rolePlayingResultGamePagePanel);
}

bool RolePlayingGamePage::ResultShown() const {
    // Despite its name, setResulted is read here as a flag; the panel itself holds the state and
    // the page keeps no copy.
    return _rolePlayingResultGamePagePanel && _rolePlayingResultGamePagePanel->setResulted();
}

// The list is built anew on each call and leaves out unbound parts, so callers get no null
// entries.
std::vector<Game::Table::ITablePart<RolePlayingGamePage::Model>*> RolePlayingGamePage::Parts() {
    std::vector<Game::Table::ITablePart<Model>*> parts;
    if (_players) parts.push_back(_players);
    if (_header) parts.push_back(_header);
    if (_footer) parts.push_back(_footer);
    if (_table) parts.push_back(_table);
    return parts;
}

void RolePlayingGamePage::RegisterOnClick() {
    // Wired before the check on the seats below, so a page without seats still reacts to the end
    // of the game.
    if (_table)
        _table->onGameFinished = [this](const std::shared_ptr<Model>& model) {
            // The result page opens and asks for the finished game's history.
            if (!_rolePlayingResultGamePagePanel || !navigationService) return;
            navigationService->OpenPagePanel(*_rolePlayingResultGamePagePanel);
            _rolePlayingResultGamePagePanel->GetRolePlayingGameHistory(model);
        };
    if (!_players) return;
    // The player's own death ends a night prompt still open in the footer.
    _players->onOwnSeatDied = [this] {
        if (_footer) _footer->EndNightPrompt();
    };
    if (_footer)
        Game::Table::WireFooterToSeats(*_footer, *_players, [this]() -> Services::HubService::IGameHubService* {
            // The service is looked up at each call instead of being captured, so the wiring
            // follows the current controller and yields null while there is none.
            return _controller ? _controller->gameHubService().get() : nullptr;
        });
}

void RolePlayingGamePage::SetHubEvent() {
    GameTablePage::SetHubEvent();
    if (!_controller) return;
    // The subscription lives in _nightAction, and its callback captures this page, so it must not
    // outlive the page.
    _nightAction = _controller->gameHubService()->doingNightActionNotified.SubscribeScoped(
        [this](const Services::HubService::Models::RolePlayingGameNightEventSignalrActionModel& message) {
            // The message is converted once; the seats receive the shared model, while the table
            // and the footer read the same object by reference.
            auto model = std::make_shared<const Players::Models::RolePlayingGameNightActionModel>(
                Players::Models::ConverToRolePlayingGameModel(message));
            // The seats, then the centre table, then the footer; the header takes no part.
            if (_players) TakePart("a night message", [&] { _players->SetNightDataPlayers(model); });
            // Each part runs in a TakePart call of its own. The footer's test comes last, so
            // OwnSeatActs is asked after the seats have taken the message; with no seats bound the
            // footer gets it unconditionally.
            if (_table) TakePart("a night message", [&] { _table->SetNightData(*model); });
            // The footer asks only a seat that can act to choose.
            if (_footer && (!_players || _players->OwnSeatActs()))
                TakePart("a night message", [&] { _footer->SetNightData(*model); });
        });
}

void RolePlayingGamePage::RemoveHubEvent() {
    // Released before the base's subscriptions, the reverse of the order in SetHubEvent.
    _nightAction.Reset();
    GameTablePage::RemoveHubEvent();
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame
