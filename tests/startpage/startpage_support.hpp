/*
 * A test fills the fake server and the hooks with what one run should meet, then loads the scene,
 * and from there on only steps frames, clicks, and reads the navigation stack, the message box and
 * the server's request log. The hooks carry the server address, build version and token seed into
 * the container, and carry the number of compositions back out. They belong to the fixture, so
 * they outlast a restart of the client inside one test. Replies, version and seed must be in place
 * before the launch, because the installer reads the hooks while the container is being composed.
 */
#pragma once
// The client composed as the application composes it (platform, settings and the client's
// services installers), with the start page built from its layout under the main canvas,
// stand-ins for the pages the chain opens, and the game server faked on a real socket. An
// extra installer points the server settings at the fake server, sets the build's version,
// binds the start-up chain's services the composition does not bind yet, and lets a test
// seed the token store before the chain starts.

#include "app/persistence_support.hpp"
#include "app/utilities_support.hpp"
#include "engine/TestEngine.hpp"
#include "fakeserver/FakeGameServer.hpp"

#include "Scripts/Presentation/Descriptors/DialogBoxDescriptor.hpp"
#include "Scripts/Presentation/Installers/MafiaGameSettingsInstaller.hpp"
#include "Scripts/Presentation/Installers/PlatformInstaller.hpp"
#include "Scripts/Presentation/Installers/ServicesInstaller.hpp"
#include "Scripts/Presentation/Main/Dialogs/DialogComponents.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/StartPage/StartPage.hpp"
#include "Scripts/Presentation/Main/StartPage/StartPageComponents.hpp"
#include "Scripts/Presentation/Main/StartPage/StartPageController.hpp"
#include "Scripts/Presentation/ServiceRunners/SignedInEntry.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Account/AccountService.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/Badge/IBadgeService.hpp"
#include "Scripts/Services/Dialogs/DialogFactories.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Infrastructure/ResponsePreprocessorService.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "Scripts/Services/Platform/IExternalLinkService.hpp"
#include "Scripts/Services/Settings/SettingsService.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpRequest.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpResponseHandler.hpp"
#include "Scripts/WebApi/Infrastructure/IPendingRequestService.hpp"
#include "Scripts/WebApi/Infrastructure/IUrlService.hpp"
#include "Scripts/Services/Auth/AuthService.hpp"
#include "Scripts/Services/Navigation/NavigationService.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "Scripts/Services/Shops/ShopService.hpp"
#include "Scripts/Services/Startup/StartupService.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "Scripts/Services/Version/VersionService.hpp"
#include "Scripts/WebApi/Account/AccountApi.hpp"
#include "Scripts/WebApi/Auth/AuthApi.hpp"
#include "Scripts/WebApi/Infrastructure/ServerSettings.hpp"
#include "Scripts/WebApi/Shops/ShopApi.hpp"
#include "Scripts/WebApi/Startup/StartupApi.hpp"
#include "Plugins/PersianSupport/PersianText.hpp"
#include "engine/SceneContext.hpp"
#include "engine/platform/DeviceInfo.hpp"
#include "engine/platform/bridges/UrlOpener.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ComponentRegistry.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/InputDriver.hpp"
#include "engine/ui/LayoutLibrary.hpp"
#include "engine/ui/Screen.hpp"

#include "Scripts/Presentation/Installers/ClientScene.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace StartPageTest {

namespace nav = Mafia::Services::Navigation;
using Mafia::Services::Enums::PageType;

// The model is spliced in as raw JSON, so a string model must bring its own quotes.
// Envelope("null") gives {"code":0,"message":null,"model":null}, a success code without a
// document. The message stays null here; a test that needs one writes the whole body itself.
inline std::string Envelope(const std::string& model, int code = 0) {
    return R"({"code":)" + std::to_string(code) + R"(,"message":null,"model":)" + model + "}";
}

// A start-up document; the server's time defaults to the device's clock now.
struct StartupData {
    // Both versions default to the same 2.3.1 as CompositionHooks::applicationVersion, so an
    // untouched document matches the build. Changing one default without the other alters what
    // every default run meets.
    std::string minVersion = "2.3.1";
    std::string targetVersion = "2.3.1";
    std::optional<std::string> tokenVersion;
    std::optional<int> tokenPlatform;
    std::string updateMessage = "نسخه تازه آماده است";
    std::string updateLink = "https://store.example/app";
    std::optional<Mafia::Core::Time::DateTime> serverTime;

    // Gives the bare document, which still needs Envelope around it. The strings are inserted
    // without escaping, so a quote or backslash in a field would break the JSON.
    std::string Json() const {
        // The clock is read when the document is serialized, not when the struct is made. Serve
        // serializes at once, so the reply then keeps that time however late it is fetched.
        const auto time = serverTime.value_or(Mafia::Core::Time::DateTime::Now());
        std::string json = R"({"minVersion":")" + minVersion + R"(","targetVersion":")" + targetVersion +
                           R"(","updateMessage":")" + updateMessage + R"(","updateLink":")" + updateLink +
                           R"(","serverTime":")" + time.ToIsoString() + "\"";
        // An unset optional becomes a bare null, while a set version is quoted and a set platform
        // is a plain number: 3 gives "tokenPlatform":3.
        json += R"(,"tokenVersion":)" + (tokenVersion ? "\"" + *tokenVersion + "\"" : std::string("null"));
        json += R"(,"tokenPlatform":)" + (tokenPlatform ? std::to_string(*tokenPlatform) : std::string("null"));
        return json + "}";
    }
};

// Already wrapped in its envelope, unlike StartupData::Json, so it goes into a reply body as it
// is.
inline std::string GameData(bool profileCompleted) {
    return Envelope(R"({"accountDetails":{"displayName":"بازیکن","coins":10,"isProfileCompleted":)" +
                    std::string(profileCompleted ? "true" : "false") + R"(},"settings":{},"isCafeBazaarOfferActive":false})");
}

inline const std::string kShop = Envelope(R"({"dailyRewards":[],"dailyRewardClaimableDay":0,"dailyRewardLastClaimedDay":0})");
// The token texts differ from the "access" and "refresh" that tests seed, so the stored pair shows
// whether a refresh has taken place.
inline const std::string kRefreshed = Envelope(R"({"accessToken":"access-new","refreshToken":"refresh-new","expire":864000})");

// What the extra installer does for one composition.
struct CompositionHooks {
    std::string host;
    std::string applicationVersion = "2.3.1";
    std::function<void(engine::DiContainer&)> seed;  // runs once the bindings are complete
    // Nothing in the fixture sets this back to zero; a test that launches several times resets it
    // between rounds.
    int compositions = 0;
};

// Has to run after the application's own installers, as it resolves objects they bind and fills
// only the gaps they leave.
class StartChainInstaller final : public engine::Installer {
public:
    explicit StartChainInstaller(CompositionHooks& hooks) : _hooks(hooks) {}

    void InstallBindings(engine::DiContainer& c) override {
        using namespace Mafia::Services;
        namespace Web = Mafia::WebApi;
        // The settings are changed in place through the resolved pointer, which relies on the
        // binding handing the same object to the web classes later.
        auto server = c.Resolve<Web::Infrastructure::ServerSettings>();
        server->hostAddress = _hooks.host;
        // Matches the "/api/v1/" prefix that Route and RequestsTo put before a path; the three
        // have to change together.
        server->apiVersion = "1";
        c.Resolve<engine::platform::DeviceInfo>()->set_applicationVersion(_hooks.applicationVersion);

        if (!c.HasBinding<Mafia::Presentation::Descriptors::DialogBoxDescriptor>())
            c.Bind<Mafia::Presentation::Descriptors::DialogBoxDescriptor>().FromInstance(
                std::make_shared<Mafia::Presentation::Descriptors::DialogBoxDescriptor>());
        BindIfMissing<Web::Startup::IStartupApi, Web::Startup::StartupApi>(c);
        BindIfMissing<Web::Auth::IAuthApi, Web::Auth::AuthApi>(c);
        BindIfMissing<Web::Account::IAccountApi, Web::Account::AccountApi>(c);
        BindIfMissing<Web::Shops::IShopApi, Web::Shops::ShopApi>(c);
        BindIfMissing<Version::IVersionService, Version::VersionService>(c);
        BindIfMissing<Account::IAccountService, Account::AccountService>(c);
        BindIfMissing<Auth::IAuthService, Auth::AuthService>(c);
        BindIfMissing<Shops::IShopService, Shops::ShopService>(c);
        BindIfMissing<Startup::IStartupService, Startup::StartupService>(c);
        if (!c.HasBinding<Mafia::Presentation::ServiceRunners::SignedInEntry>())
            c.Bind<Mafia::Presentation::ServiceRunners::SignedInEntry>().AsTransient();
        if (!c.HasBinding<Mafia::Presentation::Main::StartPage::StartPageController>())
            c.Bind<Mafia::Presentation::Main::StartPage::StartPageController>().AsTransient();

        // Counted once per composition: a plain launch gives 1, and a retry that restarts the
        // client gives 2.
        ++_hooks.compositions;
        // The hook is empty unless a test sets it, and calling an empty std::function throws.
        // Running it last lets it resolve any service bound above.
        if (_hooks.seed) _hooks.seed(c);
    }

private:
    template <class I, class T>
    static void BindIfMissing(engine::DiContainer& c) {
        // The check looks at the interface alone, so a binding the application already made wins,
        // whatever class is behind it. The template keyword is needed because the type of
        // Bind<I>() depends on I.
        if (!c.HasBinding<I>()) c.Bind<I>().template To<T>().AsSingle();
    }
    // A reference, not a copy, so the count reaches the test; the hooks must outlive the
    // installer.
    CompositionHooks& _hooks;
};

class StartChain : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so tests can count on a started
    // server and loaded layouts.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.Start(0, &error)) << error;
        hooks.host = server.baseUrl();
        assets = UtilitiesTest::ShippedAssets();
        ASSERT_FALSE(assets.empty()) << "the shipped assets folder is not found";
        // Screen, link opener and server time are shared by the whole process, so what an earlier
        // test left in them is cleared before the scene is built.
        engine::ui::Screen::Reset();
        engine::platform::UrlOpener::Instance().Reset();
        Mafia::Services::Infrastructure::ServerTime::Reset();

        // Every shipped layout, as the client loads them; only the start page is made.
        layouts = Mafia::Presentation::Installers::LoadClientLayouts(assets).library;
    }

    void TearDown() override { Mafia::Services::Infrastructure::ServerTime::Reset(); }

    void Route(const std::string& method, const std::string& path, fakeserver::Reply reply) {
        server.AddRoute(method, "/api/v1/" + path, std::move(reply));
    }
    // The start-up document is wrapped here, while the shop, game data and token replies come
    // wrapped. Tests call Route or AddSequence afterwards to put a different reply on one of these
    // paths.
    void Serve(const StartupData& startup, bool profileCompleted = true) {
        Route("GET", "Startup/GetStartupData", {.body = Envelope(startup.Json())});
        Route("GET", "Shops/GetAll", {.body = kShop});
        Route("GET", "Startup/GetGameData", {.body = GameData(profileCompleted)});
        Route("POST", "Auth/RefreshTokens", {.body = kRefreshed});
    }
    // A stored pair whose access token expires in the given number of seconds.
    void SeedPair(std::optional<std::string> access, std::optional<std::string> refresh, std::int32_t expiresIn) {
        // The values are captured by copy because the hook runs later, during composition. It runs
        // again on a restart and takes the time anew, so a pair seeded with 3 * 86400 = 259200
        // seconds gets its full life from each composition.
        hooks.seed = [access, refresh, expiresIn](engine::DiContainer& c) {
            c.Resolve<Mafia::Services::UserToken::IUserTokenService>()->Set(
                access, refresh, Mafia::Core::Time::DateTime::Now(), expiresIn);
        };
    }

    // Loads the scene; the navigation opens the start page once the container has started.
    void Launch() {
        // The scene builder holds its own share of the layouts, a copy of the paths and a plain
        // pointer to the hooks. It stays usable after Launch has returned, as long as the fixture
        // lives.
        auto layoutsRef = layouts;
        const auto paths = Mafia::Presentation::Installers::PlatformPaths{data.path(), assets};
        CompositionHooks* hooksRef = &hooks;
        t.engine->LoadScene("Main", [layoutsRef, paths, hooksRef](engine::Scene& scene) {
            using namespace Mafia::Presentation::Installers;
            auto& canvas = scene.CreateObject("Canvas");
            canvas.set_tag("MainCanvas");
            canvas.AddComponent<engine::ui::Canvas>();
            engine::ui::EventSystem::Ensure(scene.engine());
            layoutsRef->Instantiate("Pages/StartPage", scene, &canvas);
            for (PageType type : {PageType::LoginPage, PageType::HomePage, PageType::Registration}) {
                auto& object = scene.CreateObject(Mafia::Services::Enums::PageTypeName(type));
                object.SetParent(&canvas);
                object.AddComponent<nav::Page>().type = type;
            }
            auto& context = scene.CreateObject("SceneContext").AddComponent<engine::SceneContext>();
            context.AddInstaller<PlatformInstaller>(paths);
            context.AddInstaller<MafiaGameSettingsInstaller>();
            ServicesInstallerSettings client;
            client.startPage = PageType::StartPage;
            client.printStack = false;
            client.layouts = layoutsRef;
            context.AddInstaller<ServicesInstaller>(client);
            // Added last so that the settings and device info are already bound, and so that its
            // checks for missing bindings see everything the application binds.
            context.AddInstaller<StartChainInstaller>(*hooksRef);
        });
        // Click uses this driver, so it can be called only after Launch.
        driver = std::make_unique<engine::ui::InputDriver>(*t.engine);
    }

    // Looked up on every call and never stored, so after a restart a test reads the new
    // composition. It needs a launched scene.
    engine::DiContainer& container() { return *engine::SceneContext::Of(*t.engine); }
    nav::NavigationService& navigation() {
        // The cast is to a reference, so a different navigation class behind the interface throws
        // std::bad_cast at once.
        return dynamic_cast<nav::NavigationService&>(*container().Resolve<nav::INavigationService>());
    }
    std::optional<PageType> topPage() {
        auto stack = navigation().pageStack();
        // An empty stack gives nullopt, which equals no page type, so WaitForPage simply goes on
        // waiting before the first page opens.
        if (stack.empty()) return std::nullopt;
        return stack.back()->type;
    }
    std::size_t pageCount() { return navigation().pageStack().size(); }

    // Steps frames until the condition holds; between frames waits (bounded) for network activity.
    bool StepUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        return t.StepUntil(condition, timeout);
    }
    bool WaitForPage(PageType type) { return StepUntil([&] { return topPage() == type; }); }
    // The box shown last, once one is on screen.
    Mafia::Presentation::Main::Dialogs::MessageBox* WaitForBox() {
        Mafia::Presentation::Main::Dialogs::MessageBox* box = nullptr;
        StepUntil([&] {
            // Finding the object is not enough: the navigation must also count a popup, so that a
            // click goes to a box that is really open.
            box = t.engine->FindObjectOfType<Mafia::Presentation::Main::Dialogs::MessageBox>();
            return box != nullptr && navigation().popupCount() > 0;
        });
        return box;
    }
    static std::vector<std::string> ButtonTitles(const Mafia::Presentation::Main::Dialogs::MessageBox& box) {
        std::vector<std::string> titles;
        for (const auto& b : box.buttons())
            if (b.button->gameObject().activeSelf()) titles.push_back(b.text->persianText());
        return titles;
    }
    static std::string Caption(const Mafia::Presentation::Main::Dialogs::MessageBox& box) {
        return box.caption()->persianText();
    }
    static std::string Text(const Mafia::Presentation::Main::Dialogs::MessageBox& box) {
        return box.message()->persianText();
    }
    void Click(const std::string& path) {
        auto r = driver->Click(path);
        // A failed assertion leaves only this helper, not the calling test, which goes on with its
        // next line. The step after it gives the client a frame to act on the click.
        ASSERT_TRUE(r) << r.reason;
        t.Step();
    }
    // Runs a few frames (long enough for a closing animation) without expecting anything.
    void Settle(int frames = 60) { t.Step(frames); }
    // Counts by exact path, whatever the method or the reply, so a failed request and its retry
    // make 2. The log keeps growing across launches until the test clears it.
    std::size_t RequestsTo(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.requests())
            if (r.path == "/api/v1/" + path) ++n;
        return n;
    }
    std::shared_ptr<Mafia::Services::UserToken::IUserTokenService> tokens() {
        return container().Resolve<Mafia::Services::UserToken::IUserTokenService>();
    }

    // Members are destroyed in reverse order: the driver goes before the engine it points to, and
    // the engine before the layouts, hooks, data folder and server that the running client uses.
    // Keep this order when adding members.
    fakeserver::FakeGameServer server;
    PersistenceTest::TemporaryDirectory data;
    std::filesystem::path assets;
    CompositionHooks hooks;
    std::shared_ptr<engine::ui::LayoutLibrary> layouts;
    enginetest::TestEngine t;
    std::unique_ptr<engine::ui::InputDriver> driver;
};

}  // namespace StartPageTest
