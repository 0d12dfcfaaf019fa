// The home page's roads through the whole composed client, against the fake game, hub and
// voice servers over real sockets: the main hub started on arrival, the game the player is
// still in resumed (hub, REST snapshot, voice client, voice room, table page), and the result
// codes of the snapshot fetch.

#include "client_support.hpp"

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "Scripts/Services/Network/INetworkService.hpp"
#include "Scripts/Services/Network/MafiaNetworkManager.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "fakeserver/FakeVoiceServer.hpp"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Mafia::Core::Time::DateTime;

constexpr const char* kHome = "=== HomePage / panel MainMenuPage ===";
constexpr const char* kGameHub = "/signalr/CustomGame";
constexpr const char* kGroupHub = "/signalr/group";
constexpr const char* kSnapshotPath = "/api/v1/Games/GetCustomGame";

std::string Envelope(const std::string& model, int code = 0, const std::string& message = "null") {
    return R"({"code":)" + std::to_string(code) + R"(,"message":)" + message + R"(,"model":)" + model + "}";
}

// A signed-in player arriving at the home page: a stored pair, and game data that names the
// running game's mode (or none) and whether the player has a group.
struct Arrival {
    std::optional<int> currentGameSetupType{};
    bool hasGroup = false;

    std::string Json() const {
        const std::string startup = R"({"minVersion":"1.0.0","targetVersion":"1.0.0","tokenVersion":null,)"
                                    R"("tokenPlatform":null,"serverTime":")" +
                                    DateTime::Now().ToIsoString() + R"("})";
        const std::string shop = R"({"dailyRewards":[],"dailyRewardClaimableDay":0,"dailyRewardLastClaimedDay":0})";
        const std::string gameData =
            R"({"accountDetails":{"userId":5001,"displayName":"بازیکن","coins":10,"isProfileCompleted":true)" +
            std::string(hasGroup ? R"(,"group":{})" : "") + R"(},"settings":{},"isCafeBazaarOfferActive":false,)" +
            R"("currentGameSetupType":)" + (currentGameSetupType ? std::to_string(*currentGameSetupType) : "null") + "}";
        return R"({"routes":[{"method":"GET","path":"/api/v1/Startup/GetStartupData","body":)" + Envelope(startup) +
               R"(},{"method":"GET","path":"/api/v1/Shops/GetAll","body":)" + Envelope(shop) +
               R"(},{"method":"GET","path":"/api/v1/Startup/GetGameData","body":)" + Envelope(gameData) +
               R"(}],"hubs":["/signalr/CustomGame","/signalr/group"],"default":{"status":404}})";
    }
};

ClientTest::ClientConfig Config(const Arrival& arrival) {
    return {.scenarioJson = arrival.Json(), .seed = [](engine::DiContainer& c) {
                c.Resolve<Mafia::Services::UserToken::IUserTokenService>()->Set("access", "refresh", DateTime::Now(), 864000);
            }};
}

class HomeRoads : public ::testing::Test {
protected:
    void Arrive(const Arrival& arrival) {
        client = std::make_unique<ClientTest::Client>(Config(arrival));
        ASSERT_TRUE(client->WaitForScreen(kHome)) << client->output();
    }
    bool WaitForHubClients(const char* path) {
        return client->StepUntil([&] { return client->server.HubClientCount(path) == 1; });
    }
    // The names of the calls the client sent on a hub, in order.
    std::vector<std::string> HubCalls(const char* path) const {
        std::vector<std::string> out;
        for (const auto& m : client->server.hubMessages(path))
            if (m.type == fakeserver::kHubInvocation) out.push_back(m.target);
        return out;
    }
    std::unique_ptr<ClientTest::Client> client;
};

TEST_F(HomeRoads, ArrivingStartsTheMainHubAndOnlyTheHubThePlayerNeeds) {
    struct Case {
        const char* name;
        Arrival arrival;
        bool gameHub;
        bool groupHub;
    };
    const Case cases[] = {
        {"no game, no group", {}, false, false},
        {"a group", {.currentGameSetupType = std::nullopt, .hasGroup = true}, false, true},
        // The running game wins over the group.
        {"a running game and a group", {.currentGameSetupType = 2, .hasGroup = true}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrive(c.arrival);
        ASSERT_TRUE(WaitForHubClients(ClientTest::kMainHub)) << client->Screen();
        // Long enough for a hub started on the main hub's connection to have connected.
        client->t.Step(30);
        if (c.gameHub) {
            ASSERT_TRUE(WaitForHubClients(kGameHub));
        }
        if (c.groupHub) {
            ASSERT_TRUE(WaitForHubClients(kGroupHub));
        }
        EXPECT_EQ(client->server.HubClientCount(kGameHub), c.gameHub ? 1u : 0u);
        EXPECT_EQ(client->server.HubClientCount(kGroupHub), c.groupHub ? 1u : 0u);
        client.reset();
    }
}

}  // namespace

namespace {

// A running RolePlaying game: the fake voice server up, the snapshot naming it.
class RunningGame : public HomeRoads {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(voice.Start(0, &error)) << error;
    }
    std::string Snapshot() const {
        return Envelope(R"({"game":{"id":"game-7","players":[]},"player":{"id":5001},"hostAddress":"127.0.0.1","port":)" +
                        std::to_string(voice.port()) + "}");
    }
    // Arrives with the running game; the snapshot route answers as given.
    void ArriveWith(std::vector<fakeserver::Reply> snapshotReplies) {
        client = std::make_unique<ClientTest::Client>(Config({.currentGameSetupType = 2}));
        client->server.AddSequence("GET", kSnapshotPath, std::move(snapshotReplies));
        ASSERT_TRUE(client->WaitForScreen(kHome)) << client->output();
    }
    Mafia::Services::Network::MafiaNetworkManager& manager() {
        return *client->Resolve<Mafia::Services::Network::INetworkService>()->mafiaNetworkManager();
    }
    bool TableOpen() {
        return client->Resolve<Mafia::Services::Navigation::INavigationService>()
            ->Get(Mafia::Services::Enums::PageType::RolePlayingGame)
            .opened();
    }
    fakeserver::FakeVoiceServer voice;
};

TEST_F(RunningGame, IsResumedIntoItsTableWithTheVoiceRoomSet) {
    ArriveWith({{.body = Snapshot()}});
    ASSERT_TRUE(client->StepUntil([&] { return TableOpen(); }, 10s)) << client->Screen();
    EXPECT_EQ(client->RequestsTo("Games/GetCustomGame"), 1u);
    // In the game's room, muted; the voice id announced, the night action asked for.
    ASSERT_TRUE(client->StepUntil([&] {
        const auto clients = voice.clients();
        return clients.size() == 1 && clients[0].talkRoom == "game-7";
    })) << client->Screen();
    ASSERT_TRUE(client->StepUntil([&] { return !HubCalls(kGameHub).empty(); }));
    EXPECT_EQ(HubCalls(kGameHub), std::vector<std::string>{"GetNightAction"});
    const auto mainCalls = HubCalls(ClientTest::kMainHub);
    EXPECT_NE(std::find(mainCalls.begin(), mainCalls.end(), "SetVoiceId"), mainCalls.end());
    // The road's entry listeners went with it: a later reconnect enters nothing again. What
    // stays on the main hub's voice address is the open table's voice recovery alone.
    EXPECT_EQ(manager().onClientConnect.count(), 0u);
    EXPECT_EQ(client->Resolve<Mafia::Services::HubService::IMainHubService>()->voiceConnectionNeeded.count(), 1u);
}

TEST_F(RunningGame, TheSnapshotsResultCodesForgetTheGameOrOfferTheServersTextWithRetry) {
    // No longer there: forgotten without a word, no table.
    ArriveWith({{.body = Envelope("null", 2, "\"gone\"")}});
    ASSERT_TRUE(client->StepUntil([&] { return client->RequestsTo("Games/GetCustomGame") == 1; }));
    ASSERT_TRUE(client->StepUntil([&] { return !client->Resolve<Mafia::Services::Startup::IStartupService>()->data()->currentGameSetupType; }));
    client->t.Step(20);
    EXPECT_EQ(client->Screen().find("--- popup MessageBox"), std::string::npos) << client->Screen();
    EXPECT_FALSE(TableOpen());
    client.reset();

    // No voice server: the server's own text with the one retry button, which fetches again.
    ArriveWith({{.body = Envelope("null", 58, "\"سرور صدا در دسترس نیست\"")}, {.body = Snapshot()}});
    ASSERT_TRUE(client->WaitForScreen("  text    message: سرور صدا در دسترس نیست\n", 10s)) << client->Screen();
    EXPECT_EQ(client->Screen().find("button2"), std::string::npos) << client->Screen();
    EXPECT_FALSE(TableOpen());
    ASSERT_TRUE(client->Run({"press button1"}));
    ASSERT_TRUE(client->StepUntil([&] { return TableOpen(); }, 10s)) << client->Screen();
    EXPECT_EQ(client->RequestsTo("Games/GetCustomGame"), 2u);
}

// The voice client stopped before it ever connected (here: nothing answers at the snapshot's
// port): the road asks the main hub for the voice address and goes to the one it gets.
TEST_F(RunningGame, AVoiceConnectionThatFailsIsAskedForAgainAndFollowsTheNewAddress) {
    fakeserver::FakeVoiceServer silent;
    silent.SetDefaultAuthentication({.answer = false});
    ASSERT_TRUE(silent.Start());
    ArriveWith({{.body = Envelope(R"({"game":{"id":"game-7","players":[]},"hostAddress":"127.0.0.1","port":)" +
                                  std::to_string(silent.port()) + "}")}});
    ASSERT_TRUE(client->StepUntil([&] { return manager().isNetworkActive(); }, 10s)) << client->Screen();
    manager().client()->set_options({.connectTimeout = 0.5, .firstRetryDelay = 0.0, .maximumRetryDelay = 0.0});
    ASSERT_TRUE(client->StepUntil([&] {
        const auto calls = HubCalls(ClientTest::kMainHub);
        return std::find(calls.begin(), calls.end(), "GetVoiceConnectionDetails") != calls.end();
    }, 10s)) << client->Screen();
    EXPECT_FALSE(TableOpen());
    ASSERT_TRUE(client->server.HubInvoke(ClientTest::kMainHub, "VoiceConnectionNeeded",
                                         R"(["127.0.0.1",)" + std::to_string(voice.port()) + "]"));
    ASSERT_TRUE(client->StepUntil([&] { return TableOpen(); }, 10s)) << client->Screen();
    EXPECT_EQ(voice.clients().size(), 1u);
}

}  // namespace
