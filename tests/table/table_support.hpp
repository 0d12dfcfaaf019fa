#pragma once
// The RolePlaying table on the whole composed client: the fake game server's RolePlaying hub
// (and its main hub) over loopback, the table page opened as a road opens it, snapshots written
// as the server writes them.

#include "client/client_support.hpp"
#include "support/Tap.hpp"

#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayers.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingGamePage.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "engine/ui/Button.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace tabletest {

using namespace std::chrono_literals;
using Mafia::Presentation::Main::RolePlayingGame::RolePlayingGamePage;
using Mafia::Presentation::Main::RolePlayingGame::Players::RolePlayingPlayer;
using Mafia::Presentation::Main::RolePlayingGame::Players::RolePlayingPlayers;
using Mafia::Services::Enums::PageType;

inline constexpr const char* kHub = "/signalr/CustomGame";
inline constexpr const char* kMainHub = "/signalr/main";
inline constexpr std::int64_t kMe = 1001;  // the signed-in player; seat 1 of every table
inline constexpr const char* kGameId = "rp-table";

// A snapshot of n seated players (ids 1001.., numbers 1..n), the phase `type` with its record
// `event` (JSON members after the type, may be empty), and the viewer's own part (`own`: JSON
// members such as "player": {...}; empty for a viewer).
inline std::string Snapshot(int n, int type, const std::string& event = "",
                            const std::string& own = R"("player": {"role": 1})",
                            const std::string& playerExtra = "", double remainingSeconds = 20) {
    std::string players;
    for (int i = 0; i < n; ++i) {
        if (i) players += ",";
        players += R"({"id": )" + std::to_string(kMe + i) + R"(, "number": )" + std::to_string(i + 1) +
                   R"(, "displayName": "p)" + std::to_string(i + 1) + R"(", "isConnected": true)" +
                   (i == 0 ? playerExtra : std::string()) + "}";
    }
    std::string s = "{";
    if (!own.empty()) s += own + ",";
    s += R"("game": {"id": ")" + std::string(kGameId) + R"(", "dayNumber": 1, "event": {"type": )" +
         std::to_string(type) + R"(, "remainingSeconds": )" + std::to_string(remainingSeconds) +
         R"(, "totalSeconds": 30)" +
         (event.empty() ? "" : ", " + event) + R"(}, "players": [)" + players +
         R"(], "moderators": [], "roles": [], "gifts": []}})";
    return s;
}

class TableTest : public ::testing::Test {
public:
    void SetUp() override {
        ClientTest::ClientConfig config;
        config.pages = std::vector<std::string>{"Pages/HomePage", "Pages/RolePlayingGamePage"};
        config.startPage = PageType::HomePage;
        client = std::make_unique<ClientTest::Client>(config);
        // Both hubs ping as a real server does, so a table test that runs long keeps them.
        client->server.AddHub(kHub, {.pingInterval = std::chrono::seconds(15)});
        client->server.AddHub(kMainHub, {.pingInterval = std::chrono::seconds(15)});
        ClientTest::SignInAs(*client, kMe);
        games = client->Resolve<Mafia::Services::Game::IGameService>();
        hub = client->Resolve<Mafia::Services::HubService::IRolePlayingGameHubService>();
        mainHub = client->Resolve<Mafia::Services::HubService::IMainHubService>();
        // The table opens before its hub connects: the home page's own road into a game
        // (which fetches the snapshot when a game hub connects) is not part of these tests.
        client->Resolve<Mafia::Services::Navigation::INavigationService>()->OpenAsPrimary(PageType::RolePlayingGame);
        client->t.Step(2);
        hub->StartHub(nullptr);
        ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kHub) == 1; }));
        client->t.Step(5);
        auto pages = client->t.scene().FindObjectsOfType<RolePlayingGamePage>(true);
        ASSERT_EQ(pages.size(), 1u);
        page = pages.front();
        ASSERT_TRUE(page->opened());
        players = page->players();
        ASSERT_NE(players, nullptr);
    }

    // The server pushes a snapshot; steps until the table has converted it.
    void Push(const std::string& snapshot) {
        const auto before = games->rolePlayingData();
        ASSERT_TRUE(client->server.HubInvoke(kHub, "GameUpdated", "[" + snapshot + "]"));
        ASSERT_TRUE(client->StepUntil([&] { return games->rolePlayingData() != before; })) << snapshot;
    }
    void StepSeconds(double seconds) { client->t.Step(static_cast<int>(seconds * 60 + 0.5)); }
    RolePlayingPlayer* Seat(std::int64_t id) const { return players->GetPlayer(id); }
    bool LogContains(const std::string& text) { return client->t.engine->log().Contains(text); }
    // The calls the client sent on the game hub after the first `from`, as "Target [args]".
    std::vector<std::string> HubCalls(std::size_t from = 0) { return ClientTest::HubCalls(*client, kHub, from); }
    std::vector<std::string> WaitForHubCalls(std::size_t from, std::size_t expected) {
        return ClientTest::WaitForHubCalls(*client, kHub, from, expected);
    }
    // A tap on the widget's own button (or the first below it), as a finger would make it.
    static void PressObject(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->activeInHierarchy()) << object->name() << " is hidden";
        auto* button = object->GetComponent<engine::ui::Button>();
        if (!button) button = object->GetComponentInChildren<engine::ui::Button>();
        ASSERT_NE(button, nullptr) << object->name();
        ASSERT_TRUE(TapTest::Tap(button->gameObject().engine(), *button));
    }

    std::unique_ptr<ClientTest::Client> client;
    std::shared_ptr<Mafia::Services::Game::IGameService> games;
    std::shared_ptr<Mafia::Services::HubService::IRolePlayingGameHubService> hub;
    std::shared_ptr<Mafia::Services::HubService::IMainHubService> mainHub;
    RolePlayingGamePage* page = nullptr;
    RolePlayingPlayers* players = nullptr;
};

}  // namespace tabletest
