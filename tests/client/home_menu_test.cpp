// The home page's settings balloon, contact links, push-token upload, share and bottom bar on
// the composed client, against the fake game server.

#include "client_support.hpp"

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Presentation/Components/FullScreenComponent.hpp"
#include "Scripts/Presentation/Main/Header/BallonBox.hpp"
#include "Scripts/Presentation/Main/Header/SettingMenu.hpp"
#include "Scripts/Presentation/Main/HomePage/NavigationBar.hpp"
#include "Scripts/Presentation/Main/HomePage/PushTokenInitializer.hpp"
#include "Scripts/Presentation/Settings/LinkSettings.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/bridges/PushNotifications.hpp"
#include "engine/platform/bridges/ShareSheet.hpp"
#include "engine/platform/bridges/UrlOpener.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <boost/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using Mafia::Core::Time::DateTime;
using Mafia::Presentation::Main::Header::BallonBox;
using Mafia::Presentation::Main::Header::SettingMenu;
using engine::platform::PushNotifications;

// Text the screen dump has to contain before a test may press anything; SetUp waits for it.
constexpr const char* kHome = "=== HomePage / panel MainMenuPage ===";
// The token the fake account already holds. Scenario() puts it in the game data and the upload
// test hands it back as an unchanged token, so it must differ from the "device-token-2" and
// "device-token-3" used as new ones.
constexpr const char* kStoredToken = "device-token-1";

// The model is pasted in as raw JSON, neither quoted nor escaped, so callers pass complete JSON
// text: Envelope("null") gives {"code":0,"message":null,"model":null}.
std::string Envelope(const std::string& model, int code = 0) {
    return R"({"code":)" + std::to_string(code) + R"(,"message":null,"model":)" + model + "}";
}

// Answers the three GET calls listed here and gives 404 for the rest. The token upload has no
// route, so a test that expects one adds its own with AddRoute.
std::string Scenario() {
    const std::string startup = R"({"minVersion":"1.0.0","targetVersion":"1.0.0","tokenVersion":null,)"
                                R"("tokenPlatform":null,"serverTime":")" +
                                DateTime::Now().ToIsoString() + R"("})";
    const std::string shop = R"({"dailyRewards":[],"dailyRewardClaimableDay":0,"dailyRewardLastClaimedDay":0})";
    const std::string gameData = R"({"accountDetails":{"userId":5001,"displayName":"بازیکن","isProfileCompleted":true,)"
                                 R"("notificationToken":")" +
                                 std::string(kStoredToken) + R"("},"settings":{}})";
    // Each envelope goes in as a nested JSON object, not as a string, so a stray quote or brace in
    // one of the models breaks the whole scenario.
    return R"({"routes":[{"method":"GET","path":"/api/v1/Startup/GetStartupData","body":)" + Envelope(startup) +
           R"(},{"method":"GET","path":"/api/v1/Shops/GetAll","body":)" + Envelope(shop) +
           R"(},{"method":"GET","path":"/api/v1/Startup/GetGameData","body":)" + Envelope(gameData) +
           R"(}],"default":{"status":404}})";
}

// Reads in binary so that two files compare byte for byte. A file that cannot be opened gives an
// empty string, not an error, so callers have to check for that themselves.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class HomeMenu : public ::testing::Test {
protected:
    // The push and share bridges are process-wide singletons and keep state between tests. They
    // are reset before the client is built because starting the page queues the availability check
    // that the push tests answer. A failed ASSERT here makes GoogleTest skip the test body.
    void SetUp() override {
        PushNotifications::Instance().Reset();
        engine::platform::ShareSheet::Instance().Reset();
        client = std::make_unique<ClientTest::Client>(ClientTest::ClientConfig{
            .scenarioJson = Scenario(), .seed = [](engine::DiContainer& c) {
                c.Resolve<Mafia::Services::UserToken::IUserTokenService>()->Set("access", "refresh", DateTime::Now(), 864000);
            }});
        ASSERT_TRUE(client->WaitForScreen(kHome)) << client->output();
        // Later checks look for popups in the screen text, so one left from the start has to be
        // gone before the test begins.
        ASSERT_TRUE(client->StepUntil([&] { return client->Screen().find("--- popup") == std::string::npos; }));
    }
    // Leaves the singletons empty for whatever test runs next in the process. The client is still
    // alive at this point; it is destroyed with the fixture, after TearDown.
    void TearDown() override {
        PushNotifications::Instance().Reset();
        engine::platform::ShareSheet::Instance().Reset();
    }
    // Looks the menu up afresh on each call and dereferences it unchecked, so the home page must
    // be up, which SetUp has waited for.
    BallonBox& Balloon() { return *client->t.scene().FindObjectOfType<SettingMenu>()->ballonBox(); }
    // Counts the FullScreenComponent objects of the whole scene, not just the balloon's, so the
    // expected 1 and 0 hold only while nothing else puts one up.
    std::size_t Catchers() { return client->t.scene().FindObjectsOfType<Mafia::Presentation::Components::FullScreenComponent>(true).size(); }
    // Tokens in the order the server recorded their requests, whatever status it answered.
    // Duplicates are kept, so a retry would show up as a second entry. A body without a "token"
    // member throws and fails the test.
    std::vector<std::string> Tokens() const {
        std::vector<std::string> out;
        for (const auto& r : client->server.requests())
            if (r.path == "/api/v1/Startup/SetNotificationToken")
                out.push_back(std::string(boost::json::parse(r.body).at("token").as_string()));
        return out;
    }
    std::unique_ptr<ClientTest::Client> client;
};

TEST_F(HomeMenu, TheBalloonOpensWithACatcherAndClosesAnimatedOrAtOnce) {
    ASSERT_TRUE(client->Run({"press _settingMenuButton"}));
    ASSERT_TRUE(Balloon().isOpen());
    auto* catcher = Balloon().panel();
    ASSERT_NE(catcher, nullptr);
    // Under the menu, behind its controls.
    EXPECT_EQ(catcher->gameObject().parent(), &client->t.scene().FindObjectOfType<SettingMenu>()->gameObject());
    EXPECT_EQ(catcher->gameObject().siblingIndex(), 0u);

    // The second tap plays the closing animation: the balloon stays up until it ends.
    ASSERT_TRUE(client->Run({"press _settingMenuButton"}, 1));
    EXPECT_TRUE(Balloon().isOpen());
    // The catcher has to last as long as the closing balloon; the wait below then needs both gone
    // at the same step.
    EXPECT_EQ(Catchers(), 1u);
    ASSERT_TRUE(client->StepUntil([&] { return !Balloon().isOpen() && Catchers() == 0; }));

    // An entry closes it at once, then acts.
    ASSERT_TRUE(client->Run({"press _settingMenuButton", "press _setttingButton"}, 1));
    EXPECT_FALSE(Balloon().isOpen());
    // The balloon reports closed right after the press, but its catcher is only required to be
    // gone one step later.
    client->t.Step();
    EXPECT_EQ(Catchers(), 0u);
    ASSERT_TRUE(client->WaitForScreen("--- popup SettingDialogBox")) << client->Screen();
}

// The contact links are settings of the build; whatever they hold, only web and store links
// leave the application.
TEST_F(HomeMenu, TheContactBoxOpensItsFourLinksAsWebLinksOnly) {
    // The links are changed on the running client, before the box is opened, so the box has to use
    // the current settings and not values copied at startup.
    auto links = client->Resolve<Mafia::Presentation::Settings::LinkSettings>();
    links->telegramChannel = "https://t.me/example_channel";
    links->instagramPage = "https://instagram.com/example";
    // This link and the next have schemes other than web or store ones, so their buttons must open
    // nothing.
    links->rubikaChannel = "file:///data/data/secret.db";
    links->supportChat = "javascript:alert(1)";
    ASSERT_TRUE(client->Run({"press _settingMenuButton", "press _contactUsButton"}));
    const std::string screen = client->Screen();
    EXPECT_NE(screen.find("--- popup ContactUsMessageBox ---"), std::string::npos) << screen;
    for (const char* label : {"button1: تلگرام", "button2: اینستاگرام", "button3: روبیکا", "button4: پشتیبانی"})
        EXPECT_NE(screen.find(label), std::string::npos) << label << "\n" << screen;
    EXPECT_NE(screen.find("button  cancel"), std::string::npos) << screen;

    auto& opened = engine::platform::UrlOpener::Instance();
    struct Case {
        const char* button;
        std::vector<std::string> openedAfter;
    };
    // The opener's list grows over the test, so each row holds everything opened so far. Rows
    // three and four repeat row two: pressing those buttons must add no entry.
    const Case cases[] = {
        {"button1", {"https://t.me/example_channel"}},
        {"button2", {"https://t.me/example_channel", "https://instagram.com/example"}},
        {"button3", {"https://t.me/example_channel", "https://instagram.com/example"}},
        {"button4", {"https://t.me/example_channel", "https://instagram.com/example"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The first pass finds the box still open from the checks above. Later passes have to
        // reopen it, because the previous button hid it.
        if (client->Screen().find("--- popup ContactUsMessageBox") == std::string::npos) {
            ASSERT_TRUE(client->Run({"press _settingMenuButton", "press _contactUsButton"}));
        }
        ASSERT_TRUE(client->Run({std::string("press ") + c.button}));
        EXPECT_EQ(opened.opened(), c.openedAfter);
        // Each button hides the box.
        EXPECT_TRUE(client->StepUntil([&] { return client->Screen().find("ContactUsMessageBox") == std::string::npos; }))
            << client->Screen();
    }
}

TEST_F(HomeMenu, APushTokenIsUploadedOnlyWhenItDiffersFromTheAccounts) {
    // The upload is made to fail, so that the end of the test can check that a failure stays
    // silent.
    client->server.AddRoute("POST", "/api/v1/Startup/SetNotificationToken", {.status = 500});
    // The library was asked when the page started; it says it cannot work this time.
    ASSERT_EQ(PushNotifications::Instance().checksWaiting(), 1u);
    ASSERT_TRUE(PushNotifications::Instance().AnswerCheck(PushNotifications::Availability::Missing));
    client->t.Step(3);
    EXPECT_EQ(PushNotifications::Instance().tokenRequestsWaiting(), 0u);

    // Once it works: the stored token sends nothing, a new one is sent once, and its failure
    // shows nothing and is not retried.
    auto* initializer = client->t.scene().FindObjectOfType<Mafia::Presentation::Main::HomePage::PushTokenInitializer>();
    ASSERT_NE(initializer, nullptr);
    initializer->TokenReceived(kStoredToken);
    // Nothing observable marks an upload that does not happen, so the test runs a fixed number of
    // steps and then looks.
    client->t.Step(10);
    EXPECT_TRUE(Tokens().empty());
    initializer->TokenReceived("device-token-2");
    ASSERT_TRUE(client->StepUntil([&] { return Tokens().size() == 1; }));
    // Gives a retry time to reach the server; the list must still hold exactly the one token.
    client->t.Step(30);
    EXPECT_EQ(Tokens(), std::vector<std::string>{"device-token-2"});
    EXPECT_EQ(client->Screen().find("--- popup"), std::string::npos) << client->Screen();
}

TEST_F(HomeMenu, TheLibrarysAnswersReachTheUploadOnTheMainThread) {
    client->server.AddRoute("POST", "/api/v1/Startup/SetNotificationToken", {.body = Envelope("null")});
    // The chain is check, token request, token, upload. Each answer is picked up only as the
    // client steps, so the test steps between the answer and the next check.
    ASSERT_TRUE(PushNotifications::Instance().AnswerCheck(PushNotifications::Availability::Available));
    client->t.Step(2);
    ASSERT_EQ(PushNotifications::Instance().tokenRequestsWaiting(), 1u);
    ASSERT_TRUE(PushNotifications::Instance().AnswerToken("device-token-3"));
    ASSERT_TRUE(client->StepUntil([&] { return Tokens().size() == 1; }));
    EXPECT_EQ(Tokens()[0], "device-token-3");
}

TEST_F(HomeMenu, ShareSendsTheTextWithThePosterCopiedOutOfTheAssets) {
    // The share text ends with this link, so it has to be set before the button is pressed.
    client->Resolve<Mafia::Presentation::Settings::LinkSettings>()->storePage = "https://store.example/app/mafia";
    ASSERT_TRUE(client->Run({"press _shareButton"}));
    const auto& shared = engine::platform::ShareSheet::Instance().shared();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].text, "بیاید مافیا بازی  \n  لینک مایکت https://store.example/app/mafia");
    EXPECT_EQ(shared[0].mimeType, "image/jpg");
    const auto directory = client->Resolve<engine::platform::DataDirectory>();
    EXPECT_EQ(shared[0].file, directory->persistentDataPath() / "SharingPoster.jpg");
    const std::string poster = ReadAll(shared[0].file);
    // Without this, two missing files would both read as empty and the comparison below would
    // pass.
    EXPECT_FALSE(poster.empty());
    EXPECT_EQ(poster, ReadAll(directory->assetsPath() / "SharingPoster.jpg"));
}

TEST_F(HomeMenu, TheTelegramButtonOpensTheChannel) {
    // The same setting that feeds the first button of the contact box.
    client->Resolve<Mafia::Presentation::Settings::LinkSettings>()->telegramChannel = "https://t.me/example_channel";
    ASSERT_TRUE(client->Run({"press _telegramButton"}));
    EXPECT_EQ(engine::platform::UrlOpener::Instance().opened(), std::vector<std::string>{"https://t.me/example_channel"});
}

// The raised button's icon rises and its label shows; the others sink and fade.
TEST_F(HomeMenu, TheBottomBarRaisesTheIconOfThePanelOpened) {
    // Finds the icon by object name on each call. The lookups are not checked for null, so
    // renaming an icon in the scene crashes the test instead of failing an expectation.
    auto height = [&](const char* icon) {
        return client->t.scene().FindObjectOfType<Mafia::Presentation::Main::HomePage::NavigationBar>()
            ->gameObject().FindDescendant(icon)->GetComponent<engine::ui::RectTransform>()->anchoredPosition().y;
    };
    auto alpha = [&](const char* label) {
        return client->t.scene().FindObjectOfType<Mafia::Presentation::Main::HomePage::NavigationBar>()
            ->gameObject().FindDescendant(label)->GetComponent<engine::ui::Text>()->color().a;
    };
    // Ten steps of 0.02 s make 0.2 s, twice the length of the move, so the opening animation has
    // settled at 113 for the raised icon and 78 for a lowered one.
    client->t.Step(10, 0.02);
    EXPECT_FLOAT_EQ(height("_mainMenuIcon"), 113.0f);
    EXPECT_FLOAT_EQ(height("_shopIcon"), 78.0f);
    ASSERT_TRUE(client->Run({"press _shop"}, 1));
    // Two steps add 0.04 s, well short of the 0.1 s move, so the icon must be strictly between its
    // two heights.
    client->t.Step(2, 0.02);
    EXPECT_GT(height("_shopIcon"), 78.0f);
    EXPECT_LT(height("_shopIcon"), 113.0f) << "it moves over a tenth of a second";
    client->t.Step(10, 0.02);
    // The comparison allows only rounding error, so the animation has to end on its target, not
    // merely near it.
    EXPECT_FLOAT_EQ(height("_shopIcon"), 113.0f);
    EXPECT_FLOAT_EQ(height("_mainMenuIcon"), 78.0f);
    EXPECT_FLOAT_EQ(alpha("_shopText"), 1.0f);
    EXPECT_FLOAT_EQ(alpha("_mainMenuText"), 0.0f);
}

}  // namespace

namespace {

// Counts the popup headings in the screen text. Each search resumes one character past the last
// match, so no heading is counted twice and the loop ends when none is left.
std::size_t RatePrompts(const std::string& screen) {
    std::size_t count = 0;
    for (auto at = screen.find("--- popup RateDialogBox"); at != std::string::npos;
         at = screen.find("--- popup RateDialogBox", at + 1))
        ++count;
    return count;
}

}  // namespace

// The game data's refreshes set the account's `rated` again and again; the player still sees one
// prompt, and only a change of the flag to true asks again.
TEST_F(HomeMenu, TheRatePromptOpensOncePerRequestWhateverTheRefreshes) {
    auto account = client->Resolve<Mafia::Services::Account::IAccountService>()->data();
    ASSERT_NE(account, nullptr);
    // The scenario's game data has no rated field, so the test starts with no prompt.
    ASSERT_EQ(RatePrompts(client->Screen()), 0u);

    account->set_rated(true);
    ASSERT_TRUE(client->WaitForScreen("--- popup RateDialogBox")) << client->Screen();
    // Stands in for three refreshes that bring the same value; none of them is a change from false
    // to true.
    for (int refresh = 0; refresh < 3; ++refresh) account->set_rated(true);
    client->t.Step(10);
    EXPECT_EQ(RatePrompts(client->Screen()), 1u) << client->Screen();

    // Cleared and asked again while the first prompt is still up: still the one prompt.
    account->set_rated(false);
    // A real change from false to true, but with a prompt already open it must not stack a second
    // one.
    account->set_rated(true);
    client->t.Step(10);
    EXPECT_EQ(RatePrompts(client->Screen()), 1u) << client->Screen();

    // Closed: the flag unchanged asks nothing; a new request opens a new prompt.
    ASSERT_TRUE(client->Run({"press cancel"}));
    ASSERT_TRUE(client->StepUntil([&] { return RatePrompts(client->Screen()) == 0; })) << client->Screen();
    // The flag is still true from before the prompt was closed, so this assignment changes nothing
    // and must not reopen it.
    account->set_rated(true);
    client->t.Step(10);
    EXPECT_EQ(RatePrompts(client->Screen()), 0u) << client->Screen();
    account->set_rated(false);
    account->set_rated(true);
    ASSERT_TRUE(client->WaitForScreen("--- popup RateDialogBox")) << client->Screen();
    // The wait above ends as soon as one prompt shows; the extra steps would let a second one
    // appear and be counted.
    client->t.Step(10);
    EXPECT_EQ(RatePrompts(client->Screen()), 1u) << client->Screen();
}
