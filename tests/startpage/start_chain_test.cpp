// The start-up chain through the start page and its controller, with the real services
// against the fake game server.

#include "startpage_support.hpp"

#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "engine/ui/Text.hpp"

namespace {

using namespace StartPageTest;
using Controller = Mafia::Presentation::Main::StartPage::StartPageController;
constexpr std::int32_t kOneDay = 86400;

TEST_F(StartChain, FirstRunOpensTheLoginPageAndShowsTheVersion) {
    Serve({});
    Launch();
    ASSERT_TRUE(WaitForPage(PageType::LoginPage));
    EXPECT_EQ(pageCount(), 1u) << "the login page is opened as primary";
    EXPECT_EQ(RequestsTo("Startup/GetStartupData"), 1u);
    EXPECT_EQ(RequestsTo("Auth/RefreshTokens"), 0u);
    EXPECT_EQ(RequestsTo("Shops/GetAll"), 0u);

    auto* page = t.engine->FindObjectOfType<Mafia::Presentation::Main::StartPage::StartPage>(true);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->versionText, nullptr);
    EXPECT_EQ(page->versionText->text(), "2.3.1");
    EXPECT_FALSE(engine::ui::Input::multiTouchEnabled());

    // The device identifier is a secret of the device: it never reaches the log.
    const std::string id = container().Resolve<engine::platform::DeviceInfo>()->deviceUniqueIdentifier();
    ASSERT_FALSE(id.empty());
    EXPECT_FALSE(t.engine->log().Contains(id));
}

TEST_F(StartChain, ServerTimeOffsetFollowsTheStartupData) {
    StartupData startup;
    const auto ahead = Mafia::Core::Time::DateTime::Now() + Mafia::Core::Time::TimeSpan::FromHours(3);
    startup.serverTime = ahead;
    Serve(startup);
    Launch();
    ASSERT_TRUE(WaitForPage(PageType::LoginPage));
    const auto difference = Mafia::Services::Infrastructure::ServerTime::now() - ahead;
    EXPECT_LT(std::abs(difference.TotalSeconds()), 5.0);
}

TEST_F(StartChain, AValidPairLeadsToHomeOrRegistration) {
    struct Case {
        bool profileCompleted;
        PageType expected;
    };
    for (const Case c : {Case{true, PageType::HomePage}, Case{false, PageType::Registration}}) {
        SCOPED_TRACE(c.profileCompleted ? "profile completed" : "profile incomplete");
        server.ClearRequests();
        Serve({}, c.profileCompleted);
        SeedPair("access", "refresh", 3 * kOneDay);  // beyond the two-day threshold
        Launch();
        ASSERT_TRUE(WaitForPage(c.expected));
        EXPECT_EQ(pageCount(), 1u);
        EXPECT_EQ(RequestsTo("Auth/RefreshTokens"), 0u);
        EXPECT_EQ(RequestsTo("Shops/GetAll"), 1u);
        EXPECT_EQ(RequestsTo("Startup/GetGameData"), 1u);
    }
}

TEST_F(StartChain, APairExpiringWithinTwoDaysIsRefreshedFirst) {
    Serve({});
    SeedPair("access", "refresh", kOneDay);
    Launch();
    ASSERT_TRUE(WaitForPage(PageType::HomePage));
    EXPECT_EQ(RequestsTo("Auth/RefreshTokens"), 1u);
    auto stored = tokens()->tokens();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->accessToken, std::optional<std::string>("access-new"));
    EXPECT_EQ(stored->refreshToken, std::optional<std::string>("refresh-new"));
}

TEST_F(StartChain, APairIssuedForAnotherVersionOrStoreForcesARefresh) {
    struct Case {
        const char* name;
        std::optional<std::string> tokenVersion;
        std::optional<int> tokenPlatformOffset;  // from the store the request names
        std::size_t refreshes;
    };
    const Case cases[] = {
        {"another version", "2.3.0", std::nullopt, 1},
        {"another store", std::nullopt, 1, 1},
        {"the same version and store", "2.3.1", 0, 0},
        {"no version and no store", "", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearRequests();
        Serve({});
        server.AddHandler("GET", "/api/v1/Startup/GetStartupData", [c](const fakeserver::RecordedRequest& r) {
            StartupData startup;
            startup.tokenVersion = c.tokenVersion;
            if (c.tokenPlatformOffset)
                startup.tokenPlatform = std::stoi(r.queryValue("Platform").value_or("0")) + *c.tokenPlatformOffset;
            if (c.refreshes > 0) startup.minVersion = "not a version";  // the version gate is skipped
            return fakeserver::Reply{.body = Envelope(startup.Json())};
        });
        SeedPair("access", "refresh", 3 * kOneDay);
        Launch();
        ASSERT_TRUE(WaitForPage(PageType::HomePage));
        EXPECT_EQ(RequestsTo("Auth/RefreshTokens"), c.refreshes);
    }
}

TEST_F(StartChain, OptionalUpdateOffersLaterAndClosesWithTheBackKey) {
    StartupData startup;
    startup.targetVersion = "2.4.0";
    Serve(startup);
    Launch();
    auto* box = WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Caption(*box), "آپدیت");
    EXPECT_EQ(Text(*box), startup.updateMessage);
    EXPECT_EQ(ButtonTitles(*box), (std::vector<std::string>{"آپدیت", "بعدا"}));
    EXPECT_FALSE(box->cancellButton() && box->cancellButton()->gameObject().activeSelf());

    // The back key closes it and runs neither action: the chain waits, nothing is opened.
    driver->PressBack();
    Settle();
    EXPECT_EQ(navigation().popupCount(), 0u);
    EXPECT_EQ(topPage(), PageType::StartPage);
    EXPECT_FALSE(t.engine->quitRequested());
    EXPECT_TRUE(engine::platform::UrlOpener::Instance().opened().empty());
}

TEST_F(StartChain, OptionalUpdateLaterGoesOnWithTheChain) {
    StartupData startup;
    startup.minVersion = "2.0.0";
    startup.targetVersion = "2.4.0";
    Serve(startup);
    SeedPair("access", "refresh", 3 * kOneDay);
    Launch();
    ASSERT_NE(WaitForBox(), nullptr);
    Click("Canvas/MessageBox/button2");
    Click("Canvas/MessageBox/button2");  // a second press while it closes does nothing more
    ASSERT_TRUE(WaitForPage(PageType::HomePage));
    Settle();
    EXPECT_EQ(navigation().popupCount(), 0u);
    EXPECT_EQ(RequestsTo("Shops/GetAll"), 1u) << "the chain went on once";
    EXPECT_EQ(RequestsTo("Startup/GetGameData"), 1u);
    EXPECT_FALSE(t.engine->quitRequested());
}

TEST_F(StartChain, ForcedUpdateHasOneButtonThatOpensTheStoreThenQuits) {
    StartupData startup;
    startup.minVersion = "2.3.2";
    startup.targetVersion = "2.4.0";
    Serve(startup);
    SeedPair("access", "refresh", 3 * kOneDay);
    Launch();
    auto* box = WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Caption(*box), "آپدیت");
    EXPECT_EQ(ButtonTitles(*box), (std::vector<std::string>{"آپدیت"}));

    driver->PressBack();
    Settle();
    EXPECT_EQ(navigation().popupCount(), 1u) << "the back key does not close the forced box";

    Click("Canvas/MessageBox/button1");
    EXPECT_EQ(engine::platform::UrlOpener::Instance().opened(), (std::vector<std::string>{startup.updateLink}));
    EXPECT_TRUE(t.engine->quitRequested());
    Settle();
    EXPECT_EQ(topPage(), PageType::StartPage) << "the chain does not go on";
    EXPECT_EQ(RequestsTo("Shops/GetAll"), 0u);
}

TEST_F(StartChain, ARefusedRefreshTokenShowsTheSignInErrorThenTheLoginPage) {
    Serve({});
    Route("POST", "Auth/RefreshTokens", {.body = R"({"code":6,"message":"refused","model":null})"});
    SeedPair("access", "refresh", kOneDay);
    Launch();
    auto* box = WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Caption(*box), Controller::ErrorCaption);
    EXPECT_EQ(Text(*box), "مشکلی در ورود به حساب وجود داشت. لطفا مجددا وارد حساب خود شوید.");
    EXPECT_EQ(topPage(), PageType::StartPage);
    Click("Canvas/MessageBox/button1");
    ASSERT_TRUE(WaitForPage(PageType::LoginPage));
}

TEST_F(StartChain, AFailedShopLoadRetriesByRestartingTheApplication) {
    Serve({});
    Route("GET", "Shops/GetAll", {.status = 500, .body = R"({"code":-1,"message":null,"model":null})"});
    SeedPair("access", "refresh", 3 * kOneDay);
    Launch();
    auto* box = WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Caption(*box), "خطا ");
    EXPECT_NE(Text(*box).find("تلاش مجدد؟"), std::string::npos);
    EXPECT_EQ(hooks.compositions, 1);

    Route("GET", "Shops/GetAll", {.body = kShop});
    Click("Canvas/MessageBox/button1");
    ASSERT_TRUE(StepUntil([&] { return hooks.compositions == 2; })) << "the retry restarts the application";
    ASSERT_TRUE(WaitForPage(PageType::HomePage));
    EXPECT_EQ(RequestsTo("Startup/GetStartupData"), 2u) << "everything ran again from the start";
}

TEST_F(StartChain, UnauthorizedDuringStartupLogsOutBehindTheRestartBox) {
    Serve({});
    Route("GET", "Startup/GetStartupData", {.status = 401});
    SeedPair("access", "refresh", 3 * kOneDay);
    Launch();
    auto* box = WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Text(*box), "دسترسی به حساب کاربری ممکن نیست");
    EXPECT_EQ(Caption(*box), "خطا ");
    auto stored = tokens()->tokens();
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->accessToken.has_value() && !stored->accessToken->empty());
    EXPECT_EQ(stored->refreshToken, std::optional<std::string>("refresh"));
    Settle();
    EXPECT_EQ(navigation().popupCount(), 1u) << "only the reaction's box: the step shows no retry of its own";

    // After the restart the pair is refreshed with the refresh token.
    Serve({});
    hooks.seed = nullptr;
    Click("Canvas/MessageBox/button1");
    ASSERT_TRUE(StepUntil([&] { return hooks.compositions == 2; }));
    ASSERT_TRUE(WaitForPage(PageType::HomePage));
    EXPECT_EQ(RequestsTo("Auth/RefreshTokens"), 1u);
}

TEST_F(StartChain, AGeneralErrorStopsTheChainBehindTheServersMessage) {
    Serve({});
    Route("GET", "Startup/GetStartupData", {.body = R"({"code":1,"message":"سرور در حال تعمیر است","model":null})"});
    Launch();
    auto* box = WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Text(*box), "سرور در حال تعمیر است");
    EXPECT_EQ(Caption(*box), "خطا ");
    Click("Canvas/MessageBox/button1");
    Settle();
    EXPECT_EQ(navigation().popupCount(), 0u);
    EXPECT_EQ(topPage(), PageType::StartPage);
    EXPECT_EQ(RequestsTo("Startup/GetStartupData"), 1u);
}

// Replies the chain cannot go on with are failed steps: the retry prompt, then the same step
// again, never a crash.
TEST_F(StartChain, UnusableRepliesAreRetriedSteps) {
    struct Case {
        const char* name;
        const char* path;
        std::string unusable;
        std::string usable;
    };
    StartupData badVersion;
    badVersion.minVersion = "2.x";
    const Case cases[] = {
        {"start-up data without its document", "Startup/GetStartupData", Envelope("null"), Envelope(StartupData{}.Json())},
        {"a minimum version that does not parse", "Startup/GetStartupData", Envelope(badVersion.Json()),
         Envelope(StartupData{}.Json())},
        {"game data without its document", "Startup/GetGameData", Envelope("null"), GameData(true)},
        {"a server that cannot answer", "Startup/GetGameData", "", GameData(true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearRequests();
        Serve({});
        const fakeserver::Reply first =
            c.unusable.empty() ? fakeserver::Reply{.status = 503} : fakeserver::Reply{.body = c.unusable};
        server.AddSequence("GET", std::string("/api/v1/") + c.path, {first, {.body = c.usable}});
        SeedPair("access", "refresh", 3 * kOneDay);
        Launch();
        auto* box = WaitForBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Caption(*box), "خطا ");
        EXPECT_NE(Text(*box).find("تلاش مجدد؟"), std::string::npos);
        EXPECT_EQ(topPage(), PageType::StartPage);
        Click("Canvas/MessageBox/button1");
        ASSERT_TRUE(WaitForPage(PageType::HomePage));
        EXPECT_EQ(RequestsTo(c.path), 2u);
        EXPECT_EQ(hooks.compositions, 1) << "a retried step does not restart";
        hooks.compositions = 0;
    }
}

}  // namespace
