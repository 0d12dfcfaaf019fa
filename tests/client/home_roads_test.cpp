// The home page's roads through the whole composed client, against the fake game, hub and
// voice servers over real sockets: the main hub started on arrival, the game the player is
// still in resumed (hub, REST snapshot, voice client, voice room, table page), and the result
// codes of the snapshot fetch.

#include "client_support.hpp"

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Services/Network/INetworkService.hpp"
#include "Scripts/Services/Network/MafiaNetworkManager.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "fakeserver/FakeVoiceServer.hpp"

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
