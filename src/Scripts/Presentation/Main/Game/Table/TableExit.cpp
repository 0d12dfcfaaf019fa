/*
 * Takes the player out of a table and back to the home page. CloseTable runs the whole exit, and
 * each of its steps is also a method that can be called alone. The voice, hub and startup steps do
 * nothing when their service is null, while the navigation service must be present.
 */
#include "Scripts/Presentation/Main/Game/Table/TableExit.hpp"

#include "Scripts/Services/HubService/IHubService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Network/IVoiceSessionService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"

namespace Mafia::Presentation::Main::Game::Table {

TableExit::TableExit(std::shared_ptr<Services::Navigation::INavigationService> navigationService,
                     std::shared_ptr<Services::Network::IVoiceSessionService> voiceSessionService,
                     std::shared_ptr<Services::HubService::IHubService> gameHubService,
                     std::shared_ptr<Services::Startup::IStartupService> startupService,
                     std::shared_ptr<Services::HubService::IMainHubService> mainHubService)
    : _navigationService(std::move(navigationService)),
      _voiceSessionService(std::move(voiceSessionService)),
      _gameHubService(std::move(gameHubService)),
      _startupService(std::move(startupService)),
      _mainHubService(std::move(mainHubService)) {}

void TableExit::OpenHomePage() { _navigationService->OpenAsPrimary(Services::Enums::PageType::HomePage); }

void TableExit::SetNullCurrentGame() {
    // Both a null startup service and null data end here quietly, as there is then no game mark to
    // clear.
    if (auto data = _startupService ? _startupService->data() : nullptr) data->currentGameSetupType.reset();
}

void TableExit::StopNetworkClient() {
    // The connection and its listeners go: a hand-over's listener never answers a later game.
    if (_voiceSessionService) _voiceSessionService->Stop();
}

void TableExit::StopGameHub() {
    if (_gameHubService) _gameHubService->StopHub(nullptr);
}

void TableExit::NullVoiceConnectionNeeded() {
    if (_mainHubService) _mainHubService->RemoveVoiceConnectionNeededListeners();
}

void TableExit::CloseTable() {
    // The mark goes first, so whatever runs while the home page opens already finds no current
    // game. The voice session, the game hub and the voice listeners are dealt with only once
    // OpenHomePage has returned.
    SetNullCurrentGame();
    OpenHomePage();
    StopNetworkClient();
    StopGameHub();
    NullVoiceConnectionNeeded();
}

}  // namespace Mafia::Presentation::Main::Game::Table
