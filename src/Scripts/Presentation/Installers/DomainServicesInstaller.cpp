/*
 * Pairs the domain layer's service interfaces with the classes that implement them, so pages and
 * other services ask for an interface and don't name the class behind it. Each binding is a
 * single: everyone who asks for a service in this container shares one object and the state it
 * keeps. None is marked NonLazy, so the lines only register, and a service is made when it is
 * first asked for. For that reason the order of the lines carries no meaning, but the REST and
 * platform bindings a service is built from must be in the container by the time it is first
 * resolved.
 */
#include "Scripts/Presentation/Installers/AreaInstallers.hpp"

#include "Scripts/Services/Account/AccountService.hpp"
#include "Scripts/Services/AchievementService/AchievementsService.hpp"
#include "Scripts/Services/Ads/AdsService.hpp"
#include "Scripts/Services/Auth/AuthService.hpp"
#include "Scripts/Services/Badge/BadgeService.hpp"
#include "Scripts/Services/Chats/ChatsService.hpp"
#include "Scripts/Services/Client/ClientService.hpp"
#include "Scripts/Services/FriendlyGames/FriendlyGamesService.hpp"
#include "Scripts/Services/Game/GameService.hpp"
#include "Scripts/Services/Groups/GroupEventsService.hpp"
#include "Scripts/Services/Groups/GroupService.hpp"
#include "Scripts/Services/Inboxes/InboxService.hpp"
#include "Scripts/Services/Infrastructure/InternetReachabilityChecker.hpp"
#include "Scripts/Services/Infrastructure/ResponsePreprocessorService.hpp"
#include "Scripts/Services/Infrastructure/ServiceResponseHandler.hpp"
#include "Scripts/Services/Leaderboards/LeaderboardsService.hpp"
#include "Scripts/Services/Network/NetworkService.hpp"
#include "Scripts/Services/Network/VoiceSessionService.hpp"
#include "Scripts/Services/RankedGames/RankedGamesService.hpp"
#include "Scripts/Services/RewardService/RewardsService.hpp"
#include "Scripts/Services/Settings/MafiaSettingsService.hpp"
#include "Scripts/Services/Settings/SettingsService.hpp"
#include "Scripts/Services/Setups/SetupsService.hpp"
#include "Scripts/Services/Shops/ShopService.hpp"
#include "Scripts/Services/Startup/StartupService.hpp"
#include "Scripts/Services/Support/MarketService.hpp"
#include "Scripts/Services/Support/SupportService.hpp"
#include "Scripts/Services/Users/UsersService.hpp"
#include "Scripts/Services/Version/VersionService.hpp"
#include "Scripts/Services/VoiceChat/VoiceChatService.hpp"
#include "Scripts/WebApi/Startup/IStartupApi.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/DeviceInfo.hpp"

namespace Mafia::Presentation::Installers {

// The using directive lets each line start at the service's own namespace: Chats::IChatsService
// here means Mafia::Services::Chats::IChatsService. A new service needs its header above and one
// line below; keep it a single if it holds state that several pages read, since a transient would
// give each asker its own copy of that state.
void DomainServicesInstaller::InstallBindings(engine::DiContainer& c) {
    using namespace Mafia::Services;
    c.Bind<RankedGames::IRankedGamesService>().To<RankedGames::RankedGamesService>().AsSingle();
    c.Bind<Version::IVersionService>().To<Version::VersionService>().AsSingle();
    c.Bind<VoiceChat::IVoiceChatService>().To<VoiceChat::VoiceChatService>().AsSingle();
    c.Bind<Chats::IChatsService>().To<Chats::ChatsService>().AsSingle();
    c.Bind<Account::IAccountService>().To<Account::AccountService>().AsSingle();
    c.Bind<Infrastructure::IServiceResponseHandler>().To<Infrastructure::ServiceResponseHandler>().AsSingle();
    c.Bind<Startup::IStartupService>().To<Startup::StartupService>().AsSingle();
    // Bound under its own class because there is no interface in between: askers name
    // InternetReachabilityChecker itself. Everyone still shares the one checker.
    c.Bind<Infrastructure::InternetReachabilityChecker>().AsSingle();
    // Reachable in two ways, as the class and as IResponsePreprocessor, and both lead to the same
    // object. Two separate bindings, each a single of its own, could split that state: what is set
    // through the class might then not be seen by code that holds the interface.
    c.BindInterfacesAndSelfTo<Infrastructure::ResponsePreprocessorService, Infrastructure::IResponsePreprocessor>()
        .AsSingle();
    c.Bind<Client::IClientService>().To<Client::ClientService>().AsSingle();
    c.Bind<Auth::IAuthService>().To<Auth::AuthService>().AsSingle();
    c.Bind<Shops::IShopService>().To<Shops::ShopService>().AsSingle();
    c.Bind<FriendlyGames::IFriendlyGamesService>().To<FriendlyGames::FriendlyGamesService>().AsSingle();
    // Also a restart hook: a restart stops a running voice client first.
    c.BindInterfacesTo<Network::NetworkService, Network::INetworkService, Application::IApplicationRestartHook>()
        .AsSingle();
    // The pages' one way to the voice client.
    c.Bind<Network::IVoiceSessionService>().To<Network::VoiceSessionService>().AsSingle();
    c.Bind<Game::IGameService>().To<Game::GameService>().AsSingle();
    c.Bind<Inboxes::IInboxService>().To<Inboxes::InboxService>().AsSingle();
    // RewardService is the namespace here and RewardsService the class in it; AchievementService
    // and AchievementsService below follow the same pattern.
    c.Bind<RewardService::IRewardsService>().To<RewardService::RewardsService>().AsSingle();
    c.Bind<Leaderboards::ILeaderboardsService>().To<Leaderboards::LeaderboardsService>().AsSingle();
    c.Bind<Groups::IGroupService>().To<Groups::GroupService>().AsSingle();
    c.Bind<Groups::IGroupEventsService>().To<Groups::GroupEventsService>().AsSingle();
    c.Bind<Badge::IBadgeService>().To<Badge::BadgeService>().AsSingle();
    c.Bind<Users::IUsersService>().To<Users::UsersService>().AsSingle();
    c.Bind<Support::ISupportService>().To<Support::SupportService>().AsSingle();
    // The store-review opener beside the rating it follows; the composition's table has no row for it.
    c.Bind<Support::IMarketService>().To<Support::MarketService>().AsSingle();
    c.Bind<AchievementService::IAchievementsService>().To<AchievementService::AchievementsService>().AsSingle();
    // Written with the full path on purpose. Mafia::Presentation has a Settings namespace too, and
    // a lookup that starts in Installers reaches Presentation before the names the using directive
    // makes visible at the level of Mafia. A short Settings:: could therefore mean the
    // presentation's records and not the services.
    c.Bind<Mafia::Services::Settings::IMafiaSettingsService>()
        .To<Mafia::Services::Settings::MafiaSettingsService>()
        .AsSingle();
    c.Bind<Setups::ISetupsService>().To<Setups::SetupsService>().AsSingle();
    c.Bind<Ads::IAdsService>().To<Ads::AdsService>().AsSingle();
}

}  // namespace Mafia::Presentation::Installers
