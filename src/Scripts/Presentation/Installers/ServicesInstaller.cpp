#include "Scripts/Presentation/Installers/ServicesInstaller.hpp"

#include "Scripts/DataAccess/DataAccessConfiguration.hpp"
#include "Scripts/DataAccess/FileStoreDataService.hpp"
#include "Scripts/DataAccess/PreferencesStoreDataService.hpp"
#include "Scripts/DataAccess/Repository.hpp"
#include "Scripts/DataAccess/SharedPreferencesService.hpp"
#include "Scripts/Services/AchievementService/AchievementsService.hpp"
#include "Scripts/Services/Ads/AdsService.hpp"
#include "Scripts/Services/Analytics/AnalyticsService.hpp"
#include "Scripts/Services/Application/ApplicationService.hpp"
#include "Scripts/Services/Audio/AudioService.hpp"
#include "Scripts/Services/Badge/BadgeService.hpp"
#include "Scripts/Services/Chats/ChatsService.hpp"
#include "Scripts/Services/Client/ClientService.hpp"
#include "Scripts/Services/Cryptography/CryptographyService.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Debugger/DebuggerService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Dialogs/DialogFactories.hpp"
#include "Scripts/Services/Dialogs/MessageBoxService.hpp"
#include "Scripts/Services/Dialogs/ProgressDialogService.hpp"
#include "Scripts/Services/Dialogs/PromptDialogService.hpp"
#include "Scripts/Services/Dispatcher/DispatcherService.hpp"
#include "Scripts/Services/ExternalNavigation/ExternalNavigationService.hpp"
#include "Scripts/Services/Groups/GroupEventsService.hpp"
#include "Scripts/Services/Groups/GroupService.hpp"
#include "Scripts/Services/HubService/DialogConnectionProgressBox.hpp"
#include "Scripts/Services/HubService/CommandoGameHubService.hpp"
#include "Scripts/Services/HubService/GroupHubService.hpp"
#include "Scripts/Services/HubService/InterrogatorGameHubService.hpp"
#include "Scripts/Services/HubService/MainHubService.hpp"
#include "Scripts/Services/HubService/RolePlayingGameHubService.hpp"
#include "Scripts/Services/Inboxes/InboxService.hpp"
#include "Scripts/Services/Infrastructure/InternetReachabilityChecker.hpp"
#include "Scripts/Services/Infrastructure/RequestPreprocessorService.hpp"
#include "Scripts/Services/Infrastructure/ResponsePreprocessorService.hpp"
#include "Scripts/Services/Infrastructure/ServiceResponseHandler.hpp"
#include "Scripts/Services/Leaderboards/LeaderboardsService.hpp"
#include "Scripts/Services/Navigation/NavigationService.hpp"
#include "Scripts/Services/Network/NetworkService.hpp"
#include "Scripts/Services/VoiceChat/VoiceChatService.hpp"
#include "Scripts/Services/Permissions/AndroidPermissionService.hpp"
#include "Scripts/Services/Platform/ExternalLinkService.hpp"
#include "Scripts/Services/Platform/PlatformService.hpp"
#include "Scripts/Services/RewardService/RewardsService.hpp"
#include "Scripts/Services/SceneExecutor/SceneExecutorService.hpp"
#include "Scripts/Services/Serialization/DefaultJsonSerializerService.hpp"
#include "Scripts/Services/Settings/MafiaSettingsService.hpp"
#include "Scripts/Services/Settings/SettingsService.hpp"
#include "Scripts/Services/Support/MarketService.hpp"
#include "Scripts/Services/Support/SupportService.hpp"
#include "Scripts/Services/SystemInfo/SystemInfoService.hpp"
#include "Scripts/Services/UserToken/UserTokenService.hpp"
#include "Scripts/Services/Users/UsersService.hpp"
#include "Scripts/WebApi/Acheivements/AchievementsApi.hpp"
#include "Scripts/WebApi/Ads/AdsApi.hpp"
#include "Scripts/WebApi/Chats/ChatsApi.hpp"
#include "Scripts/WebApi/Client/ClientApi.hpp"
#include "Scripts/WebApi/FriednlyGames/FriendlyGamesApi.hpp"
#include "Scripts/WebApi/Games/GameApi.hpp"
#include "Scripts/WebApi/Groups/GroupApi.hpp"
#include "Scripts/WebApi/Inboxes/InboxApi.hpp"
#include "Scripts/WebApi/Infrastructure/HttpRequest.hpp"
#include "Scripts/WebApi/Infrastructure/HttpResponseHandler.hpp"
#include "Scripts/WebApi/Infrastructure/PendingRequestService.hpp"
#include "Scripts/WebApi/Infrastructure/UrlService.hpp"
#include "Scripts/WebApi/Leaderboards/LeaderboardsApi.hpp"
#include "Scripts/WebApi/RankedGames/RankedGamesApi.hpp"
#include "Scripts/WebApi/Rewards/RewardsApi.hpp"
#include "Scripts/WebApi/Setups/SetupsApi.hpp"
#include "Scripts/WebApi/Shops/ShopApi.hpp"
#include "Scripts/WebApi/Support/SupportApi.hpp"
#include "Scripts/WebApi/Users/UsersApi.hpp"
#include "Scripts/WebApi/Account/AccountApi.hpp"
#include "Scripts/WebApi/Auth/AuthApi.hpp"
#include "Scripts/WebApi/Settings/SettingsApi.hpp"
#include "Scripts/WebApi/Startup/StartupApi.hpp"
#include "Scripts/Services/Account/AccountService.hpp"
#include "Scripts/Services/FriendlyGames/FriendlyGamesService.hpp"
#include "Scripts/Services/Game/GameService.hpp"
#include "Scripts/Services/Auth/AuthService.hpp"
#include "Scripts/Services/RankedGames/RankedGamesService.hpp"
#include "Scripts/Services/Shops/ShopService.hpp"
#include "Scripts/Services/Setups/SetupsService.hpp"
#include "Scripts/Services/Startup/StartupService.hpp"
#include "Scripts/Services/Version/VersionService.hpp"
#include "Scripts/Presentation/Main/StartPage/StartPageController.hpp"
#include "Scripts/Presentation/Main/LoginPage/ConfirmPagePanelController.hpp"
#include "Scripts/Presentation/Main/LoginPage/LoginByCodeController.hpp"
#include "Scripts/Presentation/Main/LoginPage/LoginByPasswordController.hpp"
#include "Scripts/Presentation/Main/LoginPage/SetPasswordController.hpp"
#include "Scripts/Presentation/Main/RegistrationPage/RegisterPagePanelController.hpp"
#include "Scripts/Presentation/Components/LogErrorHandler.hpp"
#include "Scripts/Services/Avatar/AvatarFactory.hpp"
#include "Scripts/Services/Avatar/AvatarService.hpp"
#include "Scripts/Services/FullScreen/FullScreenFactory.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/DeviceInfo.hpp"
#include "engine/platform/KeyStore.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/ui/LayoutLibrary.hpp"

#include <atomic>

namespace Mafia::Presentation::Installers {

namespace {
std::atomic<engine::DiContainer*> g_container{nullptr};

// Forgets the static reference when its container ends, so nothing reaches a dead one.
class ContainerRelease final : public engine::IDisposable {
public:
    explicit ContainerRelease(engine::DiContainer* container) : _container(container) {}
    void Dispose() override {
        auto* expected = _container;
        g_container.compare_exchange_strong(expected, nullptr);
    }

private:
    engine::DiContainer* _container;
};

// The navigation service is made with the installer's settings, before the debugger's own
// dependencies are bound: it logs through the container's debugger, found at first use.
class ContainerDebugger final : public Services::Debugger::IDebuggerService {
public:
    explicit ContainerDebugger(engine::DiContainer& container) : _container(container) {}
    void Log(const std::vector<std::string>& values) override { Get().Log(values); }
    void Log(const std::string& value) override { Get().Log(value); }
    void ForcedLog(const std::string& value) override { Get().ForcedLog(value); }
    void EditorLog(const std::string& value) override { Get().EditorLog(value); }
    void LogError(const std::string& value) override { Get().LogError(value); }
    void ForcedLogError(const std::string& value) override { Get().ForcedLogError(value); }
    void LogOnMainThread(const std::vector<std::string>& values) override { Get().LogOnMainThread(values); }
    void LogOnMainThread(const std::string& value) override { Get().LogOnMainThread(value); }
    void ForcedLogOnMainThread(const std::string& value) override { Get().ForcedLogOnMainThread(value); }
    void EditorLogOnMainThread(const std::string& value) override { Get().EditorLogOnMainThread(value); }
    void LogErrorOnMainThread(const std::string& value) override { Get().LogErrorOnMainThread(value); }
    void ForcedLogErrorOnMainThread(const std::string& value) override { Get().ForcedLogErrorOnMainThread(value); }

private:
    Services::Debugger::IDebuggerService& Get() {
        if (!_debugger) _debugger = _container.Resolve<Services::Debugger::IDebuggerService>();
        return *_debugger;
    }
    engine::DiContainer& _container;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
};
}  // namespace

engine::DiContainer* ServicesInstaller::container() { return g_container.load(); }
void ServicesInstaller::set_container(engine::DiContainer* container) { g_container.store(container); }

void ServicesInstaller::InstallBindings(engine::DiContainer& container) {
    set_container(&container);
    container.BindInterfacesTo<ContainerRelease>().FromInstance(std::make_shared<ContainerRelease>(&container));
    if (_scope == Scope::MainThreadOnly)
        InstallMainThreadServices(container);
    else
        InstallServices(container);
    if (_client) {
        InstallFactories(container);
        InstallControllers(container);
    }
}

void ServicesInstaller::InstallMainThreadServices(engine::DiContainer& c) {
    using namespace Mafia::Services;
    c.Bind<Debugger::IDebuggerService>().To<Debugger::DebuggerService>().AsSingle();
    c.Bind<SceneExecutor::ISceneExecutorService>()
        .FromNewComponentOnNewGameObject<SceneExecutor::SceneExecutorService>("_CoroutineRunner")
        .AsSingle();
    c.BindInterfacesTo<Dispatcher::DispatcherService, Dispatcher::IDispatcherService>().AsSingle();
}

void ServicesInstaller::InstallServices(engine::DiContainer& c) {
    using namespace Mafia::Services;
    namespace Web = Mafia::WebApi;
    namespace Data = Mafia::DataAccess;
    // In the order of the composition's table; the rows whose services do not exist yet are
    // left out until they do.
    c.Bind<Mafia::Services::Settings::SettingsService>().AsSingle();
    c.Bind<Serialization::ISerializerService>().To<Serialization::DefaultJsonSerializerService>().AsSingle();
    c.Bind<Platform::IPlatformService>().To<Platform::PlatformService>().AsSingle();
    c.Bind<Debugger::IDebuggerService>().To<Debugger::DebuggerService>().AsSingle();
    c.Bind<SceneExecutor::ISceneExecutorService>()
        .FromNewComponentOnNewGameObject<SceneExecutor::SceneExecutorService>("_CoroutineRunner")
        .AsSingle();
    c.Bind<HubService::IMainHubService>().To<HubService::MainHubService>().AsSingle();
    c.Bind<ExternalNavigation::IExternalNavigationService>()
        .FromNewComponentOnNewGameObject<ExternalNavigation::ExternalNavigationService>()
        .AsSingle()
        .NonLazy();
    c.Bind<HubService::ICommandoGameHubService>().To<HubService::CommandoGameHubService>().AsSingle();
    c.Bind<HubService::IInterrogatorGameHubService>().To<HubService::InterrogatorGameHubService>().AsSingle();
    c.Bind<HubService::IRolePlayingGameHubService>().To<HubService::RolePlayingGameHubService>().AsSingle();
    c.Bind<Web::RankedGames::IRankedGamesApi>().To<Web::RankedGames::RankedGamesApi>().AsSingle();
    c.Bind<RankedGames::IRankedGamesService>().To<RankedGames::RankedGamesService>().AsSingle();
    c.Bind<Cryptography::ICryptographyService>().To<Cryptography::CryptographyService>().AsSingle();
    c.Bind<Version::IVersionService>().To<Version::VersionService>().AsSingle();
    c.Bind<Permissions::IAndroidPermissionService>().To<Permissions::AndroidPermissionService>().AsSingle();
    if (_client) {
        c.Bind<Dialogs::IMessageBoxService>().To<Dialogs::MessageBoxService>().AsSingle();
        c.Bind<Dialogs::IProgressDialogService>().To<Dialogs::ProgressDialogService>().AsSingle();
        c.Bind<Dialogs::IPromptDialogService>().To<Dialogs::PromptDialogService>().AsSingle();
        // The hub services' wait box is the dialogs' wait overlay.
        c.Bind<HubService::IConnectionProgressBox>().To<HubService::DialogConnectionProgressBox>().AsSingle();
    }
    c.Bind<SystemInfo::ISystemInfoService>().To<SystemInfo::SystemInfoService>().AsSingle();
    c.Bind<Data::ISharedPreferencesService>().To<Data::SharedPreferencesService>().AsSingle();
    c.Bind<VoiceChat::IVoiceChatService>().To<VoiceChat::VoiceChatService>().AsSingle();
    c.BindInterfacesTo<Audio::AudioService, Audio::IAudioService>().AsSingle();
    if (_client) {
        c.BindInterfacesTo<Navigation::NavigationService, Navigation::INavigationService>().FromInstance(
            std::make_shared<Navigation::NavigationService>(_client->startPage, _client->printStack,
                                                            std::make_shared<ContainerDebugger>(c),
                                                            c.Resolve<engine::Engine>()));
    }
    c.BindInterfacesTo<Dispatcher::DispatcherService, Dispatcher::IDispatcherService>().AsSingle();
    c.Bind<Analytics::AnalyticsService>().AsSingle();
    c.Bind<Web::Chats::IChatsApi>().To<Web::Chats::ChatsApi>().AsSingle();
    c.Bind<Chats::IChatsService>().To<Chats::ChatsService>().AsSingle();
    c.Bind<Web::Account::IAccountApi>().To<Web::Account::AccountApi>().AsSingle();
    c.Bind<Account::IAccountService>().To<Account::AccountService>().AsSingle();
    c.Bind<Web::Infrastructure::IUrlService>().To<Web::Infrastructure::UrlService>().AsSingle();
    c.BindInterfacesAndSelfTo<Infrastructure::RequestPreprocessorService, Web::Infrastructure::IHttpPreprocessor>()
        .AsSingle();
    c.Bind<Data::IStoreDataService>().To<Data::FileStoreDataService>().AsSingle();
    c.Bind<Data::IStoreDataService>().To<Data::PreferencesStoreDataService>().AsSingle();
    c.Bind<Data::IRepository>().To<Data::Repository>().AsSingle();
    c.Bind<Data::DataAccessConfiguration>().AsSingle();
    if (_client) {
        c.Bind<Presentation::ServiceRunners::ServiceRunner>()
            .FromNewComponentOnNewGameObject<Presentation::ServiceRunners::ServiceRunner>("ServiceRunner")
            .AsSingle();
        // Nothing asks for the log handler: it is made at start so that it listens from the first frame.
        c.Bind<Presentation::Components::LogErrorHandler>()
            .FromNewComponentOnNewGameObject<Presentation::Components::LogErrorHandler>("LogErrorHandler")
            .AsSingle()
            .NonLazy();
    }
    c.Bind<Web::Infrastructure::IHttpRequest>().To<Web::Infrastructure::HttpRequest>().AsTransient();
    c.Bind<Web::Infrastructure::IHttpResponseHandler>().To<Web::Infrastructure::HttpResponseHandler>().AsSingle();
    c.Bind<Infrastructure::IServiceResponseHandler>().To<Infrastructure::ServiceResponseHandler>().AsSingle();
    c.Bind<Web::Startup::IStartupApi>().To<Web::Startup::StartupApi>().AsSingle();
    c.Bind<Startup::IStartupService>().To<Startup::StartupService>().AsSingle();
    c.Bind<Infrastructure::InternetReachabilityChecker>().AsSingle();
    c.Bind<Web::Infrastructure::IPendingRequestService>().To<Web::Infrastructure::PendingRequestService>().AsSingle();
    c.BindInterfacesAndSelfTo<Infrastructure::ResponsePreprocessorService, Infrastructure::IResponsePreprocessor>()
        .AsSingle();
    c.Bind<UserToken::IUserTokenService>().To<UserToken::UserTokenService>().AsSingle();
    c.Bind<Web::Client::IClientApi>().To<Web::Client::ClientApi>().AsSingle();
    c.Bind<Client::IClientService>().To<Client::ClientService>().AsSingle();
    c.Bind<Web::Auth::IAuthApi>().To<Web::Auth::AuthApi>().AsSingle();
    c.Bind<Auth::IAuthService>().To<Auth::AuthService>().AsSingle();
    c.Bind<Web::Shops::IShopApi>().To<Web::Shops::ShopApi>().AsSingle();
    c.Bind<Shops::IShopService>().To<Shops::ShopService>().AsSingle();
    if (_client) c.Bind<Avatar::IAvatarService>().To<Avatar::AvatarService>().AsSingle();
    c.Bind<Application::IApplicationService>().To<Application::ApplicationService>().AsSingle();
    if (_client) {
        // The catalogue service makes its dialogs through the container from the layouts.
        c.Bind<engine::DiContainer>().FromInstance(c);
        c.Bind<engine::ui::LayoutLibrary>().FromInstance(_client->layouts);
        c.Bind<Dialogs::DialogBoxService>()
            .FromNewComponentOnNewGameObject<Dialogs::DialogBoxService>("DialogBoxService")
            .AsSingle();
    }
    c.Bind<Web::FriednlyGames::IFriendlyGamesApi>().To<Web::FriednlyGames::FriendlyGamesApi>().AsSingle();
    c.Bind<FriendlyGames::IFriendlyGamesService>().To<FriendlyGames::FriendlyGamesService>().AsSingle();
    // Also a restart hook: a restart stops a running voice client first.
    c.BindInterfacesTo<Network::NetworkService, Network::INetworkService, Application::IApplicationRestartHook>()
        .AsSingle();
    c.Bind<Game::IGameService>().To<Game::GameService>().AsSingle();
    c.Bind<Web::Games::IGameApi>().To<Web::Games::GameApi>().AsSingle();
    c.Bind<Web::Inboxes::IInboxApi>().To<Web::Inboxes::InboxApi>().AsSingle();
    c.Bind<Inboxes::IInboxService>().To<Inboxes::InboxService>().AsSingle();
    c.Bind<Web::Achivments::IRewardsApi>().To<Web::Achivments::RewardsApi>().AsSingle();
    c.Bind<RewardService::IRewardsService>().To<RewardService::RewardsService>().AsSingle();
    c.Bind<Web::Leaderboards::ILeaderboardsApi>().To<Web::Leaderboards::LeaderboardsApi>().AsSingle();
    c.Bind<Leaderboards::ILeaderboardsService>().To<Leaderboards::LeaderboardsService>().AsSingle();
    c.Bind<Web::Groups::IGroupApi>().To<Web::Groups::GroupApi>().AsSingle();
    c.Bind<Groups::IGroupService>().To<Groups::GroupService>().AsSingle();
    c.Bind<HubService::IGroupHubService>().To<HubService::GroupHubService>().AsSingle();
    c.Bind<Groups::IGroupEventsService>().To<Groups::GroupEventsService>().AsSingle();
    c.Bind<Badge::IBadgeService>().To<Badge::BadgeService>().AsSingle();
    c.Bind<Users::IUsersService>().To<Users::UsersService>().AsSingle();
    c.Bind<Web::Users::IUsersApi>().To<Web::Users::UsersApi>().AsSingle();
    c.Bind<Web::Support::ISupportApi>().To<Web::Support::SupportApi>().AsSingle();
    c.Bind<Support::ISupportService>().To<Support::SupportService>().AsSingle();
    // The store-review opener beside the rating it follows; the composition's table has no row for it.
    c.Bind<Support::IMarketService>().To<Support::MarketService>().AsSingle();
    c.Bind<Web::Achivments::IAchievementsApi>().To<Web::Achivments::AchievementsApi>().AsSingle();
    c.Bind<AchievementService::IAchievementsService>().To<AchievementService::AchievementsService>().AsSingle();
    c.Bind<Web::Settings::ISettingsApi>().To<Web::Settings::SettingsApi>().AsSingle();
    c.Bind<Mafia::Services::Settings::IMafiaSettingsService>()
        .To<Mafia::Services::Settings::MafiaSettingsService>()
        .AsSingle();
    c.Bind<Web::Setups::ISetupsApi>().To<Web::Setups::SetupsApi>().AsSingle();
    c.Bind<Setups::ISetupsService>().To<Setups::SetupsService>().AsSingle();
    c.Bind<Ads::IAdsService>().To<Ads::AdsService>().AsSingle();
    c.Bind<Web::Ads::IAdsApi>().To<Web::Ads::AdsApi>().AsSingle();
    c.Bind<Platform::IExternalLinkService>().To<Platform::ExternalLinkService>().AsSingle();
}

void ServicesInstaller::InstallFactories(engine::DiContainer& c) {
    using namespace Mafia::Services::Dialogs;
    auto layouts = _client->layouts;
    if (!layouts) throw engine::CompositionError("The services installer has no layout library for its templates");
    auto prefab = [layouts](const std::string& name) {
        if (!layouts->Contains(name)) throw engine::CompositionError("There is no template named '" + name + "'");
        return layouts->PrefabFor(name);
    };
    auto messageBox = prefab(_client->messageBoxTemplate);
    auto progressDialog = prefab(_client->progressDialogTemplate);
    auto promptDialog = prefab(_client->promptDialogTemplate);
    c.Bind<IMessageBoxFactory>()
        .FromMethod([messageBox](engine::DiContainer& container) {
            return std::make_shared<MessageBoxFactory>(container, messageBox);
        })
        .AsSingle();
    c.Bind<IProgressDialogFactory>()
        .FromMethod([progressDialog](engine::DiContainer& container) {
            return std::make_shared<ProgressDialogFactory>(container, progressDialog);
        })
        .AsSingle();
    c.Bind<IPromptDialogFactory>()
        .FromMethod([promptDialog](engine::DiContainer& container) {
            return std::make_shared<PromptDialogFactory>(container, promptDialog);
        })
        .AsSingle();
    auto avatarView = prefab(_client->avatarViewTemplate);
    auto fullScreen = prefab(_client->fullScreenTemplate);
    c.Bind<Mafia::Services::Avatar::IAvatarFactory>()
        .FromMethod([avatarView](engine::DiContainer& container) {
            return std::make_shared<Mafia::Services::Avatar::AvatarFactory>(container, avatarView);
        })
        .AsSingle();
    c.Bind<Mafia::Services::FullScreen::IFullScreenFactory>()
        .FromMethod([fullScreen](engine::DiContainer& container) {
            return std::make_shared<Mafia::Services::FullScreen::FullScreenFactory>(container, fullScreen);
        })
        .AsSingle();
}

void ServicesInstaller::InstallControllers(engine::DiContainer& c) {
    // Every class whose direct base is Controller, bound as itself per use.
    c.Bind<Main::StartPage::StartPageController>().AsTransient();
    c.Bind<Main::LoginPage::LoginByCodeController>().AsTransient();
    c.Bind<Main::LoginPage::LoginByPasswordController>().AsTransient();
    c.Bind<Main::LoginPage::ConfirmPagePanelController>().AsTransient();
    c.Bind<Main::LoginPage::SetPasswordController>().AsTransient();
    c.Bind<Main::RegistrationPage::RegisterPagePanelController>().AsTransient();
}

}  // namespace Mafia::Presentation::Installers
