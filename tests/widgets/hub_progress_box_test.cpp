// The hub services' wait box shown as the dialogs' wait overlay, against the fake server's
// hub over loopback: the overlay opens when a start begins, shows its Persian wait text
// while the attempts go on, and closes when the connection opens or the start is given up.

#include "app/dialogs_support.hpp"
#include "fakeserver/FakeGameServer.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "engine/ui/Image.hpp"
#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Scripts/Presentation/Installers/ServicesInstaller.hpp"
#include "Scripts/Presentation/Main/Dialogs/ProgressDialog.hpp"
#include "Scripts/Presentation/Settings/AppSettings.hpp"
#include "Scripts/Services/Debugger/DebuggerService.hpp"
#include "Scripts/Services/Dispatcher/DispatcherService.hpp"
#include "Scripts/Services/Dialogs/DialogConnectionProgressBox.hpp"
#include "Scripts/Services/HubService/HubServiceBase.hpp"
#include "Scripts/Services/SystemInfo/ISystemInfoService.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

using namespace std::chrono_literals;
using namespace Mafia::Services::HubService;
using Mafia::Presentation::Main::Dialogs::ProgressDialog;
using Mafia::Services::Dialogs::DialogConnectionProgressBox;

namespace {

constexpr const char* kPath = "/signalr/box";

class BoxHub : public Hub<BoxHub> {
public:
    BoxHub(std::string address, std::string deviceId, AccessTokenSource token, HubDependencies dependencies)
        : Hub(std::move(address), std::move(deviceId), std::move(token), std::move(dependencies)) {}
};

class BoxHubService final : public HubService<BoxHub> {
public:
    using HubService::HubService;

private:
    void SubscribeMessages(BoxHub&) override {}
};

struct Device final : Mafia::Services::SystemInfo::ISystemInfoService {
    std::string GetDeviceUniqueIdentifier() override { return "device-1"; }
};

struct Tokens final : Mafia::Services::UserToken::IUserTokenService {
    std::shared_ptr<Mafia::Domain::Account::OAuthTokens> held = std::make_shared<Mafia::Domain::Account::OAuthTokens>();
    std::shared_ptr<Mafia::Domain::Account::OAuthTokens> tokens() const override { return held; }
    void set_tokens(std::shared_ptr<Mafia::Domain::Account::OAuthTokens> value) override { held = std::move(value); }
    void InvalidateAccessToken() override { held->accessToken.reset(); }
    void Set(std::optional<std::string> access, std::optional<std::string>, const Mafia::Core::Time::DateTime&,
             std::int32_t) override {
        held->accessToken = std::move(access);
    }
    bool Expired(const Mafia::Core::Time::DateTime&, std::int32_t) const override { return false; }
};

// The dialog scene of the dialog tests, plus the main-thread services a hub takes from the
// application's container (the dispatcher over this engine's queue and the debugger).
class HubWaitBox : public DialogsTest::DialogScene {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        hubContainer = std::make_unique<engine::DiContainer>(&t.scene());
        auto& c = *hubContainer;
        auto settings = std::make_shared<Mafia::Presentation::Settings::AppSettings>();
        settings->debug = true;  // the hub's log lines tell when an attempt has failed
        c.Bind<Mafia::Presentation::Settings::AppSettings>().FromInstance(settings);
        c.Bind<engine::EngineLog>().FromInstance(std::shared_ptr<engine::EngineLog>(std::shared_ptr<void>(), &t.engine->log()));
        c.Bind<engine::MainThreadQueue>().FromInstance(
            std::shared_ptr<engine::MainThreadQueue>(std::shared_ptr<void>(), &t.engine->mainThread()));
        c.Bind<Mafia::Services::Debugger::IDebuggerService>().To<Mafia::Services::Debugger::DebuggerService>().AsSingle();
        c.BindInterfacesTo<Mafia::Services::Dispatcher::DispatcherService, Mafia::Services::Dispatcher::IDispatcherService>()
            .AsSingle();
        c.Bind<engine::Engine>().FromInstance(*t.engine);
        c.Start();

        tokens->held->accessToken = "access-1";
        box = std::make_shared<DialogConnectionProgressBox>(progress);
        service = std::make_unique<BoxHubService>(server.baseUrl() + kPath, std::make_shared<Device>(), tokens, box,
                                                  [] { return true; }, HubDependencies::From(c));
    }
    void TearDown() override {
        if (service) {
            bool stopped = false;
            service->StopHub([&] { stopped = true; });
            StepUntil([&] { return stopped; });
            service.reset();
        }
        t.Step(2, 0.0);
        hubContainer.reset();
    }

    // Frames of zero length until the condition holds; bounded.
    template <class F>
    bool StepUntil(F condition, std::chrono::milliseconds limit = 5s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition() && std::chrono::steady_clock::now() < end) {
            t.Step(1, 0.0);
            std::this_thread::yield();
        }
        return condition();
    }
    std::size_t Negotiations() const {
        std::size_t n = 0;
        for (const auto& r : server.requests())
            if (r.path == std::string(kPath) + "/negotiate") ++n;
        return n;
    }
    // Waits until the main thread has taken in the failure of attempt n (its retry timer runs).
    bool AttemptFailed(std::size_t n) {
        return StepUntil([&] {
            std::size_t failures = 0;
            for (const auto& line : t.engine->log().Texts(engine::LogLevel::Plain))
                if (line == "Start failed. retrying in 5 seconds...") ++failures;
            return failures == n;
        });
    }
    std::vector<ProgressDialog*> Overlays() { return t.scene().FindObjectsOfType<ProgressDialog>(true); }

    fakeserver::FakeGameServer server;
    std::unique_ptr<engine::DiContainer> hubContainer;
    std::shared_ptr<Tokens> tokens = std::make_shared<Tokens>();
    std::shared_ptr<DialogConnectionProgressBox> box;
    std::unique_ptr<BoxHubService> service;
};

}  // namespace

TEST_F(HubWaitBox, ThreadedTheOverlayShowsItsWaitTextWhileTheStartRetriesAndClosesOnConnecting) {
    server.AddHub(kPath, {.negotiateReply = fakeserver::Reply{.status = 503}});
    bool started = false;
    service->StartHub([&] { started = true; });
    ASSERT_EQ(Overlays().size(), 1u);
    ProgressDialog& overlay = *Overlays().front();
    EXPECT_EQ(popups(), 1u);
    EXPECT_FALSE(overlay.isNavigationClosable);
    ASSERT_TRUE(AttemptFailed(1));

    // The first attempt failed; after the overlay's delay its Persian text shows.
    Seconds(0.75);
    ASSERT_TRUE(overlay.text()->gameObject().activeSelf());
    EXPECT_EQ(overlay.text()->persianText().rfind("لطفا منتظر بمانید", 0), 0u) << overlay.text()->persianText();
    EXPECT_NEAR(overlay.backdrop()->color().a, 0.89f, 1e-6);

    // The server accepts from now on; the retry 5 s after the failure connects.
    server.AddHub(kPath, {});
    Seconds(4.4);
    ASSERT_TRUE(StepUntil([&] { return started; }));
    EXPECT_EQ(Negotiations(), 2u);
    EXPECT_EQ(popups(), 0u);
    t.Step(1, 0.0);
    EXPECT_TRUE(Overlays().empty()) << "the overlay is destroyed when it closes";
    EXPECT_EQ(server.HubClientCount(kPath), 1u);
}

TEST_F(HubWaitBox, ThreadedAStopBeforeTheConnectionClosesTheOverlay) {
    server.AddHub(kPath, {.negotiateReply = fakeserver::Reply{.status = 503}});
    bool started = false, stopped = false;
    service->StartHub([&] { started = true; });
    ASSERT_TRUE(AttemptFailed(1));
    ASSERT_EQ(Overlays().size(), 1u);
    service->StopHub([&] { stopped = true; });
    ASSERT_TRUE(StepUntil([&] { return stopped && popups() == 0; }));
    t.Step(1, 0.0);
    EXPECT_TRUE(Overlays().empty());
    EXPECT_FALSE(started);
}

TEST_F(HubWaitBox, ThreadedAnOverlayClosedElsewhereIsLeftAloneWhenTheHubConnects) {
    // The scene may drop the overlay before the hub is done with it (a page that closes
    // every popup, a scene change): the hub's later hide must not touch the dead object.
    server.AddHub(kPath, {.negotiateReply = fakeserver::Reply{.status = 503}});
    bool started = false;
    service->StartHub([&] { started = true; });
    ASSERT_TRUE(AttemptFailed(1));
    ASSERT_EQ(Overlays().size(), 1u);
    Overlays().front()->Hide();
    t.Step(1, 0.0);
    ASSERT_TRUE(Overlays().empty());

    // A second overlay opened meanwhile by someone else stays open.
    auto& other = progress->Show("", "");
    server.AddHub(kPath, {});
    Seconds(5.1);
    ASSERT_TRUE(StepUntil([&] { return started; }));
    t.Step(1, 0.0);
    ASSERT_EQ(Overlays().size(), 1u);
    EXPECT_EQ(Overlays().front(), &other);
    EXPECT_EQ(popups(), 1u);
    other.Hide();
}
