/*
 * Turns menu actions and hub events into calls on the injected services. A connected main hub
 * leads to the hub of the running game or, when there is none, to the group hub; once a game hub
 * connects, the page calls back here and the hand-over takes the player in. Server requests share
 * one shape: RunStep sends the request and a decide handler acts on success, treats some result
 * codes apart and otherwise offers a retry that calls the same method again. Losses of the group
 * hub are counted and answered with growing pauses. Waiting callbacks hold the controller weakly,
 * so a shared_ptr must own it before they are made.
 */
#include "Scripts/Presentation/Main/HomePage/MainMenu/MainMenuController.hpp"

#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Domain/Enums/GameType.hpp"
#include "Scripts/Presentation/Main/Dialogs/ChangeDisplayNameDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/DisplayNameChange.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameModes.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameHandOver.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/LiveGamesPage.hpp"
#include "Scripts/Presentation/Main/RankGamePage/RankedGameSelectorDialogBox.hpp"
#include "Scripts/Presentation/ServiceRunners/DisconnectedBox.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "Scripts/Services/HubService/IGroupHubService.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Network/IVoiceSessionService.hpp"
#include "Scripts/Services/Permissions/IAndroidPermissionService.hpp"
#include "Scripts/Services/Platform/IPlatformService.hpp"
#include "Scripts/Services/RankedGames/IRankedGamesService.hpp"
#include "Scripts/Services/SceneExecutor/ISceneExecutorService.hpp"
#include "Scripts/Services/Shops/IShopService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"
#include "engine/Engine.hpp"
#include "engine/Job.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Mafia::Presentation::Main::HomePage {

using Domain::Enums::ApiResultCode;
using ServiceRunners::AsyncTaskPriority;
using Services::Enums::PageType;

namespace {

}  // namespace

// Stores the services and starts nothing: weak_from_this() is still empty inside a constructor, so
// a guarded action made here would do nothing. The parameters stand in the order of the Inject
// list in the header, so a service added or moved must change in both places.
MainMenuController::MainMenuController(
    std::shared_ptr<Services::Account::IAccountService> accountService,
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
    std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> sceneExecutor)
    : _accountService(std::move(accountService)),
      _mainHubService(std::move(mainHubService)),
      _serviceRunner(std::move(serviceRunner)),
      _startupService(std::move(startupService)),
      _commandoGameHubService(std::move(commandoGameHubService)),
      _interrogatorGameHubService(std::move(interrogatorGameHubService)),
      _rolePlayingGameHubService(std::move(rolePlayingGameHubService)),
      _gameService(std::move(gameService)),
      _voiceChatService(std::move(voiceChatService)),
      _voiceSessionService(std::move(voiceSessionService)),
      _messageBoxService(std::move(messageBoxService)),
      _applicationService(std::move(applicationService)),
      _groupHubService(std::move(groupHubService)),
      _navigationService(std::move(navigationService)),
      _dialogBoxService(std::move(dialogBoxService)),
      _rankedGamesService(std::move(rankedGamesService)),
      _shopService(std::move(shopService)),
      _permissionService(std::move(permissionService)),
      _platformService(std::move(platformService)),
      _handOver(std::move(handOver)),
      _sceneExecutor(std::move(sceneExecutor)) {}

// Every subscription is a guard that ends with the controller; none walks the scene.
MainMenuController::~MainMenuController() = default;

// Wraps an action so that it can be handed to a box, a timer or a service that may outlive the
// controller. The action receives the controller as a parameter instead of capturing this; the
// lock keeps the object alive while the action runs, and once the controller is gone the call does
// nothing.
MainMenuController::Action MainMenuController::Guarded(std::function<void(MainMenuController&)> action) {
    return [weak = weak_from_this(), action = std::move(action)] {
        if (auto self = weak.lock()) action(*self);
    };
}

// Null when there is no startup service or when it holds no data yet, so callers test the result
// before reading it.
std::shared_ptr<Services::Startup::Models::GetGameDataServiceOutput> MainMenuController::startUpData() const {
    return _startupService ? _startupService->data() : nullptr;
}
std::shared_ptr<Services::Startup::Models::AccountDetailsServiceOutput> MainMenuController::GetAccountData() const {
    return _accountService ? _accountService->data() : nullptr;
}
// The settings hang off the startup data, so this is null until that data is there.
std::shared_ptr<Services::Startup::Models::SettingsServiceOutput> MainMenuController::GetSettingData() const {
    const auto data = startUpData();
    return data ? data->settings : nullptr;
}

// ---- hubs

void MainMenuController::StartMainHub() { _mainHubService->StartHub(nullptr); }
void MainMenuController::StartCommandoGameHub() { _commandoGameHubService->StartHub(nullptr); }
void MainMenuController::StartInterrogatorGameHub() { _interrogatorGameHubService->StartHub(nullptr); }
void MainMenuController::StartRolePlayingGameHub() { _rolePlayingGameHubService->StartHub(nullptr); }
// Looks the mode up in the mode table and lets its entry pick one of the three game hubs. A setup
// type without an entry, or an entry that gives no hub, starts nothing and reports nothing.
void MainMenuController::StartGameHub(Domain::Enums::SetupType setupType) {
    const auto* mode = Game::Table::FindGameMode(setupType);
    auto hub = mode ? mode->hub({_rolePlayingGameHubService, _interrogatorGameHubService, _commandoGameHubService}) : nullptr;
    if (hub) hub->StartHub(nullptr);
}
void MainMenuController::StartGroupGameHub() { _groupHubService->StartHub(nullptr); }
// The page calls this when the main hub raises its disconnect event; the game hubs are left as
// they are, unlike in StopHubsInOrder.
void MainMenuController::StopMainHub() { _mainHubService->StopHub(nullptr); }

void MainMenuController::StopHubsInOrder() {
    // Each stop runs once the one before has ended; a hub without a connection ends at once.
    auto commando = _commandoGameHubService;
    auto interrogator = _interrogatorGameHubService;
    auto rolePlaying = _rolePlayingGameHubService;
    // The callbacks own the hubs through shared pointers and do not touch this. The chain is
    // started while the page is being destroyed, so a later stop may run after the controller has
    // gone. The order is main, Commando, Interrogator, RolePlaying.
    _mainHubService->StopHub([commando, interrogator, rolePlaying] {
        commando->StopHub([interrogator, rolePlaying] { interrogator->StopHub([rolePlaying] { rolePlaying->StopHub(nullptr); }); });
    });
}

// Either source is enough: a limited-time offer in the shop data, or the offer flag in the startup
// data. The flag counts only on the platform it belongs to, so with the flag set and an empty
// offer list the answer still depends on the platform. Missing shop or startup data counts as no
// offer.
bool MainMenuController::HasOffers() {
    const auto shop = _shopService ? _shopService->shopData() : nullptr;
    if (shop && !shop->limitedTimeOffers.empty()) return true;
    const auto data = startUpData();
    return data && data->isCafeBazaarOfferActive && _platformService &&
           _platformService->GetPlatformType() == Services::Platform::Platform::CafeBazaar;
}

void MainMenuController::OnMainHubConnected() {
    const auto data = startUpData();
    if (!data) return;
    // A running game comes before the group: its hub is started and the method returns, so the
    // group hub is not started from here while the startup data names a game.
    if (data->currentGameSetupType) {
        StartGameHub(*data->currentGameSetupType);
        return;
    }
    const auto account = GetAccountData();
    if (account && account->hasGroup()) StartGroupGameHub();
}

// Game time in seconds, the clock by which the group hub's connections and losses are measured; 0
// without a service runner.
double MainMenuController::Now() const { return _serviceRunner ? _serviceRunner->engine().time().time : 0.0; }

void MainMenuController::KeepGroupHub() {
    // An active failure subscription means the listeners are in place, so a repeated call changes
    // nothing.
    if (_groupHubFailed.active() || !_groupHubService) return;
    _groupHubFailed = _groupHubService->onFailedPurposefully().SubscribeScoped([this] { GroupHubLost(); });
    // The moment of the connection is what GroupHubLost later compares with, so both listeners are
    // needed for the count to work.
    _groupHubConnected = _groupHubService->onConnected().SubscribeScoped([this] { _groupHubConnectedAt = Now(); });
}

// Decides between a delayed restart and the restart box. A loss means nothing when the network was
// ended on purpose or the account has no group, so such a loss is not counted.
void MainMenuController::GroupHubLost() {
    const auto account = GetAccountData();
    if (_networkStopped || !account || !account->hasGroup()) return;
    auto& log = _serviceRunner->engine().log();
    // With the hub connected at 80 s, a loss at 100 s comes after 20 s, below kSteadyGroupHub
    // (30), and adds one to the count. A loss at 115 s comes after 35 s, so the connection passed
    // as steady and the count starts again at 1.
    _groupHubLosses = Now() - _groupHubConnectedAt < kSteadyGroupHub ? _groupHubLosses + 1 : 1;
    if (_groupHubLosses > kMaxGroupHubLosses) {
        log.Error("The group hub was lost again; the restart box is shown");
        // The count is cleared so that a later loss starts a new row instead of showing the box at
        // once. No restart is scheduled on this path.
        _groupHubLosses = 0;
        ShowYouAreDissconectedMessageBox();
        return;
    }
    float pause = kFirstGroupHubPause;
    // The first loss skips the loop and waits 1 s, the second doubles once to 2 s, the third twice
    // to 4 s. A fourth loss in a row has already left above with the box, as kMaxGroupHubLosses is
    // 3. The min after the loop keeps the cap if the constants are changed to values that doubling
    // would overshoot.
    for (int i = 1; i < _groupHubLosses && pause < kMaxGroupHubPause; ++i) pause *= 2;
    pause = std::min(pause, kMaxGroupHubPause);
    log.Error("The group hub was lost; it is started again in " + std::to_string(pause) + " s");
    if (!_sceneExecutor) return;
    // The lambda keeps the number this restart was given. Another loss, or StopNetwork, raises the
    // member, so an older pause finds a different number when it ends and does nothing. With two
    // pauses numbered 1 and 2 under way, only number 2 may start the hub.
    _sceneExecutor->DelayedRun(Guarded([restart = ++_groupHubRestart](MainMenuController& c) {
                                   // The account is read again because the player may have left
                                   // the group during the pause.
                                   const auto account = c.GetAccountData();
                                   if (restart != c._groupHubRestart || c._networkStopped || !account || !account->hasGroup())
                                       return;
                                   c.StartGroupGameHub();
                               }),
                               pause);
}

// ---- the game road

// The mode's hub has connected: the game the player is still in is entered through the one
// hand-over (the snapshot stamped Friendly, a game the server no longer knows forgotten, the
// seated player's night action asked for again once in the room).
void MainMenuController::EnterGame(Domain::Enums::SetupType setupType) {
    _handOver->EnterConnected(setupType, Domain::Enums::GameType::Friendly,
                              {.forgetGameWhenNotFound = true, .askNightAction = true});
}
// The page calls these three from the onConnected event of the matching hub; they rely on that
// connection being up.
void MainMenuController::EnterCommandoGame() { EnterGame(Domain::Enums::SetupType::Commando); }
void MainMenuController::EnterInterrogatorGame() { EnterGame(Domain::Enums::SetupType::Interrogator); }
void MainMenuController::EnterRolePlayingGame() { EnterGame(Domain::Enums::SetupType::RolePlaying); }

// Called by the page when the main hub has failed. The flag keeps later group hub losses from
// being answered, and the raised number cancels a restart whose pause is still running. Nothing in
// this class clears the flag again.
void MainMenuController::StopNetwork() {
    _networkStopped = true;
    ++_groupHubRestart;
    _handOver->End();
    if (_voiceSessionService) _voiceSessionService->Reset();
}

void MainMenuController::ShowYouAreDissconectedMessageBox() {
    ServiceRunners::ShowDisconnectedBox(*_messageBoxService, _applicationService);
}

void MainMenuController::ShowShareTextCopied() {
    if (_messageBoxService) _messageBoxService->Simple(ShareTextCopiedText, "", "باشه", nullptr, false);
}

// ---- join as moderator

void MainMenuController::JoinAsModerator(const std::string& gameId, Action onDone) {
    using Response = Services::Infrastructure::ServiceResponse<>;
    // The id and the follow-up action are copied into the handler because the caller's string may
    // be gone when the response arrives.
    auto decide = [weak = weak_from_this(), gameId, onDone](const Response& response) {
        auto self = weak.lock();
        if (!self) return;
        if (response.isSucceeded) {
            // Runs the caller's next step, which for the page is starting the hub of the game just
            // joined. An empty action is allowed.
            if (onDone) onDone();
        } else if (response.resultCode == ApiResultCode::NotFound) {
            // A game that does not exist will not appear by asking again, so this ends with an
            // error box and no retry.
            self->_messageBoxService->Error(GameNotFoundText, ErrorCaption, nullptr);
        } else {
            // The retry goes through the whole method with the same id and action, so a second
            // failure is handled in the same way as the first.
            self->_serviceRunner->PrompRetryOrCancell(
                response, self->Guarded([gameId, onDone](MainMenuController& c) { c.JoinAsModerator(gameId, onDone); }));
        }
    };
    // The request holds the service by its own shared pointer, so sending it does not depend on
    // the controller still being there.
    ServiceRunners::RunStep<Response>(
        _serviceRunner, "JoinAsModerator", false,
        [service = _rankedGamesService, gameId](auto callback) { return service->JoinAsModerator(gameId, callback); },
        std::move(decide));
}

// ---- microphone gate, ranked and live games

void MainMenuController::ShowPermissionAccessMessage(Action onGranted) {
    // With the permission already given the action runs at once, before this call returns, and no
    // box is shown.
    if (_permissionService->PermissionGranted(MicrophonePermission)) {
        if (onGranted) onGranted();
        return;
    }
    // Kept in a member because it must survive the explanation box, the system's request and any
    // number of denials with a retry. A later call with another action replaces it, so one waiting
    // action exists at a time.
    _onMicrophonePermissionGranted = std::move(onGranted);
    _messageBoxService->Simple(MicrophoneText, MicrophoneCaption, MicrophoneButton,
                               Guarded([](MainMenuController& c) { c.GetMicrophonePermission(); }), false);
}

void MainMenuController::GetMicrophonePermission() {
    _permissionService->ForceGrantPermission(
        MicrophonePermission, Guarded([](MainMenuController& c) {
            if (c._onMicrophonePermissionGranted) c._onMicrophonePermissionGranted();
        }),
        [weak = weak_from_this()](const std::string& permission) {
            // The denial callback takes the permission's name, which an action from Guarded cannot
            // receive, so the weak lock is written out here.
            if (auto self = weak.lock()) self->OnPermissionDenied(permission);
        });
}

void MainMenuController::OnPermissionDenied(const std::string&) {
    // Retry goes back to GetMicrophonePermission and not to ShowPermissionAccessMessage, so the
    // stored action stays and still runs if the player grants the permission this time.
    _messageBoxService->RetryOrCancell(MicrophoneDeniedText, Guarded([](MainMenuController& c) { c.GetMicrophonePermission(); }),
                                       ErrorCaption);
}

void MainMenuController::GetSetups() {
    using Response = Services::Infrastructure::ServiceResponse<std::vector<Services::RankedGames::Models::RankedGameSetupServiceOutput>>;
    auto decide = [weak = weak_from_this()](const Response& response) {
        auto self = weak.lock();
        if (!self) return;
        if (response.isSucceeded) {
            auto* dialog = self->_dialogBoxService->Get<RankGamePage::RankedGameSelectorDialogBox>("RankedGameSelectorDialogBox");
            // Without the dialog in the scene the setups have nowhere to be shown and the answer
            // is dropped.
            if (!dialog) return;
            // A success without output becomes an empty list; the dialog gets its setups before it
            // is shown.
            dialog->SetSetups(response.output.value_or(std::vector<Services::RankedGames::Models::RankedGameSetupServiceOutput>{}));
            dialog->Show();
        } else if (response.resultCode == ApiResultCode::TheUserAlreadyIsInGame) {
            // The player counts as being in a game already, so another request for setups is not
            // offered; the application restarts instead.
            self->_applicationService->Restart();
        } else {
            self->_serviceRunner->PrompRetryOrCancell(response, self->Guarded([](MainMenuController& c) { c.GetSetups(); }));
        }
    };
    ServiceRunners::RunStep<Response>(
        _serviceRunner, "GetSetups", false, [service = _rankedGamesService](auto callback) { return service->GetSetups(callback); },
        std::move(decide));
}

void MainMenuController::GetLiveGames() {
    using Response = Services::Infrastructure::ServiceResponse<std::vector<Services::Game::Models::LiveGameServiceOutput>>;
    auto decide = [weak = weak_from_this()](const Response& response) {
        auto self = weak.lock();
        if (!self) return;
        if (response.isSucceeded) {
            try {
                // The list is set before the page opens, so the page has its games when it
                // appears. If the page found there is of another type the cast gives null, the
                // list is skipped and the page is still opened.
                if (auto* page = dynamic_cast<LiveGamesPage::LiveGamesPage*>(&self->_navigationService->Get(PageType::LiveGames)))
                    page->set_liveGames(response.output.value_or(std::vector<Services::Game::Models::LiveGameServiceOutput>{}));
                self->_navigationService->Open(PageType::LiveGames);
            } catch (const std::out_of_range&) {
                // An absent page is logged and the player stays on the menu; the exception must
                // not leave the response handler.
                self->_serviceRunner->engine().log().Error("The page LiveGames is not in the scene");
            }
        } else {
            self->_serviceRunner->PrompRetryOrCancell(response, self->Guarded([](MainMenuController& c) { c.GetLiveGames(); }));
        }
    };
    ServiceRunners::RunStep<Response>(
        _serviceRunner, "GetLiveGames", false, [service = _gameService](auto callback) { return service->GetLiveGames(callback); },
        std::move(decide));
}

// ---- renaming

void MainMenuController::ShowChangeDisplayNameDialogBox() { Rename().ShowChangeDisplayNameDialogBox(); }

void MainMenuController::ChangeDisplayName(const std::string& displayName) { Rename().ChangeDisplayName(displayName); }

// Made on first use and then kept, so showing the dialog and sending the new name work on the same
// object.
Dialogs::DisplayNameChange& MainMenuController::Rename() {
    if (!_rename)
        _rename = std::make_shared<Dialogs::DisplayNameChange>(_accountService, _startupService, _dialogBoxService, _serviceRunner);
    return *_rename;
}

// ---- counters

void MainMenuController::BindInboxesCounterEvent(std::function<void(std::int32_t)> action) {
    // The action is stored even when there is no account yet, but nothing is subscribed then; the
    // caller has to bind again once the account data is there. SetValues of the page does so on
    // its next run.
    _newInboxMessageCountChanged = std::move(action);
    auto account = GetAccountData();
    if (!account) return;
    // The token holds one subscription, so binding again replaces the earlier one and a change is
    // reported once. The event carries two numbers, of which the second is passed on as the new
    // count.
    _inboxCountToken = account->newInboxMessageCountChanged.SubscribeScoped([this](std::int32_t, std::int32_t value) {
        if (_newInboxMessageCountChanged) _newInboxMessageCountChanged(value);
    });
}

void MainMenuController::BindAchievementPointCount(std::function<void(std::int32_t)> action) {
    _achievementCountChanged = std::move(action);
    auto account = GetAccountData();
    if (!account) return;
    // Works like the inbox binding, except that this event carries a single number.
    _achievementCountToken = account->onUnclaimedAchivementCountChanged.SubscribeScoped([this](std::int32_t value) {
        if (_achievementCountChanged) _achievementCountChanged(value);
    });
}

}  // namespace Mafia::Presentation::Main::HomePage
