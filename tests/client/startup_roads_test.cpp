// The roads from launch to the first real page, through the whole composed client against
// the fake game server over HTTP: what the terminal shows on each road (pages, boxes and
// their texts) and what pressing the boxes' buttons does.

#include "client_support.hpp"

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Scripts/Services/Navigation/NavigationService.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "engine/platform/DeviceInfo.hpp"
#include "engine/ui/Input.hpp"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using Mafia::Core::Time::DateTime;
using Mafia::Core::Time::TimeSpan;
using Mafia::Services::Infrastructure::ServerTime;
// Token lifetimes in these tests are in seconds. One day (86400) is inside the two-day refresh
// threshold of 172800, and three days (259200) are beyond it.
constexpr std::int32_t kOneDay = 86400;
// The composed client's own version and store (the device's defaults and the settings).
constexpr const char* kAppVersion = "1.0.0";
// The number the client under test counts as its own store: a pair marked with it is kept, while
// one marked with the other number below is refreshed.
constexpr int kCafeBazaar = 1;
constexpr int kMyket = 2;

// Both model and message are spliced in as raw JSON. The default message is therefore the JSON
// literal null, and a real text must bring its own quotes. Envelope("null", -1) gives
// {"code":-1,"message":null,"model":null}.
std::string Envelope(const std::string& model, int code = 0, const std::string& message = "null") {
    return R"({"code":)" + std::to_string(code) + R"(,"message":)" + message + R"(,"model":)" + model + "}";
}

// A start-up document; the server's time is the device's clock now unless given.
struct StartupData {
    // Both versions default to the client's own, so neither update box appears unless a test
    // raises one of them. The texts of this struct go into the JSON unescaped and must hold no
    // quote or backslash.
    std::string minVersion = kAppVersion;
    std::string targetVersion = kAppVersion;
    // Unset is written as JSON null, which differs from an empty string, written as "". The
    // refresh test uses both forms.
    std::optional<std::string> tokenVersion;
    std::optional<int> tokenPlatform;
    std::string updateMessage = "نسخه تازه آماده است";
    std::string updateLink = "https://store.example/app";
    // When unset, the clock is read while the scenario is being written, not when the server
    // replies.
    std::optional<DateTime> serverTime;

    std::string Json() const {
        // The quotes are added here and not in the surrounding literal, because null must stand
        // without them.
        auto text = [](const std::optional<std::string>& v) { return v ? "\"" + *v + "\"" : std::string("null"); };
        return R"({"minVersion":")" + minVersion + R"(","targetVersion":")" + targetVersion +
               R"(","updateMessage":")" + updateMessage + R"(","updateLink":")" + updateLink +
               R"(","serverTime":")" + serverTime.value_or(DateTime::Now()).ToIsoString() +
               R"(","tokenVersion":)" + text(tokenVersion) + R"(,"tokenPlatform":)" +
               (tokenPlatform ? std::to_string(*tokenPlatform) : std::string("null")) + "}";
    }
};

// One route of a scenario file; `reply` is the reply's keys (status, body, delayMs...).
std::string Route(const std::string& method, const std::string& path, const std::string& reply) {
    // The reply is a list of bare keys without braces and must not be empty, since a comma always
    // precedes it. With "status":401 as the reply and Shops/GetAll as the path, the result is
    // {"method":"GET","path":"/api/v1/Shops/GetAll","status":401}.
    return R"({"method":")" + method + R"(","path":"/api/v1/)" + path + R"(",)" + reply + "}";
}
// Returns keys without braces, so a caller can append more of them, as the server time test does
// with delayMs.
std::string Body(const std::string& body, int status = 200) {
    return R"("status":)" + std::to_string(status) + R"(,"body":)" + body;
}
// Gives successive requests to one path different replies, so a test can fail the first call and
// let the call after a restart succeed. Unlike in Route, each reply needs its own braces here
// because it is an element of an array.
std::string Sequence(const std::string& method, const std::string& path, const std::vector<std::string>& replies) {
    std::string list;
    for (const auto& r : replies) list += (list.empty() ? "{" : ",{") + r + "}";
    return Route(method, path, R"("sequence":[)" + list + "]");
}

// The refusal travels in the envelope's code, with HTTP status 200, so the client has to read the
// body to notice it.
const std::string kInvalidRefreshToken = Envelope("null", 6, "\"refused\"");

// The start-up routes of a healthy server, then the test's own (a later route of the same
// method and path replaces the earlier one).
struct Roads {
    StartupData startup;
    bool profileCompleted = true;
    // These are finished strings. One built from startup.Json() keeps the values of that moment,
    // so a test must set the startup fields before it builds the override.
    std::vector<std::string> overrides;

    std::string Json() const {
        // The display name is what the tests look for to prove that the game data reached the
        // page: as a text on the home page, as a field's content on the registration page.
        const std::string gameData =
            R"({"accountDetails":{"displayName":"بازیکن","coins":10,"isProfileCompleted":)" +
            std::string(profileCompleted ? "true" : "false") + R"(},"settings":{},"isCafeBazaarOfferActive":false})";
        std::vector<std::string> routes = {
            Route("GET", "Startup/GetStartupData", Body(Envelope(startup.Json()))),
            Route("GET", "Shops/GetAll",
                  Body(Envelope(R"({"dailyRewards":[],"dailyRewardClaimableDay":0,"dailyRewardLastClaimedDay":0})"))),
            Route("GET", "Startup/GetGameData", Body(Envelope(gameData))),
            Route("POST", "Auth/RefreshTokens",
                  Body(Envelope(R"({"accessToken":"access-new","refreshToken":"refresh-new","expire":864000})"))),
        };
        routes.insert(routes.end(), overrides.begin(), overrides.end());
        std::string list;
        for (const auto& r : routes) list += (list.empty() ? "" : ",") + r;
        // A request that matches none of the routes gets a 404 rather than an empty success.
        return R"({"routes":[)" + list + R"(],"default":{"status":404}})";
    }
};

// A stored pair whose access token expires in the given number of seconds.
std::function<void(engine::DiContainer&)> StoredPair(std::int32_t expiresIn) {
    // The lifetime is captured by copy because the lambda runs after this function has returned.
    // The issue time is read when it runs, so the seconds count from the seeding.
    return [expiresIn](engine::DiContainer& c) {
        // The literal values matter: tests compare the stored tokens and the refresh request's
        // body with "access" and "refresh".
        c.Resolve<Mafia::Services::UserToken::IUserTokenService>()->Set("access", "refresh", DateTime::Now(), expiresIn);
    };
}

// The scenario is rendered here, so later changes to the roads do not reach the client. Without a
// seed no token pair is stored, which is the road of a first run.
ClientTest::ClientConfig Config(const Roads& roads, std::function<void(engine::DiContainer&)> seed = {}) {
    return {.scenarioJson = roads.Json(), .seed = std::move(seed)};
}

// What the screens show of the pages the chain ends on.
constexpr const char* kLoginScreen =
    "=== LoginPage / panel LoginByCodePagePanel ===\n"
    "  text    mobileTitle: ورود یا ثبت نام\n";
// Tests compare this with the start of the printed screen, so the indentation and the line breaks
// must match the terminal's output exactly.
constexpr const char* kHomeScreen =
    "=== HomePage / panel MainMenuPage ===\n"
    "  text    title: خانه\n";
constexpr const char* kRegistrationScreen =
    "=== Registration / panel RegisterPagePanel ===\n"
    "  text    registerTitle: تکمیل پروفایل\n";

// The popups printed on a screen, from the first one on.
std::string Popups(const std::string& screen) {
    // Gives an empty string when no popup is shown. Otherwise everything to the end of the screen
    // is kept, so comparing the result with one Box also proves that no second popup follows.
    const auto at = screen.find("--- popup ");
    return at == std::string::npos ? std::string() : screen.substr(at);
}
// Buttons are numbered from 1, matching the names that the press command takes: two captions give
// button1 and button2. Captions are compared to the last character, including the trailing space
// of the error caption.
std::string Box(const std::string& caption, const std::string& message, const std::vector<std::string>& buttons) {
    std::string text = "--- popup MessageBox ---\n  text    caption: " + caption + "\n  text    message: " + message + "\n";
    for (std::size_t i = 0; i < buttons.size(); ++i)
        text += "  button  button" + std::to_string(i + 1) + ": " + buttons[i] + "\n";
    return text;
}

std::size_t PageCount(ClientTest::Client& client) {
    // The page stack is read from the concrete class, not through the interface. The cast is to a
    // reference, so a different implementation throws std::bad_cast and the test fails there.
    return dynamic_cast<Mafia::Services::Navigation::NavigationService&>(
               *client.Resolve<Mafia::Services::Navigation::INavigationService>())
        .pageStack()
        .size();
}

std::shared_ptr<Mafia::Domain::Account::OAuthTokens> StoredTokens(ClientTest::Client& client) {
    return client.Resolve<Mafia::Services::UserToken::IUserTokenService>()->tokens();
}

// The body of the last refresh the server received.
std::string LastRefreshBody(const ClientTest::Client& client) {
    // Each match overwrites the one before, so the latest wins. With no refresh at all the body
    // stays empty and the callers' searches fail.
    std::string body;
    for (const auto& r : client.server.requests())
        if (r.path == "/api/v1/Auth/RefreshTokens") body = r.body;
    return body;
}

TEST(StartupRoads, AFirstRunShowsTheVersionThenEndsOnTheLoginPage) {
    engine::ui::Input::set_multiTouchEnabled(true);  // as the device starts; the start page turns it off
    // No stored pair, so the chain has nothing to refresh and no account to load: it stops at the
    // login page after the single start-up request.
    ClientTest::Client client(Config({}));
    ASSERT_TRUE(client.WaitForScreen("=== LoginPage")) << client.output();
    // rfind with position 0 looks at the very start of the text, so a result of 0 means "begins
    // with". The same idiom is used throughout these tests.
    EXPECT_EQ(client.Screen().rfind(kLoginScreen, 0), 0u) << client.Screen();
    // Searched in the whole output and not on the current screen, because the login page has
    // replaced the start page by now.
    EXPECT_NE(client.output().find(std::string("=== StartPage ===\n  text    versionText: ") + kAppVersion + "\n"),
              std::string::npos)
        << client.output();
    EXPECT_EQ(PageCount(client), 1u) << "the login page is opened as primary";
    EXPECT_EQ(client.RequestsTo("Startup/GetStartupData"), 1u);
    EXPECT_EQ(client.RequestsTo("Auth/RefreshTokens"), 0u);
    EXPECT_EQ(client.RequestsTo("Shops/GetAll"), 0u);
    EXPECT_EQ(client.RequestsTo("Startup/GetGameData"), 0u);
    // This proves something because the test switched multi-touch on before it created the client.
    EXPECT_FALSE(engine::ui::Input::multiTouchEnabled());

    // The device identifier is a secret of the device: it never reaches the log.
    const std::string id = client.Resolve<engine::platform::DeviceInfo>()->deviceUniqueIdentifier();
    // With an empty identifier the log check below would prove nothing.
    ASSERT_FALSE(id.empty());
    EXPECT_FALSE(client.engine().log().Contains(id));
}

TEST(StartupRoads, AValidPairLeadsToTheHomePageOrToTheRegistrationPage) {
    struct Case {
        bool profileCompleted;
        const char* screen;
        const char* accountShown;  // the game data's account on the page
    };
    // Each case composes its own client and server, so the request counts start from zero.
    for (const Case c : {Case{true, kHomeScreen, "  text    displayName: بازیکن\n"},
                         Case{false, kRegistrationScreen, "  input   displayNameField: \"بازیکن\"\n"}}) {
        SCOPED_TRACE(c.profileCompleted ? "profile completed" : "profile incomplete");
        Roads roads;
        roads.profileCompleted = c.profileCompleted;
        ClientTest::Client client(Config(roads, StoredPair(3 * kOneDay)));  // beyond the two-day threshold
        ASSERT_TRUE(client.WaitForScreen(c.screen)) << client.output();
        EXPECT_EQ(client.Screen().rfind(c.screen, 0), 0u) << client.Screen();
        EXPECT_NE(client.Screen().find(c.accountShown), std::string::npos) << client.Screen();
        EXPECT_EQ(PageCount(client), 1u);
        EXPECT_EQ(client.RequestsTo("Auth/RefreshTokens"), 0u);
        EXPECT_EQ(client.RequestsTo("Shops/GetAll"), 1u);
        EXPECT_EQ(client.RequestsTo("Startup/GetGameData"), 1u);
        // The home page's own hub connection may show its wait box; none before it.
        const auto arrived = client.output().find("=== HomePage");
        // On the registration road the home page is never printed, so arrived is npos and substr
        // takes the whole output: there the check covers the entire run.
        EXPECT_EQ(client.output().substr(0, arrived).find("--- popup"), std::string::npos)
            << "no box on the way:\n" << client.output();
    }
}

// One day left is less than two, so the pair is exchanged before the home page. The request must
// carry the old refresh token, and both new tokens must replace the stored ones.
TEST(StartupRoads, APairExpiringWithinTwoDaysIsRefreshedFirst) {
    ClientTest::Client client(Config({}, StoredPair(kOneDay)));
    ASSERT_TRUE(client.WaitForScreen(kHomeScreen)) << client.output();
    EXPECT_EQ(client.RequestsTo("Auth/RefreshTokens"), 1u);
    EXPECT_NE(LastRefreshBody(client).find(R"("refreshToken":"refresh")"), std::string::npos) << LastRefreshBody(client);
    auto stored = StoredTokens(client);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->accessToken, std::optional<std::string>("access-new"));
    EXPECT_EQ(stored->refreshToken, std::optional<std::string>("refresh-new"));
}

TEST(StartupRoads, APairIssuedForAnotherVersionOrStoreForcesARefresh) {
    struct Case {
        const char* name;
        std::optional<std::string> tokenVersion;
        std::optional<int> tokenPlatform;
        std::size_t refreshes;
    };
    // The pair has three days left, so its age cannot cause a refresh and the count depends on the
    // version and store alone. Null and an empty version both count as "not given" and cause none.
    const Case cases[] = {
        {"another version", "0.9.0", std::nullopt, 1},
        {"another store", std::nullopt, kMyket, 1},
        {"the same version and store", kAppVersion, kCafeBazaar, 0},
        {"no version and no store", "", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Roads roads;
        roads.startup.tokenVersion = c.tokenVersion;
        roads.startup.tokenPlatform = c.tokenPlatform;
        // These cases also show that the refresh does not depend on a readable minimum version.
        if (c.refreshes > 0) roads.startup.minVersion = "not a version";  // the version gate is skipped
        ClientTest::Client client(Config(roads, StoredPair(3 * kOneDay)));
        ASSERT_TRUE(client.WaitForScreen(kHomeScreen)) << client.output();
        EXPECT_EQ(client.RequestsTo("Auth/RefreshTokens"), c.refreshes);
        // The stored token tells the two outcomes apart: it changes when a refresh took place and
        // stays as seeded otherwise.
        EXPECT_EQ(StoredTokens(client)->accessToken, std::optional<std::string>(c.refreshes ? "access-new" : "access"));
    }
}

TEST(StartupRoads, TheOptionalUpdateBoxClosesWithTheBackKeyAndDoesNothing) {
    Roads roads;
    // The client's 1.0.0 meets the default minimum of 1.0.0 but is below the target of 1.1.0, so
    // the update is offered and not forced.
    roads.startup.targetVersion = "1.1.0";
    ClientTest::Client client(Config(roads, StoredPair(3 * kOneDay)));
    ASSERT_TRUE(client.WaitForScreen("--- popup MessageBox")) << client.output();
    // Two buttons and no cancel button.
    EXPECT_EQ(Popups(client.Screen()), Box("آپدیت", roads.startup.updateMessage, {"آپدیت", "بعدا"}));

    // The half second gives a chain that wrongly went on the time to show it, by a page or a
    // request.
    ASSERT_TRUE(client.Run({"back", "wait 0.5"}));
    EXPECT_EQ(client.Screen(), std::string("=== StartPage ===\n  text    versionText: ") + kAppVersion + "\n")
        << "the box is closed and the chain waits";
    EXPECT_EQ(PageCount(client), 1u);
    EXPECT_FALSE(client.engine().quitRequested());
    EXPECT_TRUE(engine::platform::UrlOpener::Instance().opened().empty());
    EXPECT_EQ(client.RequestsTo("Shops/GetAll"), 0u);
    EXPECT_TRUE(client.session->failures().empty());
}

// The result of the double press is not asserted, because the second press may fail once the box
// is gone. What counts is that the later requests are made once.
TEST(StartupRoads, TheOptionalUpdateLaterGoesOnWithTheChainOnce) {
    Roads roads;
    // Here the minimum lies below the client's version, where the test before has them equal; both
    // lead to the optional box.
    roads.startup.minVersion = "0.9.0";
    roads.startup.targetVersion = "1.1.0";
    ClientTest::Client client(Config(roads, StoredPair(3 * kOneDay)));
    ASSERT_TRUE(client.WaitForScreen("--- popup MessageBox")) << client.output();
    // A second press while the box closes does nothing more (it may not even reach the box).
    client.Run({"press button2", "press button2"}, 0);
    ASSERT_TRUE(client.WaitForScreen(kHomeScreen)) << client.output();
    // The home page's first fetch may still show its progress box on a loaded machine.
    EXPECT_TRUE(client.StepUntil([&] { return Popups(client.Screen()).empty(); })) << "the box is gone\n" << client.Screen();
    // Further frames after the box has gone, so that a second run of the chain would show up in
    // the counts below.
    ASSERT_TRUE(client.Run({"wait 0.5"}));
    EXPECT_EQ(Popups(client.Screen()), "") << "the box is gone";
    EXPECT_EQ(client.RequestsTo("Shops/GetAll"), 1u) << "the chain went on once";
    EXPECT_EQ(client.RequestsTo("Startup/GetGameData"), 1u);
    EXPECT_FALSE(client.engine().quitRequested());
    EXPECT_TRUE(engine::platform::UrlOpener::Instance().opened().empty());
}

TEST(StartupRoads, TheForcedUpdateOpensTheStoreThenQuits) {
    Roads roads;
    // 1.0.1 is above the client's 1.0.0, so the update is forced. The target is above it too, and
    // the forced box with its single button wins over the optional one.
    roads.startup.minVersion = "1.0.1";
    roads.startup.targetVersion = "1.1.0";
    ClientTest::Client client(Config(roads, StoredPair(3 * kOneDay)));
    ASSERT_TRUE(client.WaitForScreen("--- popup MessageBox")) << client.output();
    const auto box = Box("آپدیت", roads.startup.updateMessage, {"آپدیت"});
    EXPECT_EQ(Popups(client.Screen()), box);

    ASSERT_TRUE(client.Run({"back", "wait 0.5"}));
    EXPECT_EQ(Popups(client.Screen()), box) << "the back key does not close the forced box";
    EXPECT_FALSE(client.engine().quitRequested());

    ASSERT_TRUE(client.Run({"press button1"}));
    // Comparing the whole list shows that the store link was opened exactly once and nothing else
    // was.
    EXPECT_EQ(engine::platform::UrlOpener::Instance().opened(), (std::vector<std::string>{roads.startup.updateLink}));
    EXPECT_TRUE(client.engine().quitRequested());
    EXPECT_TRUE(client.engine().log().Contains("Quit Application")) << "the application service quit";
    // The pair is valid, so a chain that went on after the quit would request the shops within
    // this time.
    ASSERT_TRUE(client.Run({"wait 0.5"}));
    EXPECT_EQ(client.Screen().rfind("=== StartPage", 0), 0u) << "the chain does not go on";
    EXPECT_EQ(client.RequestsTo("Shops/GetAll"), 0u);
    EXPECT_EQ(client.RequestsTo("Auth/RefreshTokens"), 0u);
}

TEST(StartupRoads, ARefusedRefreshTokenShowsTheSignInErrorThenTheLoginPage) {
    Roads roads;
    roads.overrides = {Route("POST", "Auth/RefreshTokens", Body(kInvalidRefreshToken))};
    // One day left makes the client try a refresh, which the override refuses.
    ClientTest::Client client(Config(roads, StoredPair(kOneDay)));
    ASSERT_TRUE(client.WaitForScreen("--- popup MessageBox")) << client.output();
    EXPECT_EQ(client.Screen().rfind("=== StartPage", 0), 0u);
    EXPECT_EQ(Popups(client.Screen()),
              Box("خطا ", "مشکلی در ورود به حساب وجود داشت. لطفا مجددا وارد حساب خود شوید.", {"باشه"}));

    // The login page opens after the button is pressed; until then the box stands over the start
    // page.
    ASSERT_TRUE(client.Run({"press button1"}));
    ASSERT_TRUE(client.WaitForScreen("=== LoginPage")) << client.output();
    EXPECT_EQ(PageCount(client), 1u);
    EXPECT_EQ(client.RequestsTo("Shops/GetAll"), 0u);
}

TEST(StartupRoads, AFailedShopLoadIsRetriedByRestartingTheClient) {
    Roads roads;
    // The first request gets a 500 and the second the normal document. The server keeps its place
    // in the list across the restart, so the retry succeeds.
    roads.overrides = {Sequence("GET", "Shops/GetAll",
                                {Body(Envelope("null", -1), 500),
                                 Body(Envelope(R"({"dailyRewards":[],"dailyRewardClaimableDay":0,"dailyRewardLastClaimedDay":0})"))})};
    ClientTest::Client client(Config(roads, StoredPair(3 * kOneDay)));
    ASSERT_TRUE(client.WaitForScreen("--- popup MessageBox")) << client.output();
    const auto popups = Popups(client.Screen());
    // The caption and the retry question are checked separately, leaving the rest of the message
    // free.
    EXPECT_EQ(popups.rfind("--- popup MessageBox ---\n  text    caption: خطا \n", 0), 0u) << popups;
    EXPECT_NE(popups.find("تلاش مجدد؟"), std::string::npos) << popups;
    // The failed step stops the chain: the game data comes after the shops and is not requested
    // yet.
    EXPECT_EQ(client.RequestsTo("Startup/GetGameData"), 0u);

    // Must be taken before the press, so that it has the client's earlier state to compare with.
    const auto restarted = ClientTest::RestartedSince(client);
    ASSERT_TRUE(client.Run({"press button1"}, 1));
    ASSERT_TRUE(client.WaitForScreen(kHomeScreen)) << client.output();
    EXPECT_TRUE(restarted()) << "the client was composed anew";
    // The counts cover both lives of the client: one start-up request before the restart and one
    // after it.
    EXPECT_EQ(client.RequestsTo("Startup/GetStartupData"), 2u) << "everything ran again from the start";
    EXPECT_EQ(client.RequestsTo("Shops/GetAll"), 2u);
    EXPECT_EQ(client.RequestsTo("Startup/GetGameData"), 1u);
    // The main hub's wait box goes once the hub has connected.
    EXPECT_TRUE(client.StepUntil([&] { return Popups(client.Screen()).empty(); })) << client.Screen();
}

TEST(StartupRoads, UnauthorizedDuringStartupLogsOutBehindTheRestartBox) {
    Roads roads;
    // The first reply is a bare 401 without an envelope. The second lets the restarted client pass
    // the same step.
    roads.overrides = {
        Sequence("GET", "Startup/GetStartupData", {R"("status":401)", Body(Envelope(roads.startup.Json()))})};
    ClientTest::Client client(Config(roads, StoredPair(3 * kOneDay)));
    ASSERT_TRUE(client.WaitForScreen("--- popup MessageBox")) << client.output();
    // Time for a second box to appear, if the failed step wanted to show one besides the
    // reaction's.
    ASSERT_TRUE(client.Run({"wait 0.5"}));
    const auto popups = Popups(client.Screen());
    EXPECT_EQ(popups.rfind("--- popup MessageBox ---\n  text    caption: خطا \n  text    message: دسترسی به حساب کاربری ممکن نیست\n", 0),
              0u)
        << popups;
    // The text begins with the first box's own marker, so the search starts at index 1 to skip it
    // and find a second one.
    EXPECT_EQ(popups.find("--- popup", 1), std::string::npos) << "only the reaction's box: the step shows no retry of its own";
    // Logged out: the access token is gone, the refresh token stays.
    auto stored = StoredTokens(client);
    ASSERT_NE(stored, nullptr);
    // A missing access token and an empty one both count as logged out.
    EXPECT_FALSE(stored->accessToken && !stored->accessToken->empty());
    EXPECT_EQ(stored->refreshToken, std::optional<std::string>("refresh"));

    // The box restarts the client, which refreshes the pair with the refresh token.
    const auto restarted = ClientTest::RestartedSince(client);
    ASSERT_TRUE(client.Run({"press button1"}, 1));
    ASSERT_TRUE(client.WaitForScreen(kHomeScreen)) << client.output();
    EXPECT_TRUE(restarted()) << "the client was composed anew";
    EXPECT_EQ(client.RequestsTo("Startup/GetStartupData"), 2u);
    // The pair was seeded with three days left, so its age is not the cause: the refresh is needed
    // because the logout removed the access token.
    EXPECT_EQ(client.RequestsTo("Auth/RefreshTokens"), 1u);
    EXPECT_NE(LastRefreshBody(client).find(R"("refreshToken":"refresh")"), std::string::npos) << LastRefreshBody(client);
}

// The client's clock follows the server's: the server's time less the whole time the request
// took, which the reply's delay makes at least half a second.
TEST(StartupRoads, TheServerTimeIsTheServersLessTheRequestsDuration) {
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    Roads roads;
    // Three hours ahead keeps the clock difference far from zero, the value the loop below takes
    // to mean that no server time has arrived. The time is fixed here because the checks need the
    // exact value sent.
    const auto serverTime = DateTime::Now() + TimeSpan::FromHours(3);
    roads.startup.serverTime = serverTime;
    roads.overrides = {Route("GET", "Startup/GetStartupData", Body(Envelope(roads.startup.Json())) + R"(,"delayMs":500)")};
    // Read before the client exists, so the time since then is an upper bound for the request's
    // duration.
    const auto launched = Clock::now();
    ClientTest::Client client(Config(roads));
    // Frame by frame until the reply is taken, timing the frame that took it.
    double lastFrame = 0;
    // Ends the loop if the reply never comes; the check that the difference is not zero then fails
    // with the output.
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (ServerTime::differenceTicks == 0 && Clock::now() < deadline) {
        const auto before = Clock::now();
        client.t.Step();
        // Overwritten on every frame, so it ends as the length of the frame that took the reply.
        // That is the most time the client's clock can have run since it was set within that
        // frame.
        lastFrame = seconds(Clock::now() - before);
        // Waits for the network instead of spinning. It is skipped once the reply is taken, as a
        // pause there would add to the time measured below.
        if (ServerTime::differenceTicks == 0) client.engine().http().WaitForActivity(5);
    }
    // For example, if the request took 0.52 seconds and this line runs 0.01 seconds after the
    // reply was taken, the clock was set 0.52 behind and has regained 0.01, so the result is 0.51.
    const double behind = (serverTime - ServerTime::now()).TotalSeconds();
    const double sinceLaunch = seconds(Clock::now() - launched);
    ASSERT_NE(ServerTime::differenceTicks, 0) << client.output();
    // behind = the request's duration less the time since the reply was taken (within the
    // last frame); the request took at least the delay and at most the time since launch.
    EXPECT_GE(behind + lastFrame + 0.01, 0.5) << "the request's duration is taken off";
    // Catches a client that takes off too much, for example by subtracting the duration twice.
    EXPECT_LE(behind, sinceLaunch) << "no more than the request's duration is taken off";
    ASSERT_TRUE(client.WaitForScreen("=== LoginPage")) << client.output();
}

}  // namespace
