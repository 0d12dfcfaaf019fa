// The table against a server that drops its hub, pushes what belongs to another game or sends
// numbers the table cannot hold: over the fake game server's hubs and REST routes.

#include "table/table_support.hpp"

#include "Scripts/Presentation/Main/RolePlayingGame/Players/NightRolePlayingPlayers.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace tabletest;

std::string Envelope(const std::string& model) { return R"({"code":0,"message":null,"model":)" + model + "}"; }

// The snapshot with another game's id.
std::string OfGame(std::string snapshot, const std::string& id) {
    const std::string own = std::string(R"("id": ")") + kGameId + "\"";
    snapshot.replace(snapshot.find(own), own.size(), R"("id": ")" + id + "\"");
    return snapshot;
}

class TableRobustnessTest : public TableTest {
public:
    // Sends a state that the table is expected to ignore, and gives it the time to arrive.
    void PushIgnored(const std::string& snapshot, const std::string& logged) {
        ASSERT_TRUE(client->server.HubInvoke(kHub, "GameUpdated", "[" + snapshot + "]"));
        ASSERT_TRUE(client->StepUntil([&] { return LogContains(logged); })) << logged;
        client->t.Step(3);
    }
    void Tap(std::int64_t id) {
        Seat(id)->gameObject().Find("_button")->GetComponent<engine::ui::Button>()->onClick.Invoke();
    }
};

// The hub goes mid-night: the table says so under the wait box, connects again, fetches the
// state it missed over REST and draws it in place; a player asks for the night's choices again.
// When the state cannot be fetched, the restart box the main hub's loss shows comes up instead.
TEST_F(TableRobustnessTest, ThreadedAGameHubLostMidNightIsEnteredAgainInPlace) {
    struct Case {
        const char* name;
        bool fetched;
    };
    for (const Case c : {Case{"the state is fetched again", true}, Case{"the fetch fails", false}}) {
        SCOPED_TRACE(c.name);
        Push(Snapshot(8, 12, R"("nightStartedEvent": {"virginActionActivated": false})"));
        const auto night = games->rolePlayingData();
        std::string fetched = Snapshot(8, 8);
        fetched.replace(fetched.find(R"("dayNumber": 1)"), 14, R"("dayNumber": 2)");
        if (c.fetched)
            client->server.AddRoute("GET", "/api/v1/Games/GetCustomGame", {.body = Envelope(fetched)});
        else
            client->server.AddRoute("GET", "/api/v1/Games/GetCustomGame", {.status = 500, .body = "{}"});
        const auto fetches = client->RequestsTo("Games/GetCustomGame");
        const auto calls = HubCalls().size();

        ASSERT_TRUE(client->server.HubDrop(kHub));
        bool boxSeen = false;
        ASSERT_TRUE(client->StepUntil([&] {
            boxSeen = boxSeen || client->Screen().find("--- popup ProgressDialog") != std::string::npos;
            return client->RequestsTo("Games/GetCustomGame") > fetches && client->server.HubClientCount(kHub) == 1;
        }, 10s)) << client->output();
        EXPECT_TRUE(boxSeen) << "the wait box shows while the hub connects again";
        EXPECT_TRUE(LogContains("The game hub was lost; entering the game again"));

        if (c.fetched) {
            ASSERT_TRUE(client->StepUntil([&] { return games->rolePlayingData() != night; }));
            EXPECT_EQ(games->rolePlayingData()->dayNumber, 2);
            EXPECT_TRUE(page->opened()) << "the table stays";
            const auto after = WaitForHubCalls(calls, 1);
            EXPECT_EQ(after, (std::vector<std::string>{"GetNightAction []"}));
            EXPECT_EQ(client->Screen().find("ارتباط شما با سرور قطع شده است"), std::string::npos);
        } else {
            EXPECT_TRUE(client->WaitForScreen("ارتباط شما با سرور قطع شده است")) << client->Screen();
            EXPECT_EQ(games->rolePlayingData(), night) << "nothing was drawn";
        }
    }
}

// The table takes only its own game's states, and nothing after that game's end.
TEST_F(TableRobustnessTest, ThreadedAnotherGamesStateAndStatesAfterTheEndAreIgnored) {
    Push(Snapshot(8, 8));
    const auto own = games->rolePlayingData();
    PushIgnored(OfGame(Snapshot(10, 8), "other-game"), "Ignored a state of another game (other-game)");
    EXPECT_EQ(games->rolePlayingData(), own) << "the held state is still the table's own";
    EXPECT_EQ(players->GetAllPlayers().size(), 8u);
    PushIgnored(OfGame(Snapshot(8, 32), "other-game"), "Ignored a state of another game (other-game)");

    Push(Snapshot(8, 32));  // the own game ends
    const auto finished = games->rolePlayingData();
    PushIgnored(Snapshot(8, 8), "Ignored a state after the game's end");
    EXPECT_EQ(games->rolePlayingData(), finished);
}

// A starter seat numbered at the ends of the 32-bit range costs what any seat costs: the turn
// order is not drawn, the rest of the state is, and the table goes on.
TEST_F(TableRobustnessTest, ThreadedASeatNumberAtTheEndsOfItsRangeDrivesNoLoop) {
    for (const auto number : {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(number);
        client->t.engine->log().Clear();
        std::string snapshot = Snapshot(8, 7, R"("showingTurnsEvent": {"starterPlayerId": 1001, "direction": 0})");
        snapshot.replace(snapshot.find(R"("number": 1,)"), 12, R"("number": )" + std::to_string(number) + ",");
        const auto started = std::chrono::steady_clock::now();
        Push(snapshot);
        // A guard against a hang, far above a state's cost.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
        EXPECT_TRUE(LogContains("Showing turns: the starter's number " + std::to_string(number) + " is outside 1..8"));
        Push(Snapshot(8, 8));
        EXPECT_EQ(players->GetAllPlayers().size(), 8u);
    }
}

// The own seat marked dead mid-night: its taps send nothing and the night prompt is gone.
TEST_F(TableRobustnessTest, ThreadedAKilledPlayersNightTapsAndPromptGo) {
    Push(Snapshot(8, 8));
    const auto* night = players->nightPlayers();
    const auto before = night->nightModel();
    ASSERT_TRUE(client->server.HubInvoke(
        kHub, "DoingNightActionNotified", R"([{"type": 0, "remainingSeconds": 20, "totalSeconds": 30, "cop": {"blocked": false}}])"));
    ASSERT_TRUE(client->StepUntil([&] { return night->nightModel() != before; }));
    const std::string prompt = "برای استعلام گرفتن انتخاب کن";  // the cop's night prompt
    ASSERT_TRUE(client->WaitForScreen(prompt)) << client->Screen();

    const auto calls = HubCalls().size();
    Tap(1003);
    ASSERT_EQ(WaitForHubCalls(calls, 1), (std::vector<std::string>{"InvestigateByCop [1003]"})) << "alive, the tap is sent";

    ASSERT_TRUE(client->server.HubInvoke(kHub, "PlayerKilled", "[" + std::to_string(kMe) + "]"));
    ASSERT_TRUE(client->StepUntil([&] { return Seat(kMe)->playerData()->isDead; }));
    client->t.Step(2);
    const auto afterDeath = HubCalls().size();
    Tap(1004);
    EXPECT_TRUE(WaitForHubCalls(afterDeath, 0).empty()) << "a dead player's tap sends nothing";
    EXPECT_EQ(client->Screen().find(prompt), std::string::npos) << client->Screen();
}

}  // namespace
