// A server that answers badly, on the whole composed client over real sockets: the first call
// of the start-up chain and a sign-in call each meet every kind of broken reply (bad JSON, a
// cut body, an empty reply, an error page, a reply far too large, nesting past the reader's
// limit, a reply that never ends, a connection closed mid-headers, text that is not UTF-8).
// Each time the client neither crashes nor hangs, holds no more than its reply limit, shows the
// retry prompt, and goes on once the server answers properly again.

#include "broken_replies.hpp"
#include "client_support.hpp"

#include "Scripts/Core/Time/DateTime.hpp"

#include <chrono>
#include <string>
#include <vector>

namespace {

using Mafia::Core::Time::DateTime;
using namespace std::chrono_literals;

std::string Envelope(const std::string& model) { return R"({"code":0,"message":null,"model":)" + model + "}"; }

std::string StartupData() {
    return Envelope(R"({"minVersion":"1.0.0","targetVersion":"1.0.0","tokenVersion":null,"tokenPlatform":null,)"
                    R"("serverTime":")" +
                    DateTime::Now().ToIsoString() + R"("})");
}

std::string Scenario() {
    const std::string shop = R"({"dailyRewards":[],"dailyRewardClaimableDay":0,"dailyRewardLastClaimedDay":0})";
    return R"({"routes":[{"method":"GET","path":"/api/v1/Startup/GetStartupData","body":)" + StartupData() +
           R"(},{"method":"GET","path":"/api/v1/Shops/GetAll","body":)" + Envelope(shop) +
           R"(}],"default":{"status":404}})";
}

constexpr const char* kRetry = "تلاش مجدد؟";
constexpr const char* kStartPage = "=== StartPage ===";
constexpr const char* kLoginPage = "=== LoginPage / panel LoginByCodePagePanel";

std::string PopupsOf(ClientTest::Client& client) {
    const std::string screen = client.Screen();
    const auto at = screen.find("--- popup ");
    return at == std::string::npos ? std::string() : screen.substr(at);
}

// The start page's first call meets the fault; the retry prompt shows, and its button runs the
// chain again against a healthy server, which leads to the login page.
void ExpectStartupRecovers(const fakeserver::Reply& fault, const char* prompt, std::chrono::milliseconds patience) {
    ClientTest::Client client({.scenarioJson = Scenario()});
    client.server.AddSequence("GET", "/api/v1/Startup/GetStartupData", {fault, {.body = StartupData()}});
    ASSERT_TRUE(client.WaitForScreen(kRetry, patience)) << client.output();
    EXPECT_EQ(client.Screen().rfind(kStartPage, 0), 0u) << client.Screen();
    EXPECT_NE(PopupsOf(client).find(std::string("message: ") + prompt + "\n"), std::string::npos) << PopupsOf(client);
    EXPECT_TRUE(client.session->failures().empty());
    ASSERT_TRUE(client.Run({"press button1"}, 1));
    ASSERT_TRUE(client.WaitForScreen(kLoginPage)) << client.output();
    EXPECT_TRUE(client.StepUntil([&] { return PopupsOf(client).empty(); })) << "the box goes:\n" << client.Screen();
}

// On the login page the request for a code meets the fault; the retry prompt shows over the
// page, and its button sends the same number again to a healthy server.
void ExpectSignInRecovers(const fakeserver::Reply& fault, const char* prompt, std::chrono::milliseconds patience) {
    ClientTest::Client client({.scenarioJson = Scenario()});
    ASSERT_TRUE(client.WaitForScreen(kLoginPage)) << client.output();
    client.server.AddSequence(
        "POST", "/api/v1/Auth/RequestLogin",
        {fault, {.body = Envelope(R"({"userAlreadyExists":true,"loginId":null})")}});
    ASSERT_TRUE(client.Run({"type mobileField 09120000002", "press mobileSubmitButton"}));
    ASSERT_TRUE(client.WaitForScreen(kRetry, patience)) << client.output();
    EXPECT_NE(client.Screen().find(kLoginPage), std::string::npos) << client.Screen();
    EXPECT_NE(PopupsOf(client).find(std::string("message: ") + prompt + "\n"), std::string::npos) << PopupsOf(client);
    ASSERT_TRUE(client.Run({"press button1"}));
    ASSERT_TRUE(client.WaitForScreen("=== LoginPage / panel LoginByPasswordPagePanel")) << client.output();
    EXPECT_EQ(client.RequestsTo("Auth/RequestLogin"), 2u);
}

TEST(FaultyServer, TheStartUpChainShowsTheRetryPromptForEveryBrokenReply) {
    for (const auto& fault : BrokenReplies::All()) {
        SCOPED_TRACE(fault.name);
        ExpectStartupRecovers(fault.reply, fault.prompt, 10s);
    }
}

TEST(FaultyServer, ASignInCallShowsTheRetryPromptForEveryBrokenReply) {
    for (const auto& fault : BrokenReplies::All()) {
        SCOPED_TRACE(fault.name);
        ExpectSignInRecovers(fault.reply, fault.prompt, 10s);
    }
}

// A reply that drips a byte at a time and never ends holds the call only until the request's
// time-out (17 s), after which the retry prompt shows as for any other failure.
TEST(FaultyServer, AReplyThatNeverEndsEndsAtTheTimeOutOfTheStartUpCall) {
    ExpectStartupRecovers(BrokenReplies::kDripping, BrokenReplies::kNoConnection, 40s);
}

TEST(FaultyServer, AReplyThatNeverEndsEndsAtTheTimeOutOfASignInCall) {
    ExpectSignInRecovers(BrokenReplies::kDripping, BrokenReplies::kNoConnection, 40s);
}

}  // namespace
