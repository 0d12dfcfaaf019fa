/*
 * Loads the player's past games into a list and opens the matching result panel when a row is
 * tapped. Awake finds the list and routes its taps to GetGameHistory; OnOpen starts the request
 * whose reply fills the list. The tab itself keeps no copy of the games. A tap passes the row's
 * setup type to Panel, which searches the surrounding page, and the panel found then loads the
 * full record by game id.
 */
#include "Scripts/Presentation/Main/MyProfilePage/GameHistoriesTab.hpp"

#include "Scripts/Presentation/Main/CommandoGame/ResultGamePagePanel/CommandoResultGamePagePanel.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/ResultGamePagePanel/InterrogatorResultGamePagePanel.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGamePagePanel.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"

namespace Mafia::Presentation::Main::MyProfilePage {

void GameHistoriesTab::InjectDependencies(engine::DiContainer& container) {
    container.Call(*this, &GameHistoriesTab::Inject);
}

void GameHistoriesTab::Inject(std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                              std::shared_ptr<Services::Game::IGameService> gameService,
                              std::shared_ptr<Services::Navigation::INavigationService> navigationService) {
    _serviceRunner = std::move(serviceRunner);
    _gameService = std::move(gameService);
    _navigationService = std::move(navigationService);
}

void GameHistoriesTab::Awake() {
    _scroll = gameObject().GetComponentInChildren<GameHistoriesScrollController>(true);
    if (_scroll) _scroll->onClick = [this](const Row& row) { GetGameHistory(row); };
}

void GameHistoriesTab::OnOpen() { GetGameHistories(); }

void GameHistoriesTab::GetGameHistories() {
    using Response = Services::Infrastructure::ServiceResponse<std::vector<Row>>;
    // Without a runner or game service no request starts and the list stays as it is.
    if (!_serviceRunner || !_gameService) return;
    // The reply or a retry can arrive after the tab is gone, so the callbacks hold a reference
    // they check instead of a bare this.
    const auto self = engine::MakeRef(*this);
    ServiceRunners::RunCall<Response>(
        _serviceRunner, nullptr, {.tag = "GetGameHistories", .prompt = ServiceRunners::RetryPrompt::RetryOrCancell},
        [service = _gameService](auto callback) { return service->GetGameHistories(callback); },
        [self](const Response& response) {
            // A reply without output clears the list, and the callback still returns true. Fetch
            // in HistoryResultGamePagePanel.cpp returns false in that case.
            if (auto* tab = self.Get(); tab && tab->_scroll) tab->_scroll->SetData(response.output.value_or(std::vector<Row>{}));
            return true;
        },
        [self] {
            if (auto* tab = self.Get()) tab->GetGameHistories();
        });
}

Game::Result::ResultGamePagePanelBase* GameHistoriesTab::Panel(Domain::Enums::SetupType setupType) const {
    // The panels belong to the page that holds this tab.
    const engine::GameObject* root = &gameObject();
    while (root->parent() && !root->GetComponent<Services::Navigation::Page>()) root = root->parent();
    switch (setupType) {
        case Domain::Enums::SetupType::Interrogator: return root->GetComponentInChildren<InterrogatorGame::ResultGamePagePanel::InterrogatorResultGamePagePanel>(true);
        case Domain::Enums::SetupType::Commando: return root->GetComponentInChildren<CommandoGame::ResultGamePagePanel::CommandoResultGamePagePanel>(true);
        case Domain::Enums::SetupType::RolePlaying: return root->GetComponentInChildren<RolePlayingGame::ResultGamePagePanel::RolePlayingResultGamePagePanel>(true);
    }
    // A setup type with no panel of its own ends here, and GetGameHistory logs it.
    return nullptr;
}

void GameHistoriesTab::GetGameHistory(const Row& row) {
    auto* panel = Panel(row.setupType);
    // Both are checked before anything opens, so a failed lookup leaves the profile as it was.
    if (!panel || !_navigationService) {
        engine().log().Error("No result panel for the game " + row.gameId);
        return;
    }
    // Opened before the request starts, so the reply is written into a panel that has already been
    // opened.
    _navigationService->OpenPagePanel(*panel);
    panel->GetGameHistory(row.gameId);
}

}  // namespace Mafia::Presentation::Main::MyProfilePage
