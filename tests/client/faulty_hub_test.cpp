// A hub that misbehaves, on the whole composed client over real sockets: the main hub is started
// from the home page against a server hub that sends a malformed record, a message of a type no
// one knows, a message past the client's limit, a close with an error, or nothing at all. The
// client never goes down: the connection box shows while it connects, a record it cannot read
// is dropped alone, a broken connection is reported as failed, and the next start connects
// again.

#include "broken_replies.hpp"
#include "client_support.hpp"

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "engine/hub/HubConnection.hpp"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using Mafia::Core::Time::DateTime;
using namespace std::chrono_literals;

constexpr const char* kHub = "/signalr/main";
constexpr const char* kSeparator = "\x1e";

std::string Envelope(const std::string& model) { return R"({"code":0,"message":null,"model":)" + model + "}"; }

std::string Scenario() {
    const std::string startup = R"({"minVersion":"1.0.0","targetVersion":"1.0.0","serverTime":")" +
                                DateTime::Now().ToIsoString() + R"("})";
    const std::string shop = R"({"dailyRewards":[],"dailyRewardClaimableDay":0,"dailyRewardLastClaimedDay":0})";
    const std::string gameData = R"({"accountDetails":{"displayName":"بازیکن","coins":10,"isProfileCompleted":true},)"
                                 R"("settings":{},"isCafeBazaarOfferActive":false})";
    return R"({"routes":[{"method":"GET","path":"/api/v1/Startup/GetStartupData","body":)" + Envelope(startup) +
           R"(},{"method":"GET","path":"/api/v1/Shops/GetAll","body":)" + Envelope(shop) +
           R"(},{"method":"GET","path":"/api/v1/Startup/GetGameData","body":)" + Envelope(gameData) +
           R"(}],"default":{"status":404}})";
}

// The composed client signed in on the home page, with the main hub's events counted.
class HubClient {
public:
    HubClient()
        : client({.scenarioJson = Scenario(), .seed = [](engine::DiContainer& c) {
                      c.Resolve<Mafia::Services::UserToken::IUserTokenService>()->Set("access", "refresh",
                                                                                       DateTime::Now(), 3 * 86400);
                  }}) {
        EXPECT_TRUE(client.WaitForScreen("=== HomePage / panel MainMenuPage ===")) << client.output();
        hub = client.Resolve<Mafia::Services::HubService::IMainHubService>();
        // The home page connects the main hub on arrival; each test starts its own.
        EXPECT_TRUE(client.StepUntil([&] { return client.server.HubClientCount(ClientTest::kMainHub) == 1; }));
        bool stopped = false;
        hub->StopHub([&] { stopped = true; });
        EXPECT_TRUE(client.StepUntil([&] { return stopped; }));
        hub->onConnected().Subscribe([this] { ++connected; });
        hub->onFailedPurposefully().Subscribe([this] { ++failed; });
    }

    // Starts the hub and steps until its start has ended.
    bool Start() {
        bool started = false;
        hub->StartHub([&] { started = true; });
        return client.StepUntil([&] { return started; }, 10s);
    }
    bool BoxShown() { return client.Screen().find("--- popup") != std::string::npos; }
    bool WaitBoxShown() { return client.Screen().find("--- popup ProgressDialog") != std::string::npos; }

    ClientTest::Client client;
    std::shared_ptr<Mafia::Services::HubService::IMainHubService> hub;
    int connected = 0;
    int failed = 0;
};

TEST(FaultyHub, ThreadedABrokenConnectionIsReportedAndTheNextStartConnects) {
    const std::string overLimit = R"({"type":1,"target":"Note","arguments":[")" +
                                  std::string(engine::hub::HubConnectionOptions{}.maximumMessageSize, 'x') + R"("]})" +
                                  kSeparator;
    struct Case {
        const char* name;
        fakeserver::HubOptions options;
        std::function<bool(fakeserver::FakeGameServer&)> afterConnect;  // none: the options alone
        bool breaks;
    };
    const std::vector<Case> cases = {
        {"a malformed record, dropped alone", {.afterHandshake = std::string("{\"type\":1,\"target\":") + kSeparator},
         {}, false},
        {"a message of an unknown type", {.afterHandshake = std::string(R"({"type":42,"x":[1]})") + kSeparator}, {},
         false},
        {"a message past the size limit", {},
         [&](fakeserver::FakeGameServer& s) { return s.HubSendRaw(kHub, {overLimit}); }, true},
        {"a close with an error", {},
         [](fakeserver::FakeGameServer& s) { return s.HubClose(kHub, "the server is restarting"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HubClient h;
        h.client.server.AddHub(kHub, c.options);
        ASSERT_TRUE(h.Start()) << h.client.output();
        EXPECT_EQ(h.connected, 1);
        if (c.afterConnect) {
            ASSERT_TRUE(h.client.server.WaitForHubClients(kHub, 1, 5s));
            ASSERT_TRUE(c.afterConnect(h.client.server));
        }
        if (c.breaks) {
            ASSERT_TRUE(h.client.StepUntil([&] { return h.failed == 1; })) << h.client.output();
        } else {
            h.client.Run({"wait 0.5"});
            EXPECT_EQ(h.failed, 0);
            EXPECT_EQ(h.client.server.HubClientCount(kHub), 1u) << "still connected";
        }
        // No wait box stays; a broken connection shows the home page's restart box instead.
        EXPECT_FALSE(h.WaitBoxShown()) << h.client.Screen();
        EXPECT_EQ(h.client.Screen().find("ارتباط شما با سرور قطع شده است") != std::string::npos, c.breaks) << h.client.Screen();
        EXPECT_NE(h.client.Screen().find("=== HomePage / panel MainMenuPage ==="), std::string::npos) << h.client.Screen();

        // Once the server behaves, a start connects again (or the connection still stands).
        h.client.server.AddHub(kHub, {});
        if (c.breaks) {
            ASSERT_TRUE(h.Start()) << h.client.output();
            EXPECT_EQ(h.connected, 2);
        }
        ASSERT_TRUE(h.client.server.WaitForHubClients(kHub, 1, 5s));
    }
}

// The hub's start meets a broken negotiation reply: the box stays up while the start is tried
// again every five seconds, and the attempt after the server has mended connects.
void ExpectTheHubStartRecovers(const fakeserver::Reply& negotiation) {
    HubClient h;
    h.client.server.AddHub(kHub, {.negotiateReply = negotiation});
    bool started = false;
    h.hub->StartHub([&] { started = true; });
    const auto negotiations = [&] {
        std::size_t n = 0;
        for (const auto& r : h.client.server.requests())
            if (r.path == std::string(kHub) + "/negotiate") ++n;
        return n;
    };
    ASSERT_TRUE(h.client.StepUntil([&] { return negotiations() >= 1 && h.BoxShown(); })) << h.client.output();
    h.client.server.AddHub(kHub, {});
    ASSERT_TRUE(h.client.StepUntil([&] { return started; }, 40s)) << h.client.output();
    EXPECT_EQ(h.connected, 1);
    EXPECT_GE(negotiations(), 2u);
    EXPECT_TRUE(h.client.StepUntil([&] { return !h.BoxShown(); })) << h.client.Screen();
    EXPECT_NE(h.client.Screen().find("=== HomePage / panel MainMenuPage ==="), std::string::npos) << h.client.Screen();
}

// One case a test: each waits for a retry five seconds after its failure.
class FaultyNegotiation : public ::testing::TestWithParam<std::size_t> {};

TEST_P(FaultyNegotiation, ThreadedABrokenNegotiationReplyIsTriedAgainUnderTheBox) {
    ExpectTheHubStartRecovers(BrokenReplies::All()[GetParam()].reply);
}

INSTANTIATE_TEST_SUITE_P(Replies, FaultyNegotiation, ::testing::Range<std::size_t>(0, BrokenReplies::Names().size()),
                         [](const auto& info) { return BrokenReplies::TestName(BrokenReplies::Names()[info.param]); });

TEST(FaultyHub, ThreadedANegotiationReplyThatNeverEndsIsTriedAgainUnderTheBox) {
    ExpectTheHubStartRecovers(BrokenReplies::kDripping);
}

// A server that never answers the handshake holds the start only until its time-out: the box
// shows all the while, and the start is tried again after it.
TEST(FaultyHub, ThreadedASilentServerKeepsTheBoxUpAndIsTriedAgain) {
    HubClient h;
    h.client.server.AddHub(kHub, {.answerHandshake = false});
    bool started = false;
    h.hub->StartHub([&] { started = true; });
    ASSERT_TRUE(h.client.StepUntil([&] { return h.BoxShown(); })) << h.client.output();
    const auto negotiations = [&] {
        std::size_t n = 0;
        for (const auto& r : h.client.server.requests())
            if (r.path == std::string(kHub) + "/negotiate") ++n;
        return n;
    };
    ASSERT_TRUE(h.client.StepUntil([&] { return negotiations() >= 2; }, 40s)) << h.client.output();
    EXPECT_TRUE(h.BoxShown()) << "still connecting:\n" << h.client.Screen();
    EXPECT_FALSE(started);
    EXPECT_EQ(h.connected, 0);

    // The server answers again: the next attempt connects and the box goes.
    h.client.server.AddHub(kHub, {});
    ASSERT_TRUE(h.client.StepUntil([&] { return started; }, 40s)) << h.client.output();
    EXPECT_EQ(h.connected, 1);
    ASSERT_TRUE(h.client.StepUntil([&] { return !h.BoxShown(); })) << h.client.Screen();
}

}  // namespace
