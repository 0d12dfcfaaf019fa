// The application composed as the client composes it: every binding resolves and the
// container starts.

#include "engine/TestEngine.hpp"
#include "persistence_support.hpp"
#include "utilities_support.hpp"

#include "Scripts/Presentation/Installers/MafiaGameSettingsInstaller.hpp"
#include "Scripts/Presentation/Installers/PlatformInstaller.hpp"
#include "Scripts/Presentation/Installers/ServicesInstaller.hpp"
#include "Scripts/Services/AchievementService/IAchievementsService.hpp"
#include "Scripts/Services/Ads/IAdsService.hpp"
#include "Scripts/Services/Chats/IChatsService.hpp"
#include "Scripts/Services/Inboxes/IInboxService.hpp"
#include "Scripts/Services/Leaderboards/ILeaderboardsService.hpp"
#include "Scripts/Services/Settings/IMafiaSettingsService.hpp"
#include "Scripts/Services/Support/IMarketService.hpp"
#include "Scripts/Services/Support/ISupportService.hpp"
#include "Scripts/Services/Users/IUsersService.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/FriendlyGames/IFriendlyGamesService.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/Groups/IGroupService.hpp"
#include "Scripts/Services/RankedGames/IRankedGamesService.hpp"
#include "Scripts/Services/Setups/ISetupsService.hpp"
#include "Scripts/Services/Infrastructure/IServiceResponseHandler.hpp"
#include "Scripts/Services/RewardService/IRewardsService.hpp"
#include "Scripts/Services/Shops/IShopService.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "Scripts/WebApi/Games/IGameApi.hpp"
#include "Scripts/WebApi/Groups/IGroupApi.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpRequest.hpp"
#include "Scripts/WebApi/Infrastructure/IPendingRequestService.hpp"
#include "Scripts/WebApi/Infrastructure/ServerSettings.hpp"
#include "Scripts/WebApi/Shops/IShopApi.hpp"
#include "engine/SceneContext.hpp"
#include "engine/net/WebRequest.hpp"

#include <gtest/gtest.h>

namespace {
using namespace Mafia::Presentation::Installers;

// Loads a scene whose set-up runs the three installers on one SceneContext. The set-up holds its
// own copy of the paths, because callers pass a temporary and a later reload composes again after
// that temporary is gone. Composition happens within this call, so a failure leaves it as an
// exception.
engine::Scene* Compose(engine::Engine& engine, const PlatformPaths& paths) {
    engine.LoadScene("Main", [paths](engine::Scene& scene) {
        auto& context = scene.CreateObject("SceneContext").AddComponent<engine::SceneContext>();
        context.AddInstaller<PlatformInstaller>(paths);
        context.AddInstaller<MafiaGameSettingsInstaller>();
        context.AddInstaller<ServicesInstaller>();
    });
    return &engine.scene();
}
}  // namespace

TEST(Composition, EveryBindingResolvesAndTheContainerStarts) {
    const auto assets = UtilitiesTest::ShippedAssets();
    // Checked first, so that a missing folder is reported as such and not as a failed composition.
    ASSERT_FALSE(assets.empty()) << "the shipped assets folder is not found";
    // Declared before the engine and therefore destroyed after it, so the data folder outlasts
    // everything composed on top of it.
    PersistenceTest::TemporaryDirectory data;
    enginetest::TestEngine t;
    ASSERT_NO_THROW(Compose(*t.engine, {data.path(), assets}));
    auto* container = engine::SceneContext::Of(*t.engine);
    ASSERT_NE(container, nullptr);
    // No frame has been stepped yet: the container must already be started when Compose returns.
    ASSERT_TRUE(container->started());

    EXPECT_NE(container->Resolve<Mafia::WebApi::Games::IGameApi>(), nullptr);
    EXPECT_NE(container->Resolve<Mafia::WebApi::Shops::IShopApi>(), nullptr);
    EXPECT_NE(container->Resolve<Mafia::WebApi::Groups::IGroupApi>(), nullptr);
    EXPECT_NE(container->Resolve<Mafia::WebApi::Infrastructure::IPendingRequestService>(), nullptr);
    EXPECT_NE(container->Resolve<Mafia::Services::Application::IApplicationService>(), nullptr);
    EXPECT_NE(container->Resolve<Mafia::Services::Infrastructure::IServiceResponseHandler>(), nullptr);
    // Two lifetimes are checked side by side: resolving the token service twice gives the same
    // object, while the request builder below is a new object for each resolve.
    EXPECT_EQ(container->Resolve<Mafia::Services::UserToken::IUserTokenService>(),
              container->Resolve<Mafia::Services::UserToken::IUserTokenService>());
    EXPECT_NE(container->Resolve<Mafia::WebApi::Infrastructure::IHttpRequest>(),
              container->Resolve<Mafia::WebApi::Infrastructure::IHttpRequest>())
        << "the request builder is made per use";
    EXPECT_FALSE(container->Resolve<Mafia::WebApi::Infrastructure::ServerSettings>()->hostAddress.empty());

    // Requests built through the composition carry the decoration.
    auto request = container->Resolve<Mafia::WebApi::Infrastructure::IHttpRequest>()->Get("http://127.0.0.1:1/x", {});
    // The test sets neither a timeout nor a header, so both must come from the composed builder. A
    // change to the timeout it applies needs this number changed too.
    EXPECT_EQ(request->timeout(), 17);
    EXPECT_TRUE(request->GetRequestHeader("User-Agent").has_value());
    request->Dispose();

    // Reloading replaces the scene, so the container pointer taken above must not be used from
    // here on; the next line asks for the new one.
    t.engine->ReloadScene();  // a restart composes everything anew
    EXPECT_TRUE(engine::SceneContext::Of(*t.engine)->started());
}

// Each domain service is one instance for the whole run: its cached state is shared by all pages.
template <class TService>
void ExpectOneInstance(engine::DiContainer& container) {
    // The first result is held while the second is resolved. Otherwise a container that makes a
    // new object per call could free the first and place the second at the same address, and the
    // two would look equal.
    const std::shared_ptr<TService> first = container.Resolve<TService>();
    // Two nulls would compare equal on the next line, so null needs its own check. Neither check
    // is fatal, so the services after a failing one are still tried.
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(first, container.Resolve<TService>());
}

TEST(Composition, EveryDomainServiceIsASingleInstance) {
    PersistenceTest::TemporaryDirectory data;
    enginetest::TestEngine t;
    ASSERT_NO_THROW(Compose(*t.engine, {data.path(), UtilitiesTest::ShippedAssets()}));
    auto* container = engine::SceneContext::Of(*t.engine);
    // Fatal on failure, because every line below dereferences the pointer.
    ASSERT_NE(container, nullptr);
    // The list is kept by hand: a new domain service is covered once it has a line here, naming
    // the interface it is resolved by.
    ExpectOneInstance<Mafia::Services::FriendlyGames::IFriendlyGamesService>(*container);
    ExpectOneInstance<Mafia::Services::Game::IGameService>(*container);
    ExpectOneInstance<Mafia::Services::Groups::IGroupService>(*container);
    ExpectOneInstance<Mafia::Services::RankedGames::IRankedGamesService>(*container);
    ExpectOneInstance<Mafia::Services::Setups::ISetupsService>(*container);
    ExpectOneInstance<Mafia::Services::Shops::IShopService>(*container);
    ExpectOneInstance<Mafia::Services::RewardService::IRewardsService>(*container);
    ExpectOneInstance<Mafia::Services::Ads::IAdsService>(*container);
    ExpectOneInstance<Mafia::Services::AchievementService::IAchievementsService>(*container);
    ExpectOneInstance<Mafia::Services::Leaderboards::ILeaderboardsService>(*container);
    ExpectOneInstance<Mafia::Services::Inboxes::IInboxService>(*container);
    ExpectOneInstance<Mafia::Services::Chats::IChatsService>(*container);
    ExpectOneInstance<Mafia::Services::Support::ISupportService>(*container);
    ExpectOneInstance<Mafia::Services::Support::IMarketService>(*container);
    ExpectOneInstance<Mafia::Services::Settings::IMafiaSettingsService>(*container);
    ExpectOneInstance<Mafia::Services::Users::IUsersService>(*container);
}

TEST(Composition, AMissingSettingsFileIsACompositionFailure) {
    PersistenceTest::TemporaryDirectory data;
    // The folder exists but holds no settings file, so the failure comes from the absent file and
    // not from a bad path.
    PersistenceTest::TemporaryDirectory emptyAssets;
    enginetest::TestEngine t;
    // The error has to leave Compose while the scene loads, and as this type: a different
    // exception, or a failure put off until the first resolve, fails the test.
    EXPECT_THROW(Compose(*t.engine, {data.path(), emptyAssets.path()}), engine::CompositionError);
}
