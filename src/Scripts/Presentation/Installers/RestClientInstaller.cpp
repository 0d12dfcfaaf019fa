/*
 * Registers the REST client in two layers: first the shared machinery that prepares, sends and
 * reads requests, then one API class per area of the server. The lifetimes differ on purpose.
 * Address building, preprocessing, response handling and the list of pending requests are singles
 * and so common to all calls, while the request and the transport are transient and belong to
 * whoever asked for them. The API classes are singles behind interfaces, which keeps the domain
 * services free of HTTP types.
 */
#include "Scripts/Presentation/Installers/AreaInstallers.hpp"

#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/DeviceInfo.hpp"
#include "engine/platform/KeyStore.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/net/HttpClient.hpp"
#include "Scripts/DataAccess/IRepository.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Infrastructure/RequestPreprocessorService.hpp"
#include "Scripts/WebApi/Account/AccountApi.hpp"
#include "Scripts/WebApi/Acheivements/AchievementsApi.hpp"
#include "Scripts/WebApi/Ads/AdsApi.hpp"
#include "Scripts/WebApi/Auth/AuthApi.hpp"
#include "Scripts/WebApi/Chats/ChatsApi.hpp"
#include "Scripts/WebApi/Client/ClientApi.hpp"
#include "Scripts/WebApi/FriednlyGames/FriendlyGamesApi.hpp"
#include "Scripts/WebApi/Games/GameApi.hpp"
#include "Scripts/WebApi/Groups/GroupApi.hpp"
#include "Scripts/WebApi/Inboxes/InboxApi.hpp"
#include "Scripts/WebApi/Infrastructure/HttpRequest.hpp"
#include "Scripts/WebApi/Infrastructure/HttpResponseHandler.hpp"
#include "Scripts/WebApi/Infrastructure/PendingRequestService.hpp"
#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"
#include "Scripts/WebApi/Infrastructure/UrlService.hpp"
#include "Scripts/WebApi/Leaderboards/LeaderboardsApi.hpp"
#include "Scripts/WebApi/RankedGames/RankedGamesApi.hpp"
#include "Scripts/WebApi/Rewards/RewardsApi.hpp"
#include "Scripts/WebApi/Settings/SettingsApi.hpp"
#include "Scripts/WebApi/Setups/SetupsApi.hpp"
#include "Scripts/WebApi/Shops/ShopApi.hpp"
#include "Scripts/WebApi/Startup/StartupApi.hpp"
#include "Scripts/WebApi/Support/SupportApi.hpp"
#include "Scripts/WebApi/Users/UsersApi.hpp"

namespace Mafia::Presentation::Installers {

// Only registers: no request is made and no object is built here. The alias Web shortens the names
// of the web layer, so Web::Users::IUsersApi is Mafia::WebApi::Users::IUsersApi.
void RestClientInstaller::InstallBindings(engine::DiContainer& c) {
    namespace Web = Mafia::WebApi;
    using Web::Infrastructure::IHttpPreprocessor;
    c.Bind<Web::Infrastructure::IUrlService>().To<Web::Infrastructure::UrlService>().AsSingle();
    // The interface belongs to the web layer and the class to the services, so the web layer can
    // call it without naming a service. Code that needs the class itself gets the same object as
    // code that asks for IHttpPreprocessor.
    c.BindInterfacesAndSelfTo<Mafia::Services::Infrastructure::RequestPreprocessorService, IHttpPreprocessor>()
        .AsSingle();
    // Transient, so each resolve gives a new request and the data of one call can't run into
    // another. As a single, two calls in flight would write to the same object.
    c.Bind<Web::Infrastructure::IHttpRequest>().To<Web::Infrastructure::HttpRequest>().AsTransient();
    c.Bind<Web::Infrastructure::IHttpResponseHandler>().To<Web::Infrastructure::HttpResponseHandler>().AsSingle();
    // Has to be a single: pending requests can be tracked in one place only if everyone reports to
    // the same object.
    c.Bind<Web::Infrastructure::IPendingRequestService>().To<Web::Infrastructure::PendingRequestService>().AsSingle();
    // Each asker gets its own transport. A single that receives one in its constructor keeps that
    // same transport for as long as it lives.
    c.Bind<Web::Infrastructure::RestTransport>().AsTransient();

    c.Bind<Web::RankedGames::IRankedGamesApi>().To<Web::RankedGames::RankedGamesApi>().AsSingle();
    c.Bind<Web::Chats::IChatsApi>().To<Web::Chats::ChatsApi>().AsSingle();
    c.Bind<Web::Account::IAccountApi>().To<Web::Account::AccountApi>().AsSingle();
    c.Bind<Web::Startup::IStartupApi>().To<Web::Startup::StartupApi>().AsSingle();
    c.Bind<Web::Client::IClientApi>().To<Web::Client::ClientApi>().AsSingle();
    c.Bind<Web::Auth::IAuthApi>().To<Web::Auth::AuthApi>().AsSingle();
    c.Bind<Web::Shops::IShopApi>().To<Web::Shops::ShopApi>().AsSingle();
    c.Bind<Web::FriednlyGames::IFriendlyGamesApi>().To<Web::FriednlyGames::FriendlyGamesApi>().AsSingle();
    c.Bind<Web::Games::IGameApi>().To<Web::Games::GameApi>().AsSingle();
    c.Bind<Web::Inboxes::IInboxApi>().To<Web::Inboxes::InboxApi>().AsSingle();
    // The Achivments namespace holds two APIs, this one for rewards and IAchievementsApi below,
    // although their headers lie in different folders.
    c.Bind<Web::Achivments::IRewardsApi>().To<Web::Achivments::RewardsApi>().AsSingle();
    c.Bind<Web::Leaderboards::ILeaderboardsApi>().To<Web::Leaderboards::LeaderboardsApi>().AsSingle();
    c.Bind<Web::Groups::IGroupApi>().To<Web::Groups::GroupApi>().AsSingle();
    c.Bind<Web::Users::IUsersApi>().To<Web::Users::UsersApi>().AsSingle();
    c.Bind<Web::Support::ISupportApi>().To<Web::Support::SupportApi>().AsSingle();
    c.Bind<Web::Achivments::IAchievementsApi>().To<Web::Achivments::AchievementsApi>().AsSingle();
    c.Bind<Web::Settings::ISettingsApi>().To<Web::Settings::SettingsApi>().AsSingle();
    c.Bind<Web::Setups::ISetupsApi>().To<Web::Setups::SetupsApi>().AsSingle();
    // A new area of the server is added the same way: an interface, its class and one single here,
    // with the matching domain service bound in DomainServicesInstaller.
    c.Bind<Web::Ads::IAdsApi>().To<Web::Ads::AdsApi>().AsSingle();
}

}  // namespace Mafia::Presentation::Installers
