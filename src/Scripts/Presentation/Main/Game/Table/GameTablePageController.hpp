#pragma once
// The controller of a game table's page, the same for the three modes: the push conversion of
// the hub's snapshots (stored as the game service's current model of the mode), the
// removed-game box and the exit steps. A mode gives its traits:
//
//   struct Traits {
//       using HubService = ...;   // the mode's game hub service interface
//       using Wire = ...;         // the hub's snapshot record
//       using Model = ...;        // the game-state model
//       static std::shared_ptr<Model> Held(Services::Game::IGameService&);
//       static void Store(Services::Game::IGameService&, std::shared_ptr<Model>);
//       static std::shared_ptr<Model> Convert(const Wire&, const Services::Game::SnapshotConversionForm&, const Model*);
//       static engine::Job Fetch(Services::Game::IGameService&, Callback<std::shared_ptr<Model>>);  // over REST
//   };

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableExit.hpp"
#include "Scripts/Presentation/ServiceRunners/DisconnectedBox.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Game/GameSnapshotConversion.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Network/IVoiceSessionService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"
#include "engine/Container.hpp"

#include <memory>
#include <string>

namespace Mafia::Presentation::Main::Game::Table {

inline constexpr const char* kRemovedGameCaption = "اتمام بازی";
inline constexpr const char* kRemovedGameButton = "باشه";

template <class TTraits>
class GameTablePageController : public Core::MVC::Controller {
public:
    using HubService = typename TTraits::HubService;
    using Wire = typename TTraits::Wire;
    using Model = typename TTraits::Model;
    using Inject = engine::Inject<Services::Navigation::INavigationService, Services::Network::IVoiceSessionService,
                                  HubService, Services::Startup::IStartupService,
                                  Services::VoiceChat::IVoiceChatService, Services::HubService::IMainHubService,
                                  Services::Dialogs::IMessageBoxService, Services::Game::IGameService,
                                  Services::Application::IApplicationService>;

    GameTablePageController(std::shared_ptr<Services::Navigation::INavigationService> navigationService,
                            std::shared_ptr<Services::Network::IVoiceSessionService> voiceSessionService,
                            std::shared_ptr<HubService> gameHubService,
                            std::shared_ptr<Services::Startup::IStartupService> startupService,
                            std::shared_ptr<Services::VoiceChat::IVoiceChatService> voiceChatService,
                            std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
                            std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                            std::shared_ptr<Services::Game::IGameService> gameService,
                            std::shared_ptr<Services::Application::IApplicationService> applicationService)
        : _navigationService(std::move(navigationService)),
          _voiceSessionService(std::move(voiceSessionService)),
          _gameHubService(std::move(gameHubService)),
          _startupService(std::move(startupService)),
          _voiceChatService(std::move(voiceChatService)),
          _mainHubService(std::move(mainHubService)),
          _messageBoxService(std::move(messageBoxService)),
          _gameService(std::move(gameService)),
          _applicationService(std::move(applicationService)),
          _exit(_navigationService, _voiceSessionService, _gameHubService, _startupService, _mainHubService) {}

    const std::shared_ptr<HubService>& gameHubService() const { return _gameHubService; }
    const std::shared_ptr<Services::HubService::IMainHubService>& mainHubService() const { return _mainHubService; }
    const std::shared_ptr<Services::Navigation::INavigationService>& navigationService() const {
        return _navigationService;
    }
    const std::shared_ptr<Services::VoiceChat::IVoiceChatService>& voiceChatService() const {
        return _voiceChatService;
    }
    const std::shared_ptr<Services::Game::IGameService>& gameService() const { return _gameService; }

    // A pushed snapshot as a new model: audio on, no voice endpoint, the game type of the model
    // held before (of the same game). The model becomes the held one before it is returned.
    std::shared_ptr<Model> ConvertToGameModel(const Wire& snapshot) {
        auto held = TTraits::Held(*_gameService);
        auto model = TTraits::Convert(snapshot, Services::Game::SnapshotConversionForm::Push(), held.get());
        TTraits::Store(*_gameService, model);
        return model;
    }

    // The server's text under "اتمام بازی" with one button; with setOnClick the button also
    // closes the table.
    void ShowRemovedGameDialogBox(const std::string& message, bool setOnClick) {
        std::function<void()> onClick;
        if (setOnClick) onClick = [exit = _exit] () mutable { exit.CloseTable(); };
        _messageBoxService->Simple(message, kRemovedGameCaption, kRemovedGameButton, std::move(onClick), false);
    }

    // The box the main hub's loss shows too: its button restarts, and the start-up road
    // brings the player back into the running game.
    void ShowDisconnectedBox() {
        ServiceRunners::ShowDisconnectedBox(*_messageBoxService, _applicationService);
    }
    // After the state was fetched again: a player asks for the night's choices, as on entry.
    void AfterReentry(const Model& model) {
        if (model.player) _gameHubService->GetNightAction();
    }

    void OpenHomePage() { _exit.OpenHomePage(); }
    void SetNullCurrentGame() { _exit.SetNullCurrentGame(); }
    void StopNetworkClient() { _exit.StopNetworkClient(); }
    void StopGameHub() { _exit.StopGameHub(); }
    void NullVoiceConnectionNeeded() { _exit.NullVoiceConnectionNeeded(); }

private:
    std::shared_ptr<Services::Navigation::INavigationService> _navigationService;
    std::shared_ptr<Services::Network::IVoiceSessionService> _voiceSessionService;
    std::shared_ptr<HubService> _gameHubService;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
    std::shared_ptr<Services::VoiceChat::IVoiceChatService> _voiceChatService;
    std::shared_ptr<Services::HubService::IMainHubService> _mainHubService;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<Services::Game::IGameService> _gameService;
    std::shared_ptr<Services::Application::IApplicationService> _applicationService;
    TableExit _exit;
};

}  // namespace Mafia::Presentation::Main::Game::Table
