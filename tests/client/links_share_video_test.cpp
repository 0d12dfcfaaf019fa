// What leaves the application for the device, on the composed client: links to the system's
// opener (web links only reach the desktop's browser), the share text to the clipboard with a
// notice, and the rewarded video played on the ad library's stand-in screen against a server
// that pays once per watched video.

#include "client_support.hpp"

#include "Scripts/Core/Time/DateTime.hpp"

#include "Scripts/Presentation/Main/HomePage/Shop/ShopPage.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Presentation/Settings/LinkSettings.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "engine/platform/bridges/RewardedVideoNetwork.hpp"
#include "engine/platform/bridges/RewardedVideoStandIn.hpp"
#include "engine/platform/bridges/ShareSheet.hpp"
#include "engine/platform/bridges/UrlOpener.hpp"
#include "engine/ui/Clipboard.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputDriver.hpp"
#include "engine/ui/Text.hpp"
#include "fakeserver/AdRewards.hpp"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using engine::platform::RewardedVideoNetwork;
using engine::platform::RewardedVideoStandIn;
using engine::platform::UrlOpener;

constexpr auto kWait = 15s;
constexpr const char* kHome = "=== HomePage / panel MainMenuPage ===";
// The demo's returning player, and the coins one video pays in its settings.
constexpr const char* kPlayerToken = "demo-returning-access";
constexpr int kVideoCoins = 40;
constexpr int kStartCoins = 2450;

class DeviceFronts : public ::testing::Test {
protected:
    void SetUp() override {
        RewardedVideoNetwork::Instance().Reset();
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    // The home page of the signed-in player, the rate question put off.
    void Start() {
        // The desktop's browser, as the window installs it.
        UrlOpener::Instance().set_systemOpener([this](const std::string& url, std::string&) {
            browser.push_back(url);
            return true;
        });
        engine::ui::Clipboard::set_text("");
        client = std::make_unique<ClientTest::Client>(ClientTest::ClientConfig{.seed = [](engine::DiContainer& c) {
            c.Resolve<Mafia::Services::UserToken::IUserTokenService>()->Set(kPlayerToken, "demo-returning-refresh",
                                                                            Mafia::Core::Time::DateTime::Now(), 864000);
        }});
        const auto scenario = fakeserver::LoadScenarioFile((client->assets / "demo" / "scenario.json").string());
        ASSERT_TRUE(scenario) << scenario.error;
        ledger = fakeserver::ServeAdRewards(client->server, *scenario.scenario, {.wait = std::chrono::minutes(10)});
        ASSERT_NO_FATAL_FAILURE(ReachHome());
    }
    void ReachHome() {
        ASSERT_TRUE(client->WaitForScreen(kHome, kWait)) << client->output();
        // The demo's player is asked to rate the game: later.
        ASSERT_TRUE(client->WaitForScreen("--- popup RateDialogBox", kWait)) << client->Screen();
        ASSERT_TRUE(Press("_rateLaterButton"));
        ASSERT_TRUE(client->StepUntil([&] { return client->Screen().find("--- popup") == std::string::npos; }, kWait))
            << client->Screen();
        account = client->Resolve<Mafia::Services::Account::IAccountService>()->data();
        ASSERT_TRUE(account);
        coinsSeen = account->onCoinsChanged.SubscribeScoped([this](int from, int to) {
            coinChanges.push_back(std::to_string(from) + ">" + std::to_string(to));
        });
    }
    void TearDown() override {
        UrlOpener::Instance().set_systemOpener(nullptr);
        RewardedVideoNetwork::Instance().Reset();
    }

    RewardedVideoStandIn& StandIn() {
        auto* standIn = client->t.scene().FindObjectOfType<RewardedVideoStandIn>(true);
        EXPECT_NE(standIn, nullptr);
        return *standIn;
    }
    std::string Timer() { return StandIn().adTimerText()->text(); }
    // Steps engine time (the stand-in's clock).
    void StepSeconds(double seconds) { client->t.engine->StepFrames(static_cast<int>(seconds * 60), 1.0 / 60.0); }
    bool Logged(const std::string& text) { return client->engine().log().Contains(text); }

    // A tap through the terminal's press, which must reach its object.
    ::testing::AssertionResult Press(const std::string& name) {
        const auto before = client->output().size();
        const bool ran = client->Run({"press " + name});
        const std::string after = client->output().substr(before);
        if (!ran) return ::testing::AssertionFailure() << "press " << name << " failed: " << after;
        if (after.find("\n! ") != std::string::npos || after.rfind("! ", 0) == 0)
            return ::testing::AssertionFailure() << after;
        return ::testing::AssertionSuccess();
    }

    // The shop at its coin section, its free-video cell ready.
    void OpenTheFreeVideo() {
        ASSERT_TRUE(Press("_showAddButton"));
        ASSERT_TRUE(client->WaitForScreen("=== HomePage / panel ShopPage ===", kWait)) << client->Screen();
        client->t.Step(60);
        // A finger on the cell's picture, which hands the tap to the cell's button.
        ASSERT_TRUE(Press("goldCell1#1/_iconImage"));
        ASSERT_TRUE(client->StepUntil([&] { return StandIn().showing(); }, kWait)) << client->output().substr(client->output().size() > 3000 ? client->output().size() - 3000 : 0);
    }

    std::vector<std::string> browser;
    std::unique_ptr<ClientTest::Client> client;
    std::shared_ptr<fakeserver::AdRewardLedger> ledger;
    std::shared_ptr<Mafia::Services::Startup::Models::AccountDetailsServiceOutput> account;
    engine::ScopedSubscription coinsSeen;
    std::vector<std::string> coinChanges;
};

// Whatever the build's links hold, only web links reach the browser; the rest are refused
// and logged before anything runs.
TEST_F(DeviceFronts, AWebContactLinkOpensInTheBrowserAndAScriptLinkIsRefused) {
    auto links = client->Resolve<Mafia::Presentation::Settings::LinkSettings>();
    links->telegramChannel = "https://t.me/example_channel";
    links->supportChat = "javascript:alert(1)";
    links->rubikaChannel = "intent://scan/#Intent;scheme=zxing;end";
    struct Case {
        const char* button;
        std::vector<std::string> browserAfter;
    };
    const Case cases[] = {{"button1", {"https://t.me/example_channel"}},
                          {"button4", {"https://t.me/example_channel"}},
                          {"button3", {"https://t.me/example_channel"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(client->Run({"press _settingMenuButton", "press _contactUsButton", std::string("press ") + c.button}))
            << client->output();
        EXPECT_EQ(browser, c.browserAfter);
        ASSERT_TRUE(client->StepUntil([&] { return client->Screen().find("ContactUsMessageBox") == std::string::npos; }));
    }
    EXPECT_TRUE(Logged("opened https://t.me/example_channel"));
    EXPECT_TRUE(Logged("Refused to open the link \"javascript:alert(1)\""));
    EXPECT_TRUE(Logged("Refused to open the link \"intent://scan/#Intent;scheme=zxing;end\""));
}

TEST_F(DeviceFronts, ShareCopiesTheShareTextAndSaysSo) {
    client->Resolve<Mafia::Presentation::Settings::LinkSettings>()->storePage = "https://store.example/app/mafia";
    ASSERT_TRUE(client->Run({"press _shareButton"}));
    ASSERT_TRUE(client->WaitForScreen("--- popup MessageBox ---", kWait)) << client->Screen();
    EXPECT_EQ(engine::ui::Clipboard::text(), "بیاید مافیا بازی  \n  لینک مایکت https://store.example/app/mafia");
    EXPECT_NE(client->Screen().find("متن اشتراک کپی شد"), std::string::npos) << client->Screen();
    ASSERT_EQ(engine::platform::ShareSheet::Instance().shared().size(), 1u);
}

// The free-video road: the stand-in loads the video, counts down on engine time and, at the
// end, reports the reward and the close; the server pays once and the balance grows by its
// reward once. A second report within the waiting time would be refused by the server.
TEST_F(DeviceFronts, AVideoWatchedToTheEndPaysTheServersRewardOnce) {
    OpenTheFreeVideo();
    const std::string screen = client->Screen();
    EXPECT_NE(screen.find("--- popup RewardedVideoStandIn ---"), std::string::npos) << screen;
    EXPECT_EQ(Timer(), "۵");
    EXPECT_TRUE(Logged("onOpenAd "));

    StepSeconds(2.1);
    EXPECT_EQ(Timer(), "۳");
    EXPECT_TRUE(StandIn().showing());
    EXPECT_EQ(client->RequestsTo("Ads/RewardedVideoWereSeen"), 0u) << "nothing is paid while it plays";
    // The page beneath takes no taps while the video covers it.
    {
        engine::ui::InputDriver driver(client->engine());
        const auto tap = driver.Click("goldCell1#1/_button");
        EXPECT_FALSE(tap);
        EXPECT_NE(tap.reason.find("RewardedVideoStandIn/_adPanel"), std::string::npos) << tap.reason;
    }

    StepSeconds(3.2);
    EXPECT_FALSE(StandIn().showing());
    ASSERT_TRUE(client->StepUntil([&] { return client->Screen().find("دریافت کردی") != std::string::npos; }, kWait))
        << client->Screen();
    EXPECT_EQ(coinChanges, (std::vector<std::string>{std::to_string(kStartCoins) + ">" + std::to_string(kStartCoins + kVideoCoins)}));
    EXPECT_EQ(client->RequestsTo("Ads/RewardedVideoWereSeen"), 1u);
    EXPECT_EQ(ledger->videosPaid(), 1u);
    EXPECT_EQ(ledger->coinsPaid(std::string("Bearer ") + kPlayerToken), kVideoCoins);
    ASSERT_TRUE(account->nextValidVideoAdTime.has_value());
    EXPECT_EQ(account->nextValidVideoAdTime->ToIsoString().substr(0, 19),
              fakeserver::IsoUtc(*ledger->nextValidTime(std::string("Bearer ") + kPlayerToken)).substr(0, 19));
    EXPECT_TRUE(Logged("onReward ") && Logged("onCloseAd "));

    // The waiting time runs: the cell is not ready, a tap starts no video.
    ASSERT_TRUE(Press("button1"));
    client->t.Step(30);
    const auto requests = RewardedVideoNetwork::Instance().requestedZones().size();
    ASSERT_TRUE(Press("goldCell1#1/_button"));
    StepSeconds(1);
    EXPECT_EQ(RewardedVideoNetwork::Instance().requestedZones().size(), requests);
    EXPECT_EQ(coinChanges.size(), 1u);
}

TEST_F(DeviceFronts, AVideoClosedEarlyGivesNothing) {
    OpenTheFreeVideo();
    StepSeconds(2);
    ASSERT_TRUE(Press("_closeAdButton"));
    EXPECT_FALSE(StandIn().showing());
    StepSeconds(6);
    EXPECT_EQ(client->RequestsTo("Ads/RewardedVideoWereSeen"), 0u);
    EXPECT_EQ(ledger->videosPaid(), 0u);
    EXPECT_TRUE(coinChanges.empty());
    EXPECT_FALSE(account->nextValidVideoAdTime && *account->nextValidVideoAdTime > Mafia::Core::Time::DateTime::Now());
    EXPECT_EQ(client->Screen().find("--- popup"), std::string::npos) << client->Screen();
    EXPECT_TRUE(Logged("onCloseAd "));
    EXPECT_FALSE(Logged("onReward "));
    // The next video plays again from the start.
    ASSERT_TRUE(Press("goldCell1#1/_button"));
    ASSERT_TRUE(client->StepUntil([&] { return StandIn().showing(); }, kWait));
    EXPECT_EQ(Timer(), "۵");
}

}  // namespace

namespace {

// A restart while a video plays takes the video with the old scene: unpaid, and the new
// scene's screen plays the next one.
TEST_F(DeviceFronts, ARestartMidVideoLeavesTheNextVideoFreeToPlay) {
    OpenTheFreeVideo();
    const auto restarted = ClientTest::RestartedSince(*client);
    client->Resolve<Mafia::Services::Application::IApplicationService>()->Restart();
    ASSERT_TRUE(client->StepUntil(restarted, kWait));
    EXPECT_FALSE(RewardedVideoNetwork::Instance().showing());
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    OpenTheFreeVideo();
    StepSeconds(5.2);
    ASSERT_TRUE(client->StepUntil([&] { return client->Screen().find("دریافت کردی") != std::string::npos; }, kWait))
        << client->Screen();
    EXPECT_EQ(ledger->videosPaid(), 1u);
}

}  // namespace
