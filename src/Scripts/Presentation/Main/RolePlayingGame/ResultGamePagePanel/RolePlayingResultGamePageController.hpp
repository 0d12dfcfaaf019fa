#pragma once
// The result page's controller: the finished game's history, the leave (a success or a game the
// server no longer knows goes on with the close; a failure offers retry or cancel, and cancel
// closes all the same), the account data refreshed afterwards, the post-game voice (the local
// player unmuted only while the microphone is held; speaking and the moderators' voice flags
// forwarded to the page), the moderator's can-speak toggle, and the score-details and report
// dialogs of a row.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableExit.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGamePlayerModel.hpp"
#include "Scripts/Services/HubService/Models/UserVoiceDataSignalrModel.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Dialogs {
class DialogBoxService;
}
namespace Mafia::Services::Game {
class IGameService;
}
namespace Mafia::Services::HubService {
class IMainHubService;
class IRolePlayingGameHubService;
}  // namespace Mafia::Services::HubService
namespace Mafia::Services::Navigation {
class INavigationService;
}
namespace Mafia::Services::Network {
class IVoiceSessionService;
}
namespace Mafia::Services::Startup {
class IStartupService;
}

namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel {

class RolePlayingResultGamePageController : public Core::MVC::Controller,
                                            public std::enable_shared_from_this<RolePlayingResultGamePageController> {
public:
    using Row = RolePlayingResultGamePlayerModel;
    using VoiceData = std::vector<Services::HubService::Models::UserVoiceDataSignalrModel>;
    using VoicePlayer = Services::VoiceChat::VoicePlayer;

    using Inject = engine::Inject<Services::HubService::IMainHubService, Services::Game::IGameService,
                                  ServiceRunners::ServiceRunner, Services::Navigation::INavigationService,
                                  Services::Network::IVoiceSessionService, Services::HubService::IRolePlayingGameHubService,
                                  Services::VoiceChat::IVoiceChatService, Services::Startup::IStartupService,
                                  Services::Account::IAccountService, Services::Dialogs::DialogBoxService>;
    RolePlayingResultGamePageController(
        std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
        std::shared_ptr<Services::Game::IGameService> gameService,
        std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
        std::shared_ptr<Services::Navigation::INavigationService> navigationService,
        std::shared_ptr<Services::Network::IVoiceSessionService> voiceSessionService,
        std::shared_ptr<Services::HubService::IRolePlayingGameHubService> rolePlayingGameHubService,
        std::shared_ptr<Services::VoiceChat::IVoiceChatService> voiceChatService,
        std::shared_ptr<Services::Startup::IStartupService> startupService,
        std::shared_ptr<Services::Account::IAccountService> accountService,
        std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService);
    ~RolePlayingResultGamePageController() override;

    // The history of the game; a failure offers retry (the same id) or cancel.
    void GetRolePlayingGameHistory(const std::string& id, std::function<void(const RolePlayingHistory&)> continuation);
    void Leave(std::function<void()> continuation);
    void GetGameData();

    void ActiveVoice();
    void DectiveVoice();
    // Every voice player unmuted, then the local one muted.
    void UnMuteAll();
    void SetEventVoice();
    void SetNullEventVoice();

    void ShowScoreDetailsDialogBox(const Row& row);
    void ShowReportDialogBox(const Row& row);
    // Moderators only: asks the server to open or close that player's microphone.
    void SetCanSpeak(const Row& row);
    bool AmIModerator() const;
    std::int64_t MyUserId() const;

    void SetNullCurrentGame() { _exit.SetNullCurrentGame(); }
    void OpenHomePage() { _exit.OpenHomePage(); }
    void StopNetworkClient() { _exit.StopNetworkClient(); }
    void StopGameHub() { _exit.StopGameHub(); }
    void NullVoiceConnectionNeeded() { _exit.NullVoiceConnectionNeeded(); }

    const std::shared_ptr<Services::HubService::IMainHubService>& mainHubService() const { return _mainHubService; }
    const std::shared_ptr<Services::VoiceChat::IVoiceChatService>& voiceChatService() const { return _voiceChatService; }

    std::function<void(const VoicePlayer&)> onPlayerStartedSpeaking;
    std::function<void(const VoicePlayer&)> onPlayerStoppedSpeaking;
    std::function<void(const VoiceData&)> onUsersVoiceDataReceived;

private:
    std::shared_ptr<Services::HubService::IMainHubService> _mainHubService;
    std::shared_ptr<Services::Game::IGameService> _gameService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Navigation::INavigationService> _navigationService;
    std::shared_ptr<Services::Network::IVoiceSessionService> _voiceSessionService;
    std::shared_ptr<Services::HubService::IRolePlayingGameHubService> _rolePlayingGameHubService;
    std::shared_ptr<Services::VoiceChat::IVoiceChatService> _voiceChatService;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogBoxService;
    Game::Table::TableExit _exit;
    engine::ScopedSubscription _startedSpeaking;
    engine::ScopedSubscription _stoppedSpeaking;
    engine::ScopedSubscription _voiceDataReceived;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel
