// The authentication service against the fake game server: every operation's request (method,
// path, exact body with the encrypted device identifier made anew for each call), the outputs,
// the token pair stored before the callback and only from a reply that succeeded, the refresh
// without a stored pair, and no request without internet.

#include "services_support.hpp"

#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Services/Auth/AuthService.hpp"
#include "Scripts/WebApi/Auth/AuthApi.hpp"

#include <boost/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ServicesTest;
using Mafia::Domain::Enums::ApiResultCode;
using svc::Auth::AuthService;
namespace out = svc::Auth::Models;

// Runs the real service, API and cryptography against the fake server, with fixed platform and
// version values and a system info that counts how often the device identifier is read. Tests put
// a token pair into the base fixture's store, run an operation, then look at the recorded request,
// the answer and the store. The service works on that same store, so a change it makes is visible
// at once through tokens.
class AuthServiceTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // The API and the service share one platform object, so both work with the same platform
        // value.
        api = std::make_shared<Mafia::WebApi::Auth::AuthApi>(
            std::make_shared<Mafia::WebApi::Infrastructure::RestTransport>(transport()), platform, nullptr);
        auth = std::make_shared<AuthService>(api, handler, reachability, tokens, platform, version, crypto, systemInfo);
    }

    // Encrypts the constant directly, without going through systemInfo, so the call counter stays
    // untouched. Comparing with a sent body works only because Encrypt gives the same text for the
    // same input and password; a random part per call would break the exact comparison.
    std::string Encrypted() const { return crypto->Encrypt(CountingSystemInfo::DeviceId, crypto->GetPassword()); }
    // A missing key or a value that is not a string throws and so fails the test, instead of
    // passing as empty text. The result is copied out before the parsed temporary goes away.
    static std::string Field(const std::string& body, const char* key) {
        return std::string(boost::json::parse(body).as_object().at(key).as_string());
    }

    // This and the next three members are made with the fixture object, before SetUp runs, so
    // SetUp can pass them on. The API and the service wait for SetUp because they also need what
    // the base set-up makes.
    std::shared_ptr<svc::Cryptography::CryptographyService> crypto = std::make_shared<svc::Cryptography::CryptographyService>(
        std::make_shared<svc::Cryptography::CryptographySettings>(
            svc::Cryptography::CryptographySettings{"qwertyuio", "Salt0123456789ab", "Vector0123456789"}));
    std::shared_ptr<CountingSystemInfo> systemInfo = std::make_shared<CountingSystemInfo>();
    std::shared_ptr<FixedPlatform> platform = std::make_shared<FixedPlatform>();
    std::shared_ptr<FixedVersion> version = std::make_shared<FixedVersion>();
    std::shared_ptr<Mafia::WebApi::Auth::AuthApi> api;
    std::shared_ptr<AuthService> auth;
};

// One operation of the table: how to start it (the callback records the answer count).
struct Operation {
    const char* name;
    const char* path;
    // The counter is taken by reference and raised from the callback, so it has to outlive the
    // job.
    std::function<engine::Job(AuthService&, int& answers)> start;
    std::string body;        // "<E>" stands for the encrypted device identifier
    // Sets the expected number of identifier reads, 1 or 0, and whether the decryption is checked.
    bool sendsDevice;
};

std::vector<Operation> Operations() {
    // The inner lambda takes any response type, so one counter fits operations with different
    // outputs. The starters below capture count by value, because this local is gone once the
    // table is returned.
    auto count = [](int& n) { return [&n](const auto&) { ++n; }; };
    // Bodies are compared as text, so key order and letter case count: LoginByCode sends
    // "platform" where LoginByPassword sends "Platform". The login id is 2^53 + 1, which a double
    // would turn into 9007199254740992, and the quotes in the password must arrive escaped.
    return {
        {"ForgotPassword", "Auth/ForgotPassword",
         [=](AuthService& s, int& n) { return s.ForgotPassword("09121234567", count(n)); },
         R"({"mobileNumber":"09121234567","encryptedDeviceId":"<E>"})", true},
        {"RequestLogin", "Auth/RequestLogin",
         [=](AuthService& s, int& n) { return s.RequestLogin("09121234567", count(n)); },
         R"({"mobileNumber":"09121234567","encryptedDeviceId":"<E>"})", true},
        {"LoginByCode", "Auth/LoginByCode",
         [=](AuthService& s, int& n) { return s.LoginByCode("4821", 9007199254740993, count(n)); },
         R"({"code":"4821","encryptedDeviceId":"<E>","loginId":9007199254740993,"platform":2})", true},
        {"LoginByPassword", "Auth/LoginByPassword",
         [=](AuthService& s, int& n) { return s.LoginByPassword("09121234567", "p@ss \"word\"", count(n)); },
         R"({"encryptedDeviceId":"<E>","mobileNumber":"09121234567","password":"p@ss \"word\"","Platform":2,"platformVersion":"1.4.2"})",
         true},
        {"RefreshTokens", "Auth/RefreshTokens", [=](AuthService& s, int& n) { return s.RefreshTokens(count(n)); },
         R"({"encryptedDeviceId":"<E>","platform":2,"platformVersion":"1.4.2","refreshToken":"refresh-old"})", true},
        {"SetNewPassword", "Auth/SetNewPassword",
         [=](AuthService& s, int& n) { return s.SetNewPassword("new-pass", "reset-key", 77, count(n)); },
         R"({"newPassword":"new-pass","resetPasswordKey":"reset-key","userId":77})", false},
        {"ChangePassword", "Auth/ChangePassword",
         [=](AuthService& s, int& n) { return s.ChangePassword("old-pass", "new-pass", count(n)); },
         R"({"newPassword":"new-pass","oldPassword":"old-pass"})", false},
    };
}

// Replaces the first match only, and returns the text unchanged when there is none. The two bodies
// without a device identifier pass through on that path.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST_F(AuthServiceTest, EveryOperationPostsItsExactBodyWithAFreshlyEncryptedDeviceId) {
    // Needed by the RefreshTokens row: without a stored refresh token that operation ends without
    // sending a request.
    tokens->Set(std::string("access-old"), std::string("refresh-old"), DateTime::Now(), 3600);
    for (const Operation& op : Operations()) {
        SCOPED_TRACE(op.name);
        server.ClearRequests();
        Answer("POST", op.path, 0);
        // The counter runs on across the whole table, so only its growth during this operation is
        // compared.
        const int identifierCallsBefore = systemInfo->calls;
        int answers = 0;
        ASSERT_TRUE(RunToEnd(op.start(*auth, answers)));
        EXPECT_EQ(answers, 1);
        const fakeserver::RecordedRequest request = OnlyRequest();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, std::string("/api/v1/") + op.path);
        EXPECT_EQ(request.body, Replace(op.body, "<E>", Encrypted()));
        EXPECT_EQ(systemInfo->calls - identifierCallsBefore, op.sendsDevice ? 1 : 0)
            << "the identifier is read and encrypted once per call that sends it";
        // The body comparison used the same Encrypt on both sides; turning the sent text back into
        // the identifier shows as well that it can be read with the password.
        if (op.sendsDevice) {
            EXPECT_EQ(crypto->Decrypt(Field(request.body, "encryptedDeviceId"), crypto->GetPassword()),
                      std::string(CountingSystemInfo::DeviceId));
        }
    }
}

TEST_F(AuthServiceTest, WithoutInternetNoOperationSendsAnythingOrTouchesTheTokens) {
    tokens->Set(std::string("access-old"), std::string("refresh-old"), DateTime::Now(), 3600);
    // Kept from before the loop, so that a pair stored anew with the same text but another expiry
    // would still be noticed.
    const DateTime expiry = tokens->tokens()->expireTime;
    network->reachable = false;
    for (const Operation& op : Operations()) {
        SCOPED_TRACE(op.name);
        int answers = 0;
        // Started by hand rather than through RunToEnd, so that the checks below see the state
        // after the first advance, with no further step in between.
        engine::Job job = op.start(*auth, answers);
        engine().jobs().Start(job);
        EXPECT_EQ(answers, 1) << "answered during the first advance";
        EXPECT_TRUE(job.IsDone());
    }
    // A few more steps give a request that was wrongly queued the chance to show up in the count.
    test.Step(3);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(systemInfo->calls, 0) << "the identifier is encrypted only after the internet test";
    EXPECT_EQ(tokens->tokens()->accessToken, "access-old");
    EXPECT_EQ(tokens->tokens()->expireTime, expiry);
}

TEST_F(AuthServiceTest, ASignInStoresTheNewPairBeforeTheCallbackWithTheServerCorrectedExpiry) {
    // Puts the server's time 90 minutes away from the local one, so an expiry reckoned from the
    // local clock would miss the expected value by that much.
    svc::Infrastructure::ServerTime::differenceTicks = TimeSpan::FromMinutes(90).ticks();
    // Taken before the sign-in yet compared exactly with the stored expiry at the end, so the test
    // depends on the clock not moving in between.
    const DateTime serverNow = svc::Infrastructure::ServerTime::now();
    Answer("POST", "Auth/LoginByPassword", 0, R"({"accessToken":"access-new","expire":3600,"refreshToken":"refresh-new"})");
    Answers<out::LoginByPasswordServiceOutput> answers;
    std::optional<std::string> storedInCallback;
    // Runs inside the callback. A failing ASSERT leaves just this lambda; storedInCallback then
    // stays without a value and the comparison further down fails too.
    answers.during = [&](const auto&) {
        ASSERT_NE(tokens->tokens(), nullptr);
        storedInCallback = tokens->tokens()->accessToken;
    };
    ASSERT_TRUE(RunToEnd(auth->LoginByPassword("09121234567", "secret", answers.Callback())));
    const auto& r = answers.only();
    ASSERT_TRUE(r.isSucceeded);
    ASSERT_TRUE(r.output.has_value());
    EXPECT_EQ(r.output->accessToken, "access-new");
    EXPECT_EQ(r.output->refreshToken, "refresh-new");
    EXPECT_EQ(r.output->expire, 3600);
    EXPECT_EQ(storedInCallback, "access-new") << "the callback already finds the new pair";
    EXPECT_EQ(tokens->tokens()->refreshToken, "refresh-new");
    // The reply's expire counts seconds from the server's present time: 3600 gives one hour after
    // serverNow.
    EXPECT_EQ(tokens->tokens()->expireTime, serverNow + TimeSpan::FromSeconds(3600));
}

// Only a reply that succeeded with a payload replaces the pair; the stored one stays otherwise.
TEST_F(AuthServiceTest, NoReplyButASucceededOneWithAPayloadChangesTheStoredPair) {
    struct Case {
        const char* name;
        std::string body;
        int status;
        bool output;
        bool succeeded;
    };
    // Output and success are separate matters. The second case hands its model to the caller
    // although it was refused, so storing a pair on the presence of output alone would be wrong;
    // the third succeeds but has nothing to store.
    const std::vector<Case> cases = {
        {"password refused", R"({"code":7,"message":"wrong password"})", 200, false, false},
        {"refused but carrying a model", R"({"code":7,"model":{"accessToken":"x","expire":60,"refreshToken":"y"}})", 200,
         true, false},
        {"succeeded without a model", R"({"code":0})", 200, false, true},
        {"server error", "", 500, false, false},
    };
    for (const bool refresh : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(refresh ? "RefreshTokens: " : "LoginByPassword: ") + c.name);
            // Set again for each round, so that a pair changed by mistake in one case is not
            // carried into the next.
            tokens->Set(std::string("access-old"), std::string("refresh-old"), DateTime::Now(), 3600);
            const DateTime expiry = tokens->tokens()->expireTime;
            server.AddRoute("POST", refresh ? "/api/v1/Auth/RefreshTokens" : "/api/v1/Auth/LoginByPassword",
                            {.status = c.status, .body = c.body});
            // Starts as true so that a callback that never ran is noticed in the three cases that
            // expect a failure.
            bool succeeded = true;
            bool hadOutput = false;
            // Generic, because the two operations answer with different output types.
            auto record = [&](const auto& r) {
                succeeded = r.isSucceeded;
                hadOutput = r.output.has_value();
            };
            ASSERT_TRUE(RunToEnd(refresh ? auth->RefreshTokens(record) : auth->LoginByPassword("0912", "pw", record)));
            EXPECT_EQ(succeeded, c.succeeded);
            EXPECT_EQ(hadOutput, c.output);
            EXPECT_EQ(tokens->tokens()->accessToken, "access-old");
            EXPECT_EQ(tokens->tokens()->refreshToken, "refresh-old");
            EXPECT_EQ(tokens->tokens()->expireTime, expiry);
        }
    }
}

TEST_F(AuthServiceTest, TheRefreshSendsThePairAsStoredWhenItStartsAndStoresTheReply) {
    tokens->Set(std::string("access-old"), std::string("refresh-old"), DateTime::Now(), 3600);
    // The delay keeps the reply away long enough for the test to store another pair while the
    // request is still under way.
    server.AddRoute("POST", "/api/v1/Auth/RefreshTokens",
                    {.body = Ok(R"({"accessToken":"access-2","refreshToken":"refresh-2","expire":120})"),
                     .delay = std::chrono::milliseconds(100)});
    Answers<out::RefreshTokensServiceOutput> answers;
    // Calling the operation only makes the job; its body has not run yet. That is why the pair
    // stored on the next line is the one that gets sent.
    engine::Job job = auth->RefreshTokens(answers.Callback());
    tokens->Set(std::string("access-early"), std::string("refresh-early"), DateTime::Now(), 10);
    engine().jobs().Start(job);
    // A pair stored while the request is under way is overwritten by the reply's.
    tokens->Set(std::string("access-late"), std::string("refresh-late"), DateTime::Now(), 10);
    ASSERT_TRUE(StepUntil([&] { return job.IsDone(); }));
    EXPECT_EQ(Field(OnlyRequest().body, "refreshToken"), "refresh-early") << "read when the job starts";
    ASSERT_TRUE(answers.only().isSucceeded);
    EXPECT_EQ(answers.only().output->accessToken, "access-2");
    EXPECT_EQ(tokens->tokens()->accessToken, "access-2");
    EXPECT_EQ(tokens->tokens()->refreshToken, "refresh-2");
    // The expiry comes from the reply's 120 seconds, not from the 10 seconds of the pair stored
    // meanwhile.
    EXPECT_EQ(tokens->tokens()->expireTime, svc::Infrastructure::ServerTime::now() + TimeSpan::FromSeconds(120));
}

// Nothing to refresh: the caller is told the refresh token is unusable, without a request.
TEST_F(AuthServiceTest, ARefreshWithoutAStoredRefreshTokenFailsAtOnceWithoutARequest) {
    struct Case {
        const char* name;
        bool pair;
        std::optional<std::string> refresh;
    };
    const std::vector<Case> cases = {
        {"no pair", false, std::nullopt},
        {"a pair without a refresh token", true, std::nullopt},
        {"a pair with an empty refresh token", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the pair of the previous case, since otherwise "no pair" would hold only by
        // its place at the head of the table.
        tokens->set_tokens(nullptr);
        if (c.pair) tokens->Set(std::string("access"), c.refresh, DateTime::Now(), 3600);
        Answers<out::RefreshTokensServiceOutput> answers;
        engine::Job job = auth->RefreshTokens(answers.Callback());
        // One start has to be enough: the job is done and has answered without a step of the
        // engine.
        engine().jobs().Start(job);
        EXPECT_TRUE(job.IsDone());
        const auto& r = answers.only();
        EXPECT_FALSE(r.isSucceeded);
        // Neither handled nor offline, so the result code is what tells the caller why it failed.
        EXPECT_FALSE(r.isHandled);
        EXPECT_FALSE(r.isInternetNotReachable);
        EXPECT_EQ(r.resultCode, ApiResultCode::InvalidRefreshToken) << "the caller sends the player to sign in";
        EXPECT_FALSE(r.output.has_value());
        // The failure neither makes a pair nor removes one: an access token stored without a
        // refresh token stays in place.
        EXPECT_EQ(tokens->tokens() != nullptr, c.pair);
        if (c.pair) {
            EXPECT_EQ(tokens->tokens()->accessToken, "access");
        }
    }
    test.Step(3);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(AuthServiceTest, TheSignInStepsCopyTheirPayloadsAndStoreNoToken) {
    tokens->Set(std::string("access-old"), std::string("refresh-old"), DateTime::Now(), 3600);
    // A copy and not the pointer, so that the comparison at the end is against the old values even
    // if the stored object were changed in place.
    const Mafia::Domain::Account::OAuthTokens before = *tokens->tokens();
    Answer("POST", "Auth/RequestLogin", 0, R"({"userAlreadyExists":false,"loginId":912})");
    Answers<out::RequestLoginServiceOutput> newUser;
    ASSERT_TRUE(RunToEnd(auth->RequestLogin("09121234567", newUser.Callback())));
    ASSERT_TRUE(newUser.only().output.has_value());
    EXPECT_FALSE(newUser.only().output->userAlreadyExists);
    EXPECT_EQ(newUser.only().output->loginId, 912);

    Answer("POST", "Auth/RequestLogin", 0, R"({"userAlreadyExists":true})");
    Answers<out::RequestLoginServiceOutput> existing;
    ASSERT_TRUE(RunToEnd(auth->RequestLogin("09121234567", existing.Callback())));
    ASSERT_TRUE(existing.only().output.has_value());
    EXPECT_TRUE(existing.only().output->userAlreadyExists);
    EXPECT_FALSE(existing.only().output->loginId.has_value()) << "absent, not 0";

    Answer("POST", "Auth/RequestLogin", 0, R"({"userAlreadyExists":false})");
    Answers<out::RequestLoginServiceOutput> newWithoutId;
    ASSERT_TRUE(RunToEnd(auth->RequestLogin("09121234567", newWithoutId.Callback())));
    EXPECT_TRUE(newWithoutId.only().isSucceeded) << "reported as it came; the page treats it as failed";
    EXPECT_FALSE(newWithoutId.only().output->loginId.has_value());

    // The reply carries an access token on purpose: this step must not store it, as the last
    // checks show.
    Answer("POST", "Auth/LoginByCode", 0, R"({"userId":4242,"resetPasswordKey":"rk-1","accessToken":"nope"})");
    Answers<out::LoginByCodeServiceOutput> byCode;
    ASSERT_TRUE(RunToEnd(auth->LoginByCode("1234", 912, byCode.Callback())));
    ASSERT_TRUE(byCode.only().output.has_value());
    EXPECT_EQ(byCode.only().output->userId, 4242);
    EXPECT_EQ(byCode.only().output->resetPasswordKey, "rk-1");

    Answer("POST", "Auth/ForgotPassword", 0, R"({"loginId":31})");
    Answers<out::ForgetPasswordServiceOutput> forgot;
    ASSERT_TRUE(RunToEnd(auth->ForgotPassword("09121234567", forgot.Callback())));
    ASSERT_TRUE(forgot.only().output.has_value());
    EXPECT_EQ(forgot.only().output->loginId, 31);

    // Result code 54 has to come out as the named enum value, with no output because the reply has
    // no model.
    Answer("POST", "Auth/ForgotPassword", 54, std::nullopt);
    Answers<out::ForgetPasswordServiceOutput> forgotRefused;
    ASSERT_TRUE(RunToEnd(auth->ForgotPassword("09121234567", forgotRefused.Callback())));
    EXPECT_EQ(forgotRefused.only().resultCode, ApiResultCode::ForgotPasswordError);
    EXPECT_FALSE(forgotRefused.only().output.has_value());

    EXPECT_EQ(tokens->tokens()->accessToken, before.accessToken) << "none of these stores a pair";
    EXPECT_EQ(tokens->tokens()->refreshToken, before.refreshToken);
    EXPECT_EQ(tokens->tokens()->expireTime, before.expireTime);
}

TEST_F(AuthServiceTest, AnInvalidTokenReplyToARefreshClearsTheAccessTokenAndIsHandled) {
    tokens->Set(std::string("access-old"), std::string("refresh-old"), DateTime::Now(), 3600);
    // Code 5 is treated unlike the code 7 of the earlier test, which leaves the pair whole. Here
    // the access token is cleared and the answer is marked as handled, while the pair itself and
    // its refresh token stay.
    Answer("POST", "Auth/RefreshTokens", 5, std::nullopt);
    Answers<out::RefreshTokensServiceOutput> answers;
    ASSERT_TRUE(RunToEnd(auth->RefreshTokens(answers.Callback())));
    EXPECT_TRUE(answers.only().isHandled);
    EXPECT_FALSE(tokens->tokens()->accessToken.has_value());
    EXPECT_EQ(tokens->tokens()->refreshToken, "refresh-old");
}

}  // namespace
