#pragma once
// How every game table ends, by the back key, by the result page or because the server removed
// the game: no game hub, no voice network client, no voice-server listener on the main hub, no
// current game in the start-up data, and the home page as the only page. The page controller and
// the leave panel of each table run these same steps.

#include <memory>

namespace Mafia::Services::Navigation {
class INavigationService;
}
namespace Mafia::Services::Network {
class IVoiceSessionService;
}
namespace Mafia::Services::HubService {
class IHubService;
class IMainHubService;
}
namespace Mafia::Services::Startup {
class IStartupService;
}

namespace Mafia::Presentation::Main::Game::Table {

class TableExit {
public:
    TableExit(std::shared_ptr<Services::Navigation::INavigationService> navigationService,
              std::shared_ptr<Services::Network::IVoiceSessionService> voiceSessionService,
              std::shared_ptr<Services::HubService::IHubService> gameHubService,
              std::shared_ptr<Services::Startup::IStartupService> startupService,
              std::shared_ptr<Services::HubService::IMainHubService> mainHubService);

    void OpenHomePage();
    void SetNullCurrentGame();
    void StopNetworkClient();
    void StopGameHub();
    void NullVoiceConnectionNeeded();
    // The five steps, in the order the removed-game box runs them.
    void CloseTable();

private:
    std::shared_ptr<Services::Navigation::INavigationService> _navigationService;
    std::shared_ptr<Services::Network::IVoiceSessionService> _voiceSessionService;
    std::shared_ptr<Services::HubService::IHubService> _gameHubService;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
    std::shared_ptr<Services::HubService::IMainHubService> _mainHubService;
};

}  // namespace Mafia::Presentation::Main::Game::Table
