#include "Scripts/Presentation/Main/Game/Table/TableExit.hpp"

#include "Scripts/Services/HubService/IHubService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Network/INetworkService.hpp"
#include "Scripts/Services/Network/MafiaNetworkManager.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"

namespace Mafia::Presentation::Main::Game::Table {

TableExit::TableExit(std::shared_ptr<Services::Navigation::INavigationService> navigationService,
                     std::shared_ptr<Services::Network::INetworkService> networkService,
                     std::shared_ptr<Services::HubService::IHubService> gameHubService,
                     std::shared_ptr<Services::Startup::IStartupService> startupService,
                     std::shared_ptr<Services::HubService::IMainHubService> mainHubService)
    : _navigationService(std::move(navigationService)),
      _networkService(std::move(networkService)),
      _gameHubService(std::move(gameHubService)),
      _startupService(std::move(startupService)),
      _mainHubService(std::move(mainHubService)) {}

void TableExit::OpenHomePage() { _navigationService->OpenAsPrimary(Services::Enums::PageType::HomePage); }

void TableExit::SetNullCurrentGame() {
    if (auto data = _startupService ? _startupService->data() : nullptr) data->currentGameSetupType.reset();
}

void TableExit::StopNetworkClient() {
    if (auto* manager = _networkService ? _networkService->mafiaNetworkManager() : nullptr) manager->StopClient();
}

void TableExit::StopGameHub() {
    if (_gameHubService) _gameHubService->StopHub(nullptr);
}

void TableExit::NullVoiceConnectionNeeded() {
    if (_mainHubService) _mainHubService->RemoveVoiceConnectionNeededListeners();
}

void TableExit::CloseTable() {
    SetNullCurrentGame();
    OpenHomePage();
    StopNetworkClient();
    StopGameHub();
    NullVoiceConnectionNeeded();
}

}  // namespace Mafia::Presentation::Main::Game::Table
