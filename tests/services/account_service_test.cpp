// The account service against the fake game server: every operation's request, the account
// object changed after the callback and only when the reply succeeded, the rename counter
// floor, the token judgement, sign-out, and no request without internet.

#include "services_support.hpp"

#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Services/Account/AccountService.hpp"
#include "Scripts/WebApi/Account/AccountApi.hpp"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ServicesTest;
using Mafia::Core::Utilities::AvatarDetailsModel;
using svc::Account::AccountService;
using svc::Account::OAuthTokensValidationResult;
using svc::Startup::Models::AccountDetailsServiceOutput;
using svc::Startup::Models::Gender;
using Journal = std::vector<std::string>;

// Runs the real service and API classes over a transport to the fake server, so the tests see both
// the request sent and the account it leaves behind.
class AccountServiceTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        api = std::make_shared<Mafia::WebApi::Account::AccountApi>(
            std::make_shared<Mafia::WebApi::Infrastructure::RestTransport>(transport()));
        account = std::make_shared<AccountService>(api, handler, reachability, tokens);
        // Has to come after the service is built, since it hands the new account object to it.
        FreshAccount();
    }

    // A new account object in the known state, observed by the journal.
    void FreshAccount() {
        // Each call makes a new object, so changes and subscriptions from an earlier operation do
        // not carry over. The starting values are set before subscribing, which keeps them out of
        // the journal.
        journal.clear();
        data = std::make_shared<AccountDetailsServiceOutput>();
        // Crown comes before frame here, but the journal and State() print avatar, frame, crown,
        // so this look reads 1/3/2.
        data->set_avatarDetails({.avatar = 1, .crown = 2, .frame = 3});
        data->set_displayName("Old");
        data->renameAbilityCount = 1;
        data->gender = Gender::Man;
        account->set_data(data);
        data->onAvatarChanged.Subscribe([this](AvatarDetailsModel look) {
            journal.push_back("avatar " + std::to_string(look.avatar) + "/" + std::to_string(look.frame) + "/" +
                              std::to_string(look.crown));
        });
        data->onDisplayNameChanged.Subscribe(
            [this](std::string before, std::string after) { journal.push_back("name " + before + ">" + after); });
    }

    // The account as a line, to compare whole states.
    std::string State() const {
        // Flags print as 0 or 1 and gender as its enum number, so a fresh account gives "1/3/2 Old
        // rules=0 renames=1 gender=0 profile=0".
        const AvatarDetailsModel& look = data->avatarDetails();
        return std::to_string(look.avatar) + "/" + std::to_string(look.frame) + "/" + std::to_string(look.crown) +
               " " + data->displayName() + " rules=" + std::to_string(data->isRulesAccepted) +
               " renames=" + std::to_string(data->renameAbilityCount) +
               " gender=" + (data->gender ? std::to_string(static_cast<int>(*data->gender)) : "none") +
               " profile=" + std::to_string(data->isProfileCompleted);
    }
    // A callback that writes what the account looked like while it ran.
    ServiceCallback<> Note() {
        // State() is read when the callback runs and not when Note() is called; that is what lets
        // the journal show whether the account had changed by then.
        return [this](const ServiceResponse<>&) { journal.push_back("callback " + State()); };
    }

    // Stores a pair whose lifetime counts from the server clock's now. The lifetime is passed on
    // in whole seconds, and a negative one makes a pair that has already expired.
    void Pair(std::optional<std::string> access, std::optional<std::string> refresh, TimeSpan lifetime) {
        tokens->Set(std::move(access), std::move(refresh), svc::Infrastructure::ServerTime::now(),
                    static_cast<std::int32_t>(lifetime.ticks() / TimeSpan::TicksPerSecond));
    }

    std::shared_ptr<Mafia::WebApi::Account::AccountApi> api;
    std::shared_ptr<AccountService> account;
    // The test keeps its own pointer to the object the service works on, so it can still be
    // checked after the service has been given a null account.
    std::shared_ptr<AccountDetailsServiceOutput> data;
    Journal journal;
};

struct Setter {
    const char* name;
    const char* path;
    // Makes the operation's job from a service and a callback and leaves running it to the test,
    // which either runs it to the end or starts it by hand.
    std::function<engine::Job(AccountService&, ServiceCallback<>)> start;
    std::string body;
    std::string after;        // State() after a reply that succeeded
    Journal events;           // the change events of that update
};

// Expected results for each operation, starting from the account FreshAccount makes; change the
// two together. SetDisplayName uses up one rename (1 to 0) while SetProfile uses none.
// ChangeDisplayName leaves the local account alone even on success. SetProfile changes the avatar
// to 3, yet only the name event is expected.
std::vector<Setter> Setters() {
    const std::string before = "1/3/2 Old rules=0 renames=1 gender=0 profile=0";
    return {
        {"SetAvatar", "Accounts/SetAvatar", [](AccountService& s, auto cb) { return s.SetAvatar(9, cb); },
         R"({"avatar":9})", "9/3/2 Old rules=0 renames=1 gender=0 profile=0", {"avatar 9/3/2"}},
        {"SetFrame", "Accounts/SetFrame", [](AccountService& s, auto cb) { return s.SetFrame(8, cb); },
         R"({"frame":8})", "1/8/2 Old rules=0 renames=1 gender=0 profile=0", {"avatar 1/8/2"}},
        {"SetCrown", "Accounts/SetCrown", [](AccountService& s, auto cb) { return s.SetCrown(0, cb); },
         R"({"crown":0})", "1/3/0 Old rules=0 renames=1 gender=0 profile=0", {"avatar 1/3/0"}},
        {"AcceptRules", "Accounts/AcceptRules", [](AccountService& s, auto cb) { return s.AcceptRules(cb); }, "",
         "1/3/2 Old rules=1 renames=1 gender=0 profile=0", {}},
        {"SetDisplayName", "Accounts/SetDisplayName",
         [](AccountService& s, auto cb) { return s.SetDisplayName("علی", cb); }, R"({"displayName":"علی"})",
         "1/3/2 علی rules=0 renames=0 gender=0 profile=0", {"name Old>علی"}},
        {"ChangeDisplayName", "Accounts/ChangeDisplayName",
         [](AccountService& s, auto cb) { return s.ChangeDisplayName("Neo", cb); }, R"({"displayName":"Neo"})", before,
         {}},
        {"SetProfile", "Accounts/SetProfile",
         [](AccountService& s, auto cb) { return s.SetProfile("Sara", 3, Gender::Woman, 12, 5, 1370, cb); },
         R"({"avatar":3,"displayName":"Sara","gender":1,"persianDay":12,"persianMonth":5,"persianYear":1370})",
         "3/3/2 Sara rules=0 renames=1 gender=1 profile=0", {"name Old>Sara"}},
    };
}

TEST_F(AccountServiceTest, EverySetterPostsItsBodyAndChangesTheAccountAfterTheCallbackOnSuccess) {
    const std::string before = State();
    for (const Setter& op : Setters()) {
        SCOPED_TRACE(op.name);
        // An operation that succeeded has changed the account, so the next one needs a fresh
        // object to match the same starting state.
        FreshAccount();
        // OnlyRequest below is meant to see this operation's request and not those of the rounds
        // before.
        server.ClearRequests();
        Answer("POST", op.path, 0);
        ASSERT_TRUE(RunToEnd(op.start(*account, Note())));
        const fakeserver::RecordedRequest request = OnlyRequest();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, std::string("/api/v1/") + op.path);
        EXPECT_EQ(request.body, op.body);
        // The order matters: for SetAvatar the journal must read "callback 1/3/2 Old ..." and then
        // "avatar 9/3/2". An account changed before the callback would fail on both the order and
        // the state noted.
        Journal expected{"callback " + before};
        expected.insert(expected.end(), op.events.begin(), op.events.end());
        EXPECT_EQ(journal, expected) << "the callback sees the old account; the events follow it";
        EXPECT_EQ(State(), op.after);
    }
}

// A refused change must not show as made: no reply but a succeeded one changes the account.
TEST_F(AccountServiceTest, AFailedReplyLeavesTheAccountAndRaisesNothing) {
    struct Failure {
        const char* name;
        int status;
        std::string body;
    };
    // Failure comes in several shapes: a reply with status 200 but a code other than 0, an HTTP
    // error status, and a body that is not the expected object. None of them may pass for success.
    const std::vector<Failure> failures = {
        {"server refused", 200, R"({"code":36,"message":"name taken"})"},
        {"general error (handled)", 200, R"({"code":1,"message":"boom"})"},
        {"unauthorised (handled)", 401, ""},
        {"server error", 500, "oops"},
        {"not an envelope", 200, "[]"},
    };
    const std::string before = State();
    // Seven operations times five failures make 35 rounds on one account object. It is not renewed
    // between them, so a change that slipped through would also show in the rounds after it.
    for (const Setter& op : Setters()) {
        for (const Failure& f : failures) {
            SCOPED_TRACE(std::string(op.name) + ": " + f.name);
            journal.clear();
            server.AddRoute("POST", std::string("/api/v1/") + op.path, {.status = f.status, .body = f.body});
            ASSERT_TRUE(RunToEnd(op.start(*account, Note())));
            // One entry proves two things: the callback ran exactly once, and no change event was
            // raised before or after it.
            EXPECT_EQ(journal, Journal{"callback " + before});
            EXPECT_EQ(State(), before);
        }
    }
}

TEST_F(AccountServiceTest, WithoutInternetNoSetterSendsOrChangesAnything) {
    network->reachable = false;
    const std::string before = State();
    for (const Setter& op : Setters()) {
        SCOPED_TRACE(op.name);
        std::vector<ServiceResponse<>> answers;
        engine::Job job = op.start(*account, [&](const ServiceResponse<>& r) { answers.push_back(r); });
        // Starting the job must already deliver the answer, as no step is taken before the check
        // below.
        engine().jobs().Start(job);
        // Stops the test on a missing answer, because the next lines read the first element.
        ASSERT_EQ(answers.size(), 1u) << "answered during the first advance";
        EXPECT_TRUE(answers[0].isInternetNotReachable && answers[0].isNetworkError);
        EXPECT_FALSE(answers[0].isSucceeded);
    }
    // A few more steps give a request or change that was only delayed the chance to show up before
    // the counts are checked.
    test.Step(3);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(journal.empty());
}

// With the counter at 0 a successful rename still takes effect and the counter stays at 0; from 2
// it goes down to 1. The null callback shows that a caller need not pass one.
TEST_F(AccountServiceTest, TheRenameCounterNeverGoesBelowZero) {
    Answer("POST", "Accounts/SetDisplayName", 0);
    data->renameAbilityCount = 0;
    ASSERT_TRUE(RunToEnd(account->SetDisplayName("First", nullptr)));
    EXPECT_EQ(data->displayName(), "First");
    EXPECT_EQ(data->renameAbilityCount, 0);
    data->renameAbilityCount = 2;
    ASSERT_TRUE(RunToEnd(account->SetDisplayName("Second", nullptr)));
    EXPECT_EQ(data->renameAbilityCount, 1);
}

TEST_F(AccountServiceTest, ASetterWithoutAnAccountObjectStillAnswersAndChangesNothing) {
    // Only the service loses the account; the fixture's data still points to the old object, whose
    // avatar must stay 1 although the reply succeeded.
    account->set_data(nullptr);
    Answer("POST", "Accounts/SetAvatar", 0);
    int calls = 0;
    ASSERT_TRUE(RunToEnd(account->SetAvatar(4, [&](const ServiceResponse<>& r) {
        ++calls;
        EXPECT_TRUE(r.isSucceeded);
    })));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(data->avatarDetails().avatar, 1);
}

// Calls the API class directly, without the account service. It pins the JSON field names: the
// reply's gender 1 must read as Woman, and SetAge must send its flag as underSixteen.
TEST_F(AccountServiceTest, TheAreaOperationsWithoutAServiceOperationKeepTheirShapes) {
    Answer("GET", "Accounts/GetAccountData", 0,
           R"({"avatarDetails":{"avatar":4,"crown":1,"frame":2},"avatarInventory":[4,5],"coin":10,"displayName":"Z",)"
           R"("gem":3,"gender":1,"level":7,"mobile":"0912","profileCompleted":true,"score":99,"userId":12})");
    // Stays empty if the callback does not run or the reply has no payload, so the assertion after
    // the call catches both.
    std::optional<Mafia::WebApi::Account::Models::GetAccountDataApiOutput> read;
    ASSERT_TRUE(RunToEnd(api->GetAccountData([&](auto reply) { read = reply.payload(); })));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->avatarDetails, (AvatarDetailsModel{.avatar = 4, .crown = 1, .frame = 2}));
    EXPECT_EQ(read->avatarInventory, (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(read->gender, Gender::Woman);
    EXPECT_EQ(read->userId, 12);
    EXPECT_TRUE(read->profileCompleted);
    EXPECT_EQ(OnlyRequest().method, "GET");

    server.ClearRequests();
    Answer("POST", "Accounts/SetAge", 0);
    ASSERT_TRUE(RunToEnd(api->SetAge(true, nullptr)));
    EXPECT_EQ(OnlyRequest().body, R"({"underSixteen":true})");
}

TEST_F(AccountServiceTest, ValidateTokensJudgesTheStoredPairAgainstTheServerClock) {
    // Sets the server clock five hours apart from the local one. A judgement by the local clock
    // would then get one of the two rows around the threshold wrong.
    svc::Infrastructure::ServerTime::differenceTicks = TimeSpan::FromHours(5).ticks();
    constexpr std::int32_t threshold = svc::Account::IAccountService::LoginExpireThreshold;
    EXPECT_EQ(threshold, 172800);
    struct Case {
        const char* name;
        bool stored;
        std::optional<std::string> access, refresh;
        TimeSpan lifetime;
        OAuthTokensValidationResult expected;
    };
    // The threshold is 172800 seconds, two days. A pair with exactly that long left is already due
    // for a refresh, and 172801 seconds is still valid. An empty token counts as a missing one.
    // Login is needed when both tokens are missing; an access token that is present but expired
    // asks for a refresh even without a refresh token.
    const std::vector<Case> cases = {
        {"no pair", false, std::nullopt, std::nullopt, TimeSpan::Zero(), OAuthTokensValidationResult::LogingNeeded},
        {"expires exactly at the threshold", true, "a", "r", TimeSpan::FromSeconds(threshold),
         OAuthTokensValidationResult::RefreshTokensNeeded},
        {"expires a second after the threshold", true, "a", "r", TimeSpan::FromSeconds(threshold + 1),
         OAuthTokensValidationResult::Valid},
        {"usable access token, no refresh token", true, "a", std::nullopt, TimeSpan::FromDays(30),
         OAuthTokensValidationResult::Valid},
        {"expired access token, no refresh token", true, "a", std::nullopt, TimeSpan::FromSeconds(-60),
         OAuthTokensValidationResult::RefreshTokensNeeded},
        {"no access token, a refresh token", true, std::nullopt, "r", TimeSpan::FromDays(30),
         OAuthTokensValidationResult::RefreshTokensNeeded},
        {"empty access token, a refresh token", true, "", "r", TimeSpan::FromDays(30),
         OAuthTokensValidationResult::RefreshTokensNeeded},
        {"no access token, empty refresh token", true, std::nullopt, "", TimeSpan::FromDays(30),
         OAuthTokensValidationResult::LogingNeeded},
        {"neither token", true, std::nullopt, std::nullopt, TimeSpan::FromDays(30),
         OAuthTokensValidationResult::LogingNeeded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the pair of the row before; without this the outcome of a row that stores none
        // would depend on its place in the table.
        tokens->set_tokens(nullptr);
        if (c.stored) Pair(c.access, c.refresh, c.lifetime);
        EXPECT_EQ(account->ValidateTokens(threshold), c.expected);
        // Being logged in means only that no new login is needed, so a pair that is due for a
        // refresh still counts.
        EXPECT_EQ(account->isLoggedIn(), c.expected != OAuthTokensValidationResult::LogingNeeded);
    }
    EXPECT_EQ(server.requestCount(), 0u) << "judged without a request";
}

// The pair starts out valid for 30 days. Dropping the access token moves it to RefreshTokensNeeded
// and not to LogingNeeded, because the refresh token is kept, and so isLoggedIn stays true after
// LogOut.
TEST_F(AccountServiceTest, LogOutDropsOnlyTheAccessTokenSoARefreshIsStillDue) {
    Pair("access", "refresh", TimeSpan::FromDays(30));
    ASSERT_EQ(account->ValidateTokens(172800), OAuthTokensValidationResult::Valid);
    account->LogOut();
    EXPECT_FALSE(tokens->tokens()->accessToken.has_value());
    EXPECT_EQ(tokens->tokens()->refreshToken, "refresh");
    EXPECT_TRUE(account->isLoggedIn());
    EXPECT_EQ(account->ValidateTokens(172800), OAuthTokensValidationResult::RefreshTokensNeeded);
    EXPECT_EQ(account->data(), data) << "the account object stays";
    EXPECT_EQ(server.requestCount(), 0u);

    // Only with the whole pair gone does the account count as logged out.
    tokens->set_tokens(nullptr);
    account->LogOut();  // without a pair: nothing to drop
    EXPECT_FALSE(account->isLoggedIn());
}

}  // namespace
