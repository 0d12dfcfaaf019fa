#include "Scripts/Presentation/Main/HomePage/MainMenu/MainMenuController.hpp"

#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Domain/Enums/GameType.hpp"
#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Main/Dialogs/ChangeDisplayNameDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/DisplayNameChange.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameModes.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableEntry.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/LiveGamesPage.hpp"
#include "Scripts/Presentation/Main/RankGamePage/RankedGameSelectorDialogBox.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingGamePage.hpp"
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
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorGamePage.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Network/IVoiceSessionService.hpp"
#include "Scripts/Services/Permissions/IAndroidPermissionService.hpp"
#include "Scripts/Services/Platform/IPlatformService.hpp"
#include "Scripts/Services/RankedGames/IRankedGamesService.hpp"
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

// The voice server's host, which one mode's snapshot keeps as optional.
const std::string& HostText(const std::string& host) { return host; }
std::string HostText(const std::optional<std::string>& host) { return host.value_or(""); }

}  // namespace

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
    std::shared_ptr<Services::Platform::IPlatformService> platformService)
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
      _platformService(std::move(platformService)) {}

// Every subscription is a guard that ends with the controller; none walks the scene.
MainMenuController::~MainMenuController() = default;

MainMenuController::Action MainMenuController::Guarded(std::function<void(MainMenuController&)> action) {
    return [weak = weak_from_this(), action = std::move(action)] {
        if (auto self = weak.lock()) action(*self);
    };
}

std::shared_ptr<Services::Startup::Models::GetGameDataServiceOutput> MainMenuController::startUpData() const {
    return _startupService ? _startupService->data() : nullptr;
}
std::shared_ptr<Services::Startup::Models::AccountDetailsServiceOutput> MainMenuController::GetAccountData() const {
    return _accountService ? _accountService->data() : nullptr;
}
std::shared_ptr<Services::Startup::Models::SettingsServiceOutput> MainMenuController::GetSettingData() const {
    const auto data = startUpData();
    return data ? data->settings : nullptr;
}

// ---- hubs

void MainMenuController::StartMainHub() { _mainHubService->StartHub(nullptr); }
void MainMenuController::StartCommandoGameHub() { _commandoGameHubService->StartHub(nullptr); }
void MainMenuController::StartInterrogatorGameHub() { _interrogatorGameHubService->StartHub(nullptr); }
void MainMenuController::StartRolePlayingGameHub() { _rolePlayingGameHubService->StartHub(nullptr); }
void MainMenuController::StartGameHub(Domain::Enums::SetupType setupType) {
    const auto* mode = Game::Table::FindGameMode(setupType);
    auto hub = mode ? mode->hub({_rolePlayingGameHubService, _interrogatorGameHubService, _commandoGameHubService}) : nullptr;
    if (hub) hub->StartHub(nullptr);
}
void MainMenuController::StartGroupGameHub() { _groupHubService->StartHub(nullptr); }
void MainMenuController::StopMainHub() { _mainHubService->StopHub(nullptr); }

void MainMenuController::StopHubsInOrder() {
    // Each stop runs once the one before has ended; a hub without a connection ends at once.
    auto commando = _commandoGameHubService;
    auto interrogator = _interrogatorGameHubService;
    auto rolePlaying = _rolePlayingGameHubService;
    _mainHubService->StopHub([commando, interrogator, rolePlaying] {
        commando->StopHub([interrogator, rolePlaying] { interrogator->StopHub([rolePlaying] { rolePlaying->StopHub(nullptr); }); });
    });
}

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
    if (data->currentGameSetupType) {
        StartGameHub(*data->currentGameSetupType);
        return;
    }
    const auto account = GetAccountData();
    if (account && account->hasGroup()) StartGroupGameHub();
}

// ---- the game road

template <class Model, class Fetch>
void MainMenuController::FetchGame(const char* tag, Fetch fetch, std::function<void(Model)> onDone) {
    using Response = Services::Infrastructure::ServiceResponse<Model>;
    auto decide = [weak = weak_from_this(), tag, fetch, onDone](const Response& response) {
        auto self = weak.lock();
        if (!self) return;
        auto retry = self->Guarded([tag, fetch, onDone](MainMenuController& c) { c.FetchGame<Model>(tag, fetch, onDone); });
        if (response.isSucceeded && response.output && *response.output) {
            (*response.output)->gameType = Domain::Enums::GameType::Friendly;
            onDone(*response.output);
        } else if (response.resultCode == ApiResultCode::NotFound) {
            // The game is over: forgotten without a word.
            if (auto data = self->startUpData()) data->currentGameSetupType.reset();
        } else if (response.resultCode == ApiResultCode::VoiceServerIsUnavailable) {
            self->_messageBoxService->Retry(response.errorMessage.value_or(""), retry, ErrorCaption);
        } else {
            self->_serviceRunner->PrompRetryOrCancell(response, retry);
        }
    };
    ServiceRunners::RunStep<Response>(_serviceRunner, tag, false, fetch, std::move(decide));
}

void MainMenuController::GetCommandoGame(std::function<void(CommandoModel)> onDone) {
    auto service = _gameService;
    FetchGame<CommandoModel>("GetCommandoGame", [service](auto callback) { return service->GetCommandoGame(callback); },
                             std::move(onDone));
}
void MainMenuController::GetInterrogatorGame(std::function<void(InterrogatorModel)> onDone) {
    auto service = _gameService;
    FetchGame<InterrogatorModel>("GetInterrogatorGame",
                                 [service](auto callback) { return service->GetInterrogatorGame(callback); }, std::move(onDone));
}
void MainMenuController::GetRolePlayingGame(std::function<void(RolePlayingModel)> onDone) {
    auto service = _gameService;
    FetchGame<RolePlayingModel>("GetRolePlayingGame",
                                [service](auto callback) { return service->GetRolePlayingGame(callback); }, std::move(onDone));
}

template <class Model>
void MainMenuController::EnterGame(Model model, Services::HubService::IHubService& hub, PageType page) {
    auto* gameHub = dynamic_cast<Services::HubService::IGameHubService*>(&hub);
    // A snapshot without a voice port cannot name a voice server: nothing to connect to.
    if (!model->port) {
        if (_serviceRunner) _serviceRunner->engine().log().Error("The game snapshot has no voice server port");
        return;
    }
    StartNetworkClient(HostText(model->hostAddress), *model->port,
                       Guarded([model, gameHub, page](MainMenuController& c) {
                           c.EndVoiceRoad();
                           c.MuteAll();
                           c.SetVoiceId();
                           c.SetRoom(model->id);
                           if (model->player && gameHub) gameHub->GetNightAction();
                           c.PauseBackgroundMusic();
                           if (Game::Table::OpenTablePage(*c._navigationService, page, c._serviceRunner->engine().log()))
                               c.HandOver(model, page);
                       }));
}

void MainMenuController::HandOver(const RolePlayingModel& model, PageType page) {
    if (auto* table = dynamic_cast<RolePlayingGame::RolePlayingGamePage*>(&_navigationService->Get(page)))
        table->RolePlayingSetupType(model);
}

void MainMenuController::HandOver(const InterrogatorModel& model, PageType page) {
    if (auto* table = dynamic_cast<InterrogatorGame::InterrogatorGamePage*>(&_navigationService->Get(page)))
        table->InterrogatorSetupType(model);
}

// The fetch calls back only while this controller lives.
void MainMenuController::EnterCommandoGame() {
    GetCommandoGame([this](CommandoModel model) { EnterGame(std::move(model), *_commandoGameHubService, PageType::CommandoGame); });
}
void MainMenuController::EnterInterrogatorGame() {
    GetInterrogatorGame(
        [this](InterrogatorModel model) { EnterGame(std::move(model), *_interrogatorGameHubService, PageType::InterrogatorGame); });
}
void MainMenuController::EnterRolePlayingGame() {
    GetRolePlayingGame(
        [this](RolePlayingModel model) { EnterGame(std::move(model), *_rolePlayingGameHubService, PageType::RolePlayingGame); });
}

void MainMenuController::StartNetworkClient(const std::string& hostAddress, std::int32_t port, Action onDone) {
    if (!_voiceSessionService) return;
    _voiceEnter = onDone;
    _voiceSessionService->Connect(
        {hostAddress, port},
        {.connected = Guarded([](MainMenuController& c) {
             c._voiceChatService->Initialize();
             if (auto enter = std::exchange(c._voiceEnter, nullptr)) enter();
         }),
         // Still on its way into the game: the address is asked for again.
         .dropped = Guarded([](MainMenuController& c) {
             if (c._voiceEnter) c.ShowVoiceError();
         })});
    // The server's answer to a lost voice connection: the client goes to the address given,
    // still on its way into the game.
    _voiceNeeded = _mainHubService->voiceConnectionNeeded.SubscribeScoped(
        [weak = weak_from_this()](std::string host, std::int32_t newPort) {
            auto self = weak.lock();
            if (!self || !self->_voiceEnter) return;
            self->StartNetworkClient(host, newPort, self->_voiceEnter);
        });
}

void MainMenuController::EndVoiceRoad() {
    _voiceNeeded.Reset();
    _voiceEnter = nullptr;
}

void MainMenuController::ShowVoiceError() { _mainHubService->GetVoiceConnectionDetails(); }

void MainMenuController::StopNetwork() {
    EndVoiceRoad();
    if (_voiceSessionService) _voiceSessionService->Reset();
}

void MainMenuController::MuteAll() { _voiceChatService->MuteAll(); }

void MainMenuController::SetVoiceId() {
    // Without a local voice player there is no name to announce.
    if (auto me = _voiceChatService->myUser()) _mainHubService->SetVoiceId(me->name());
}

void MainMenuController::SetRoom(const std::string& id) { _voiceChatService->SetRoom(id); }

void MainMenuController::PauseBackgroundMusic() {
    if (auto* player = Audios::AudioPlayer::instance()) player->Pause();
}

void MainMenuController::ShowYouAreDissconectedMessageBox() {
    ServiceRunners::ShowDisconnectedBox(*_messageBoxService, _applicationService);
}

// ---- join as moderator

void MainMenuController::JoinAsModerator(const std::string& gameId, Action onDone) {
    using Response = Services::Infrastructure::ServiceResponse<>;
    auto decide = [weak = weak_from_this(), gameId, onDone](const Response& response) {
        auto self = weak.lock();
        if (!self) return;
        if (response.isSucceeded) {
            if (onDone) onDone();
        } else if (response.resultCode == ApiResultCode::NotFound) {
            self->_messageBoxService->Error(GameNotFoundText, ErrorCaption, nullptr);
        } else {
            self->_serviceRunner->PrompRetryOrCancell(
                response, self->Guarded([gameId, onDone](MainMenuController& c) { c.JoinAsModerator(gameId, onDone); }));
        }
    };
    ServiceRunners::RunStep<Response>(
        _serviceRunner, "JoinAsModerator", false,
        [service = _rankedGamesService, gameId](auto callback) { return service->JoinAsModerator(gameId, callback); },
        std::move(decide));
}

// ---- microphone gate, ranked and live games

void MainMenuController::ShowPermissionAccessMessage(Action onGranted) {
    if (_permissionService->PermissionGranted(MicrophonePermission)) {
        if (onGranted) onGranted();
        return;
    }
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
            if (auto self = weak.lock()) self->OnPermissionDenied(permission);
        });
}

void MainMenuController::OnPermissionDenied(const std::string&) {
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
            if (!dialog) return;
            dialog->SetSetups(response.output.value_or(std::vector<Services::RankedGames::Models::RankedGameSetupServiceOutput>{}));
            dialog->Show();
        } else if (response.resultCode == ApiResultCode::TheUserAlreadyIsInGame) {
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
                if (auto* page = dynamic_cast<LiveGamesPage::LiveGamesPage*>(&self->_navigationService->Get(PageType::LiveGames)))
                    page->set_liveGames(response.output.value_or(std::vector<Services::Game::Models::LiveGameServiceOutput>{}));
                self->_navigationService->Open(PageType::LiveGames);
            } catch (const std::out_of_range&) {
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

Dialogs::DisplayNameChange& MainMenuController::Rename() {
    if (!_rename)
        _rename = std::make_shared<Dialogs::DisplayNameChange>(_accountService, _startupService, _dialogBoxService, _serviceRunner);
    return *_rename;
}

// ---- counters

void MainMenuController::BindInboxesCounterEvent(std::function<void(std::int32_t)> action) {
    _newInboxMessageCountChanged = std::move(action);
    auto account = GetAccountData();
    if (!account) return;
    _inboxCountToken = account->newInboxMessageCountChanged.SubscribeScoped([this](std::int32_t, std::int32_t value) {
        if (_newInboxMessageCountChanged) _newInboxMessageCountChanged(value);
    });
}

void MainMenuController::BindAchievementPointCount(std::function<void(std::int32_t)> action) {
    _achievementCountChanged = std::move(action);
    auto account = GetAccountData();
    if (!account) return;
    _achievementCountToken = account->onUnclaimedAchivementCountChanged.SubscribeScoped([this](std::int32_t value) {
        if (_achievementCountChanged) _achievementCountChanged(value);
    });
}

}  // namespace Mafia::Presentation::Main::HomePage
