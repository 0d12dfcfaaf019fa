// Signing in and signing up through the whole composed client: the terminal's commands drive
// the login and registration pages as a person would, against the fake game server over
// HTTP. Each road is checked by what the screen shows, what the server received and where
// the road ends.

#include "client_support.hpp"

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"

#include <memory>
#include <string>
#include <vector>

namespace {

using Mafia::Core::Time::DateTime;

constexpr const char* kNewNumber = "09120000001";
constexpr const char* kNewAccess = "access-of-the-new-player";
constexpr const char* kReturningAccess = "access-of-the-returning-player";

std::string Envelope(const std::string& model, int code = 0, const std::string& message = "null") {
    return R"({"code":)" + std::to_string(code) + R"(,"message":)" + message + R"(,"model":)" + model + "}";
}
fakeserver::Reply Ok(const std::string& model = "null") { return {.body = Envelope(model)}; }
// A refusal with the server's own message (JSON text of a string).
fakeserver::Reply Refused(int code, const std::string& message) { return {.body = Envelope("null", code, message)}; }
fakeserver::Reply Tokens(const std::string& access) {
    return Ok(R"({"accessToken":")" + access + R"(","refreshToken":"refresh","expire":2592000})");
}

// The account the game data describes.
struct Account {
    std::string displayName;
    bool profileCompleted = true;
    std::string birthDate = "null";  // JSON: null or a date text in quotes
    int avatar = 12;
    std::string avatarInventory = "[1,2,5,12]";

    std::string GameData() const {
        return Envelope(R"({"accountDetails":{"displayName":")" + displayName + R"(","isProfileCompleted":)" +
                        (profileCompleted ? "true" : "false") + R"(,"birthDate":)" + birthDate +
                        R"(,"avatarDetails":{"avatar":)" + std::to_string(avatar) +
                        R"(,"crown":0,"frame":0},"avatarInventory":)" + avatarInventory +
                        R"(,"coins":100},"settings":{},"isCafeBazaarOfferActive":false})");
    }
};

const Account kReturning{.displayName = "شیرِ شب"};
// New: no name and no birthday yet, a default avatar the player then changes.
const Account kNew{.displayName = "", .profileCompleted = false, .avatar = 4, .avatarInventory = "[2,3,4]"};

// The start-up of a first run: the server's time is now, no stored pair, so the login page.
std::string StartupScenario() {
    const std::string startup = R"({"minVersion":"1.0.0","targetVersion":"1.0.0","tokenVersion":null,)"
                                R"("tokenPlatform":null,"serverTime":")" +
                                DateTime::Now().ToIsoString() + R"("})";
    const std::string shop = R"({"dailyRewards":[],"dailyRewardClaimableDay":0,"dailyRewardLastClaimedDay":0})";
    return R"({"routes":[{"method":"GET","path":"/api/v1/Startup/GetStartupData","body":)" + Envelope(startup) +
           R"(},{"method":"GET","path":"/api/v1/Shops/GetAll","body":)" + Envelope(shop) +
           R"(}],"default":{"status":404}})";
}

std::string Api(const std::string& path) { return "/api/v1/" + path; }

// The composed client on the login page, with a server that knows both players: the request
// for a code tells them apart by number, the game data by the access token.
class SignInRoads : public ::testing::Test {
protected:
    void SetUp() override {
        client = std::make_unique<ClientTest::Client>(ClientTest::ClientConfig{.scenarioJson = StartupScenario()});
        auto& server = client->server;
        server.AddHandler("POST", Api("Auth/RequestLogin"), [](const fakeserver::RecordedRequest& r) {
            return r.body.find(kNewNumber) != std::string::npos ? Ok(R"({"userAlreadyExists":false,"loginId":7001})")
                                                                : Ok(R"({"userAlreadyExists":true,"loginId":null})");
        });
        server.AddHandler("GET", Api("Startup/GetGameData"), [](const fakeserver::RecordedRequest& r) {
            const bool isNew = r.header("Authorization") == std::string("Bearer ") + kNewAccess;
            return fakeserver::Reply{.body = (isNew ? kNew : kReturning).GameData()};
        });
        server.AddHandler("POST", Api("Auth/LoginByPassword"), [](const fakeserver::RecordedRequest& r) {
            return Tokens(r.body.find(kNewNumber) != std::string::npos ? kNewAccess : kReturningAccess);
        });
        server.AddRoute("POST", Api("Auth/LoginByCode"), Ok(R"({"userId":5001,"resetPasswordKey":"reset-key"})"));
        server.AddRoute("POST", Api("Auth/SetNewPassword"), Ok());
        server.AddRoute("POST", Api("Auth/ForgotPassword"), Ok(R"({"loginId":7002})"));
        server.AddRoute("POST", Api("Accounts/SetProfile"), Ok());
        ASSERT_TRUE(client->WaitForScreen("=== LoginPage / panel LoginByCodePagePanel")) << client->output();
    }

    // Runs terminal commands; every one of them must be accepted.
    void Do(std::initializer_list<std::string> commands) {
        const auto failuresBefore = client->session->failures().size();
        ASSERT_TRUE(client->Run(commands)) << client->output();
        ASSERT_EQ(client->session->failures().size(), failuresBefore) << client->output();
    }
    void WaitFor(std::string_view text) {
        ASSERT_TRUE(client->WaitForScreen(text, std::chrono::seconds(20))) << "waiting for: " << text << "\n" << client->Screen();
    }
    std::vector<fakeserver::RecordedRequest> Requests(const std::string& path) const {
        std::vector<fakeserver::RecordedRequest> out;
        for (auto& r : client->server.requests())
            if (r.path == Api(path)) out.push_back(r);
        return out;
    }
    // The paths of the sign-in and account calls (not the hubs'), in the order the server received them.
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (auto& r : client->server.requests())
            if (r.path.rfind(Api(""), 0) == 0 && r.path != Api("Startup/GetStartupData")) out.push_back(r.path.substr(8));
        return out;
    }
    // Presses the box's button and waits until the box has gone.
    void PressBoxButton() {
        Do({"press button1"});
        ASSERT_TRUE(client->StepUntil([&] { return Popups().empty(); })) << client->Screen();
    }
    std::string Popups() {
        const std::string screen = client->Screen();
        const auto at = screen.find("--- popup ");
        return at == std::string::npos ? std::string() : screen.substr(at);
    }

    std::unique_ptr<ClientTest::Client> client;
};

void ExpectContains(const std::string& text, std::initializer_list<const char*> parts) {
    for (const char* part : parts) EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
}

constexpr const char* kBoxHead = "--- popup MessageBox ---\n  text    caption: خطا \n  text    message: ";

TEST_F(SignInRoads, ANewPlayerSignsUpWithTheCodeAndAPasswordCompletesTheProfileAndReachesHome) {
    Do({"type mobileField 09120000001", "press mobileSubmitButton"});
    WaitFor("=== LoginPage / panel ConfirmPagePanel");
    EXPECT_NE(client->Screen().find("  text    confirmMobileText: 09120000001\n"), std::string::npos) << client->Screen();
    Do({"type codeField 12345", "press codeSubmitButton"});
    WaitFor("=== LoginPage / panel SetPasswordPagePanel");
    Do({"type newPasswordField demo1234", "type repeatPasswordField demo1234", "press setPasswordSubmitButton"});

    // The sign-in with the new password stores the pair; the restart's start-up flow finds it
    // valid, loads the shop and the game data of the new player and opens the registration.
    WaitFor("=== Registration / panel RegisterPagePanel");
    const auto gameData = Requests("Startup/GetGameData");
    ASSERT_EQ(gameData.size(), 1u);
    EXPECT_EQ(gameData[0].header("Authorization"), std::string("Bearer ") + kNewAccess);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Auth/RequestLogin", "Auth/LoginByCode", "Auth/SetNewPassword",
                                                 "Auth/LoginByPassword", "Shops/GetAll", "Startup/GetGameData"}));
    ExpectContains(Requests("Auth/RequestLogin")[0].body, {R"("mobileNumber":"09120000001")"});
    ExpectContains(Requests("Auth/LoginByCode")[0].body, {R"("code":"12345")", R"("loginId":7001)"});
    ExpectContains(Requests("Auth/SetNewPassword")[0].body,
                   {R"("newPassword":"demo1234")", R"("resetPasswordKey":"reset-key")", R"("userId":5001)"});
    ExpectContains(Requests("Auth/LoginByPassword")[0].body,
                   {R"("mobileNumber":"09120000001")", R"("password":"demo1234")"});
    // The name field is empty for a new player.
    ExpectContains(client->Screen(), {R"(  input   displayNameField: "" (placeholder: نام کاربری))"});

    // The birthday 1370/05/12: day 12, the fifth month, the year 1370 (the list runs down from 1396).
    Do({"type displayNameField رستم", "press womanButton", "choose dayDropdown 12", "choose monthDropdown 5",
        "choose yearDropdown 26"});
    ExpectContains(client->Screen(), {"  dropdown dayDropdown: 12\n  dropdown monthDropdown: مرداد\n"
                                      "  dropdown yearDropdown: 1370\n"});
    Do({"press mainAvatar"});
    WaitFor("--- popup AvatarDialogBox ---");
    Do({"press Avatar3"});
    ASSERT_TRUE(client->StepUntil([&] { return Popups().empty(); })) << "the dialog closes after the choice\n"
                                                                      << client->Screen();
    Do({"press registerSubmitButton"});
    WaitFor("=== HomePage / panel MainMenuPage ===");
    ExpectContains(client->Screen(), {"  text    displayName: رستم\n"});
    const auto profiles = Requests("Accounts/SetProfile");
    ASSERT_EQ(profiles.size(), 1u);
    // The avatar chosen in the dialog replaced the default one (4); the woman is gender 1.
    EXPECT_EQ(profiles[0].body,
              R"({"avatar":3,"displayName":"رستم","gender":1,"persianDay":12,"persianMonth":5,"persianYear":1370})");
}

TEST_F(SignInRoads, AReturningPlayerSignsInByPasswordAfterARefusalShowingTheServersMessage) {
    client->server.AddSequence("POST", Api("Auth/LoginByPassword"),
                               {Refused(7, R"("کلمه عبور اشتباه است")"), Tokens(kReturningAccess)});
    Do({"type mobileField 09120000002", "press mobileSubmitButton"});
    WaitFor("=== LoginPage / panel LoginByPasswordPagePanel");
    Do({"type passwordField wrong-one", "press passwordSubmitButton"});
    WaitFor("--- popup MessageBox");
    EXPECT_EQ(Popups(), std::string(kBoxHead) + "کلمه عبور اشتباه است\n  button  button1: باشه\n");
    EXPECT_EQ(Requests("Startup/GetGameData").size(), 0u) << "a refused sign-in goes no further";
    PressBoxButton();
    EXPECT_NE(client->Screen().find("=== LoginPage / panel LoginByPasswordPagePanel"), std::string::npos);

    Do({"type passwordField demo1234", "press passwordSubmitButton"});
    WaitFor("=== HomePage / panel MainMenuPage ===");
    ExpectContains(client->Screen(), {"  text    displayName: شیرِ شب\n"});
    const auto signIns = Requests("Auth/LoginByPassword");
    ASSERT_EQ(signIns.size(), 2u);
    ExpectContains(signIns[0].body, {R"("mobileNumber":"09120000002")", R"("password":"wrong-one")"});
    ExpectContains(signIns[1].body, {R"("mobileNumber":"09120000002")", R"("password":"demo1234")"});
    // The shop, then the game data, as after the start-up chain, with the new pair.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Auth/RequestLogin", "Auth/LoginByPassword", "Auth/LoginByPassword",
                                                 "Shops/GetAll", "Startup/GetGameData"}));
    EXPECT_EQ(Requests("Startup/GetGameData")[0].header("Authorization"), std::string("Bearer ") + kReturningAccess);
    auto stored = client->Resolve<Mafia::Services::UserToken::IUserTokenService>()->tokens();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->accessToken, std::optional<std::string>(kReturningAccess));
}

TEST_F(SignInRoads, AForgottenPasswordIsResetThroughTheCodeAfterARefusal) {
    client->server.AddSequence("POST", Api("Auth/ForgotPassword"),
                               {Refused(54, R"("درخواست زیاد بود، کمی صبر کن")"), Ok(R"({"loginId":7002})")});
    Do({"type mobileField 09120000002", "press mobileSubmitButton"});
    WaitFor("=== LoginPage / panel LoginByPasswordPagePanel");
    Do({"press forgetPasswordButton"});
    WaitFor("--- popup MessageBox");
    EXPECT_EQ(Popups(), std::string(kBoxHead) + "درخواست زیاد بود، کمی صبر کن\n  button  button1: باشه\n");
    PressBoxButton();
    Do({"press forgetPasswordButton"});
    WaitFor("=== LoginPage / panel ConfirmPagePanel");
    EXPECT_NE(client->Screen().find("  text    confirmMobileText: 09120000002\n"), std::string::npos) << client->Screen();
    Do({"type codeField 54321", "press codeSubmitButton"});
    WaitFor("=== LoginPage / panel SetPasswordPagePanel");
    Do({"type newPasswordField fresh-pass", "type repeatPasswordField fresh-pass", "press setPasswordSubmitButton"});
    WaitFor("=== HomePage / panel MainMenuPage ===");

    const auto forgot = Requests("Auth/ForgotPassword");
    ASSERT_EQ(forgot.size(), 2u);
    ExpectContains(forgot[1].body, {R"("mobileNumber":"09120000002")"});
    ExpectContains(Requests("Auth/LoginByCode")[0].body, {R"("code":"54321")", R"("loginId":7002)"});
    ExpectContains(Requests("Auth/SetNewPassword")[0].body, {R"("newPassword":"fresh-pass")"});
    ExpectContains(Requests("Auth/LoginByPassword")[0].body,
                   {R"("mobileNumber":"09120000002")", R"("password":"fresh-pass")"});
}

TEST_F(SignInRoads, AnUnreachableServerShowsTheRetryPromptAndTheRetrySendsTheSameNumber) {
    client->server.AddRoute("POST", Api("Auth/RequestLogin"), {.drop = true});
    Do({"type mobileField 09120000002", "press mobileSubmitButton"});
    WaitFor("--- popup MessageBox");
    const std::string popups = Popups();
    EXPECT_EQ(popups.rfind(std::string(kBoxHead) + "ارتباط با سرور ممکن نیست\\nتلاش مجدد؟\n", 0), 0u) << popups;
    EXPECT_NE(client->Screen().find("=== LoginPage / panel LoginByCodePagePanel"), std::string::npos);

    client->server.AddRoute("POST", Api("Auth/RequestLogin"), Ok(R"({"userAlreadyExists":true,"loginId":null})"));
    PressBoxButton();
    WaitFor("=== LoginPage / panel LoginByPasswordPagePanel");
    const auto requests = Requests("Auth/RequestLogin");
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests.back().body, requests.front().body);
}

TEST_F(SignInRoads, AnInvalidMobileNumberIsRefusedBeforeAnyRequest) {
    struct Case {
        const char* typed;
        const char* error;  // the field's message under it
    };
    const Case cases[] = {
        {"9120000001", "شماره موبایل باید با ۰۹ شروع شود"},  // no leading zero
        {"0912000000", "شماره موبایل باید ۱۱ رقم باشد"},    // ten digits
        {"091200000012", "شماره موبایل باید ۱۱ رقم باشد"},  // twelve digits
        {"08120000001", "شماره موبایل باید با ۰۹ شروع شود"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Do({std::string("type mobileField ") + c.typed, "press mobileSubmitButton"});
        EXPECT_NE(client->Screen().find(std::string("  text    mobileError: ") + c.error + "\n"), std::string::npos)
            << client->Screen();
        EXPECT_NE(client->Screen().find("=== LoginPage / panel LoginByCodePagePanel"), std::string::npos);
    }
    // A valid number afterwards is the first and only request the server sees.
    Do({"type mobileField 09120000002", "press mobileSubmitButton"});
    WaitFor("=== LoginPage / panel LoginByPasswordPagePanel");
    const auto requests = Requests("Auth/RequestLogin");
    ASSERT_EQ(requests.size(), 1u);
    ExpectContains(requests[0].body, {R"("mobileNumber":"09120000002")"});
}

}  // namespace
