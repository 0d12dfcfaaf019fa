#include "Scripts/Presentation/Installers/ServicesInstaller.hpp"

#include "Scripts/DataAccess/DataAccessConfiguration.hpp"
#include "Scripts/DataAccess/FileStoreDataService.hpp"
#include "Scripts/DataAccess/PreferencesStoreDataService.hpp"
#include "Scripts/DataAccess/Repository.hpp"
#include "Scripts/DataAccess/SharedPreferencesService.hpp"
#include "Scripts/Services/Analytics/AnalyticsService.hpp"
#include "Scripts/Services/Application/ApplicationService.hpp"
#include "Scripts/Services/Audio/AudioService.hpp"
#include "Scripts/Services/Badge/BadgeService.hpp"
#include "Scripts/Services/Client/ClientService.hpp"
#include "Scripts/Services/Cryptography/CryptographyService.hpp"
#include "Scripts/Services/Debugger/DebuggerService.hpp"
#include "Scripts/Services/Dispatcher/DispatcherService.hpp"
#include "Scripts/Services/Infrastructure/InternetReachabilityChecker.hpp"
#include "Scripts/Services/Infrastructure/RequestPreprocessorService.hpp"
#include "Scripts/Services/Infrastructure/ResponsePreprocessorService.hpp"
#include "Scripts/Services/Infrastructure/ServiceResponseHandler.hpp"
#include "Scripts/Services/Permissions/AndroidPermissionService.hpp"
#include "Scripts/Services/Platform/ExternalLinkService.hpp"
#include "Scripts/Services/Platform/PlatformService.hpp"
#include "Scripts/Services/SceneExecutor/SceneExecutorService.hpp"
#include "Scripts/Services/Serialization/DefaultJsonSerializerService.hpp"
#include "Scripts/Services/Settings/SettingsService.hpp"
#include "Scripts/Services/SystemInfo/SystemInfoService.hpp"
#include "Scripts/Services/UserToken/UserTokenService.hpp"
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

#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/DeviceInfo.hpp"
#include "engine/platform/KeyStore.hpp"
#include "engine/platform/Preferences.hpp"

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
    c.Bind<Web::RankedGames::IRankedGamesApi>().To<Web::RankedGames::RankedGamesApi>().AsSingle();
    c.Bind<Cryptography::ICryptographyService>().To<Cryptography::CryptographyService>().AsSingle();
    c.Bind<Permissions::IAndroidPermissionService>().To<Permissions::AndroidPermissionService>().AsSingle();
    c.Bind<SystemInfo::ISystemInfoService>().To<SystemInfo::SystemInfoService>().AsSingle();
    c.Bind<Data::ISharedPreferencesService>().To<Data::SharedPreferencesService>().AsSingle();
    c.BindInterfacesTo<Audio::AudioService, Audio::IAudioService>().AsSingle();
    c.BindInterfacesTo<Dispatcher::DispatcherService, Dispatcher::IDispatcherService>().AsSingle();
    c.Bind<Analytics::AnalyticsService>().AsSingle();
    c.Bind<Web::Chats::IChatsApi>().To<Web::Chats::ChatsApi>().AsSingle();
    c.Bind<Web::Infrastructure::IUrlService>().To<Web::Infrastructure::UrlService>().AsSingle();
    c.BindInterfacesAndSelfTo<Infrastructure::RequestPreprocessorService, Web::Infrastructure::IHttpPreprocessor>()
        .AsSingle();
    c.Bind<Data::IStoreDataService>().To<Data::FileStoreDataService>().AsSingle();
    c.Bind<Data::IStoreDataService>().To<Data::PreferencesStoreDataService>().AsSingle();
    c.Bind<Data::IRepository>().To<Data::Repository>().AsSingle();
    c.Bind<Data::DataAccessConfiguration>().AsSingle();
    c.Bind<Web::Infrastructure::IHttpRequest>().To<Web::Infrastructure::HttpRequest>().AsTransient();
    c.Bind<Web::Infrastructure::IHttpResponseHandler>().To<Web::Infrastructure::HttpResponseHandler>().AsSingle();
    c.Bind<Infrastructure::IServiceResponseHandler>().To<Infrastructure::ServiceResponseHandler>().AsSingle();
    c.Bind<Infrastructure::InternetReachabilityChecker>().AsSingle();
    c.Bind<Web::Infrastructure::IPendingRequestService>().To<Web::Infrastructure::PendingRequestService>().AsSingle();
    c.BindInterfacesAndSelfTo<Infrastructure::ResponsePreprocessorService, Infrastructure::IResponsePreprocessor>()
        .AsSingle();
    c.Bind<UserToken::IUserTokenService>().To<UserToken::UserTokenService>().AsSingle();
    c.Bind<Web::Client::IClientApi>().To<Web::Client::ClientApi>().AsSingle();
    c.Bind<Client::IClientService>().To<Client::ClientService>().AsSingle();
    c.Bind<Web::Shops::IShopApi>().To<Web::Shops::ShopApi>().AsSingle();
    c.Bind<Application::IApplicationService>().To<Application::ApplicationService>().AsSingle();
    c.Bind<Web::FriednlyGames::IFriendlyGamesApi>().To<Web::FriednlyGames::FriendlyGamesApi>().AsSingle();
    c.Bind<Web::Games::IGameApi>().To<Web::Games::GameApi>().AsSingle();
    c.Bind<Web::Inboxes::IInboxApi>().To<Web::Inboxes::InboxApi>().AsSingle();
    c.Bind<Web::Achivments::IRewardsApi>().To<Web::Achivments::RewardsApi>().AsSingle();
    c.Bind<Web::Leaderboards::ILeaderboardsApi>().To<Web::Leaderboards::LeaderboardsApi>().AsSingle();
    c.Bind<Web::Groups::IGroupApi>().To<Web::Groups::GroupApi>().AsSingle();
    c.Bind<Badge::IBadgeService>().To<Badge::BadgeService>().AsSingle();
    c.Bind<Web::Users::IUsersApi>().To<Web::Users::UsersApi>().AsSingle();
    c.Bind<Web::Support::ISupportApi>().To<Web::Support::SupportApi>().AsSingle();
    c.Bind<Web::Achivments::IAchievementsApi>().To<Web::Achivments::AchievementsApi>().AsSingle();
    c.Bind<Web::Setups::ISetupsApi>().To<Web::Setups::SetupsApi>().AsSingle();
    c.Bind<Web::Ads::IAdsApi>().To<Web::Ads::AdsApi>().AsSingle();
    c.Bind<Platform::IExternalLinkService>().To<Platform::ExternalLinkService>().AsSingle();
}

}  // namespace Mafia::Presentation::Installers
