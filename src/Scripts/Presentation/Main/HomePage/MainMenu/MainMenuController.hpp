#pragma once
// The main menu's services: the main hub and the hub of the game the player is still in, the
// game road from a connected game hub into its table (snapshot over REST, voice client, voice
// room, table page), joining a game as moderator, renaming, the microphone gate and the boxes
// of a lost connection.
//
// Made by the container for its panel and held by a shared pointer: actions kept by boxes,
// tasks, hubs and the voice session refer to it weakly and do nothing once it is gone.
//
// The game road is the one hand-over into a table (GameHandOver), whose listeners belong to the
// road: they go when it ends (the table opened, the network stopped, the controller gone).

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/Services/Enums/PageType.hpp"
#include "Scripts/Services/Game/Models/CommandoGameModelService.hpp"
#include "Scripts/Services/Game/Models/InterrogatorGameModelService.hpp"
#include "Scripts/Services/Game/Models/RolePlayingGameModelService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "Scripts/Services/Startup/Models/GetGameDataServiceOutput.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"
#include "engine/Ref.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::HubService {
class IMainHubService;
class ICommandoGameHubService;
class IInterrogatorGameHubService;
class IRolePlayingGameHubService;
class IGroupHubService;
class IHubService;
}  // namespace Mafia::Services::HubService
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Services::Startup {
class IStartupService;
}
namespace Mafia::Services::Game {
class IGameService;
}
namespace Mafia::Services::VoiceChat {
class IVoiceChatService;
}
namespace Mafia::Services::Network {
class IVoiceSessionService;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
class DialogBoxService;
}  // namespace Mafia::Services::Dialogs
namespace Mafia::Services::Application {
class IApplicationService;
}
namespace Mafia::Services::Navigation {
class INavigationService;
}
namespace Mafia::Services::RankedGames {
class IRankedGamesService;
}
namespace Mafia::Services::Shops {
class IShopService;
}
namespace Mafia::Services::Permissions {
class IAndroidPermissionService;
}
namespace Mafia::Services::Platform {
class IPlatformService;
}
namespace Mafia::Services::SceneExecutor {
class ISceneExecutorService;
}

namespace Mafia::Presentation::Main::Dialogs {
class DisplayNameChange;
}
namespace Mafia::Presentation::Main::Game::Table {
class GameHandOver;
}

namespace Mafia::Presentation::Main::HomePage {

class MainMenuController : public Core::MVC::Controller, public std::enable_shared_from_this<MainMenuController> {
public:
    using Action = std::function<void()>;
    using CommandoModel = std::shared_ptr<Services::Game::Models::CommandoGameModelService>;
    using InterrogatorModel = std::shared_ptr<Services::Game::Models::InterrogatorGameModelService>;
    using RolePlayingModel = std::shared_ptr<Services::Game::Models::RolePlayingGameModelService>;

    static constexpr const char* ErrorCaption = "خطا ";
    static constexpr const char* GameNotFoundText = "بازی مورد نظر یافت نشد";
    static constexpr const char* MicrophonePermission = "android.permission.RECORD_AUDIO";
    static constexpr const char* MicrophoneText =
        "برای انجام بازی مافیا، نیاز است که به بازی اجازه دسترسی به میکروفن را بدهید، زیرا بازی به ارتباط صوتی وابسته است.";
    static constexpr const char* ShareTextCopiedText = "متن اشتراک کپی شد";
    static constexpr const char* MicrophoneCaption = "دسترسی میکروفن";
    static constexpr const char* MicrophoneButton = "باشه";
    static constexpr const char* MicrophoneDeniedText =
        "برای بازی مافیا باید حتما دسترسی میکروفون دستگاه را داده باشید. از آنجایی که دسترسی را لغو کرده اید، باید از "
        "تنظیمات موبایل خود وارد بخش برنامه ها شده و دسترسی میکروفون را به مافیا بدهید.";

    using Inject = engine::Inject<
        Services::Account::IAccountService, Services::HubService::IMainHubService, ServiceRunners::ServiceRunner,
        Services::Startup::IStartupService, Services::HubService::ICommandoGameHubService,
        Services::HubService::IInterrogatorGameHubService, Services::HubService::IRolePlayingGameHubService,
        Services::Game::IGameService, Services::VoiceChat::IVoiceChatService, Services::Network::IVoiceSessionService,
        Services::Dialogs::IMessageBoxService, Services::Application::IApplicationService,
        Services::HubService::IGroupHubService, Services::Navigation::INavigationService,
        Services::Dialogs::DialogBoxService, Services::RankedGames::IRankedGamesService, Services::Shops::IShopService,
        Services::Permissions::IAndroidPermissionService, Services::Platform::IPlatformService,
        Game::Table::GameHandOver, Services::SceneExecutor::ISceneExecutorService>;

    MainMenuController(std::shared_ptr<Services::Account::IAccountService> accountService,
                       std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
                       std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                       std::shared_ptr<Services::Startup::IStartupService> startupService,
                       std::shared_ptr<Services::HubService::ICommandoGameHubService> commandoGameHubService,
                       std::shared_ptr<Services::HubService::IInterrogatorGameHubService> interrogatorGameHubService,
                       std::shared_ptr<Services::HubService::IRolePlayingGameHubService> rolePlayingGameHubService,
                       std::shared_ptr<Services::Game::IGameService> gameService,
                       std::shared_ptr<Services::VoiceChat::IVoiceChatService> voiceChatService,
                       std::shared_ptr<Services::Network::IVoiceSessionService> voiceSessionService,
                       std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                       std::shared_ptr<Services::Application::IApplicationService> applicationService,
                       std::shared_ptr<Services::HubService::IGroupHubService> groupHubService,
                       std::shared_ptr<Services::Navigation::INavigationService> navigationService,
                       std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                       std::shared_ptr<Services::RankedGames::IRankedGamesService> rankedGamesService,
                       std::shared_ptr<Services::Shops::IShopService> shopService,
                       std::shared_ptr<Services::Permissions::IAndroidPermissionService> permissionService,
                       std::shared_ptr<Services::Platform::IPlatformService> platformService,
                       std::shared_ptr<Game::Table::GameHandOver> handOver,
                       std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> sceneExecutor);
    ~MainMenuController() override;

    // The group hub lost (not stopped) while the player is in a group is started again after a
    // pause (kFirstGroupHubPause seconds of game time, doubled by each loss in a row up to
    // kMaxGroupHubPause); the group chat fetches what it missed once the hub is back. A loss
    // within kSteadyGroupHub seconds of the connection before counts in a row; after
    // kMaxGroupHubLosses in a row the player is told (the restart box the main hub's loss shows).
    static constexpr float kFirstGroupHubPause = 1.0f;
    static constexpr float kMaxGroupHubPause = 8.0f;
    static constexpr double kSteadyGroupHub = 30.0;
    static constexpr int kMaxGroupHubLosses = 3;
    // Listens to the group hub for the controller's life (once).
    void KeepGroupHub();

    // The road of a mode whose hub has connected: fetch, voice client, room, table page.
    void EnterCommandoGame();
    void EnterInterrogatorGame();
    void EnterRolePlayingGame();

    void JoinAsModerator(const std::string& gameId, Action onDone);

    void StartMainHub();
    void StartCommandoGameHub();
    void StartInterrogatorGameHub();
    void StartRolePlayingGameHub();
    // The game hub of that mode (none for a value that is no mode).
    void StartGameHub(Domain::Enums::SetupType setupType);
    void StartGroupGameHub();
    void StopMainHub();
    // The teardown: each hub stopped after the one before.
    void StopHubsInOrder();

    // The main hub's connection: the offers button's state, then the running game's hub (or
    // the group hub).
    void OnMainHubConnected();
    bool HasOffers();

    void ShowPermissionAccessMessage(Action onGranted);
    void GetMicrophonePermission();
    void OnPermissionDenied(const std::string& permission);
    void GetSetups();
    void GetLiveGames();

    // The rename dialog with the free renames left and the price of a paid rename.
    void ShowChangeDisplayNameDialogBox();
    // Hides the dialog and sends the rename; once the server took it the account has the new
    // name and either one free rename less (never below zero) or the price fewer coins.
    void ChangeDisplayName(const std::string& displayName);
    Dialogs::DisplayNameChange& Rename();

    void ShowYouAreDissconectedMessageBox();
    // The share text went to the clipboard (no share sheet here): a box says so.
    void ShowShareTextCopied();
    // The game road ended and the voice client stopped.
    void StopNetwork();

    std::shared_ptr<Services::Startup::Models::AccountDetailsServiceOutput> GetAccountData() const;
    std::shared_ptr<Services::Startup::Models::SettingsServiceOutput> GetSettingData() const;
    std::shared_ptr<Services::Startup::Models::GetGameDataServiceOutput> startUpData() const;

    void BindInboxesCounterEvent(std::function<void(std::int32_t)> action);
    void BindAchievementPointCount(std::function<void(std::int32_t)> action);

    Services::HubService::IMainHubService& mainHub() { return *_mainHubService; }
    Services::HubService::ICommandoGameHubService& commandoHub() { return *_commandoGameHubService; }
    Services::HubService::IInterrogatorGameHubService& interrogatorHub() { return *_interrogatorGameHubService; }
    Services::HubService::IRolePlayingGameHubService& rolePlayingHub() { return *_rolePlayingGameHubService; }
    std::shared_ptr<Services::Shops::IShopService> shopService() const { return _shopService; }

private:
    void EnterGame(Domain::Enums::SetupType setupType);
    void GroupHubLost();
    double Now() const;
    Action Guarded(std::function<void(MainMenuController&)> action);

    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::HubService::IMainHubService> _mainHubService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
    std::shared_ptr<Services::HubService::ICommandoGameHubService> _commandoGameHubService;
    std::shared_ptr<Services::HubService::IInterrogatorGameHubService> _interrogatorGameHubService;
    std::shared_ptr<Services::HubService::IRolePlayingGameHubService> _rolePlayingGameHubService;
    std::shared_ptr<Services::Game::IGameService> _gameService;
    std::shared_ptr<Services::VoiceChat::IVoiceChatService> _voiceChatService;
    std::shared_ptr<Services::Network::IVoiceSessionService> _voiceSessionService;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<Services::Application::IApplicationService> _applicationService;
    std::shared_ptr<Services::HubService::IGroupHubService> _groupHubService;
    std::shared_ptr<Services::Navigation::INavigationService> _navigationService;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogBoxService;
    std::shared_ptr<Services::RankedGames::IRankedGamesService> _rankedGamesService;
    std::shared_ptr<Services::Shops::IShopService> _shopService;
    std::shared_ptr<Services::Permissions::IAndroidPermissionService> _permissionService;
    std::shared_ptr<Services::Platform::IPlatformService> _platformService;
    std::shared_ptr<Game::Table::GameHandOver> _handOver;
    std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> _sceneExecutor;

    Action _onMicrophonePermissionGranted;
    std::shared_ptr<Dialogs::DisplayNameChange> _rename;
    std::function<void(std::int32_t)> _newInboxMessageCountChanged;
    engine::ScopedSubscription _inboxCountToken;
    std::function<void(std::int32_t)> _achievementCountChanged;
    engine::ScopedSubscription _achievementCountToken;
    engine::ScopedSubscription _groupHubFailed;
    engine::ScopedSubscription _groupHubConnected;
    int _groupHubLosses = 0;           // in a row
    double _groupHubConnectedAt = 0;   // game time of its last connection
    std::uint64_t _groupHubRestart = 0;  // counts restarts asked for: a pause of an older one does nothing
    bool _networkStopped = false;      // the main hub's loss ended the network: nothing is started again
};

}  // namespace Mafia::Presentation::Main::HomePage
