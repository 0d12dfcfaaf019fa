// The table against a server that drops its hub, pushes what belongs to another game or sends
// numbers the table cannot hold: over the fake game server's hubs and REST routes.

#include "table/table_support.hpp"

#include "Scripts/Presentation/Components/Timer.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/NightRolePlayingFooter.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/RolePlayingFooter.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingHeader.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/NightRolePlayingPlayers.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace tabletest;
using Mafia::Presentation::Main::RolePlayingGame::Footer::NightRolePlayingFooter;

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
        ASSERT_TRUE(TapTest::Tap(client->engine(), Seat(id)->gameObject().Find("_button")));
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

// Hostile numbers in otherwise well-formed pushes: each costs what an ordinary state costs, and
// the table takes the next ordinary state in every part. A timer outside 0..an hour reads as
// none (no countdown, nothing counted in the thousands of years), a count left of a maximum
// never wraps round, and a list longer than any table holds seats nobody.
TEST_F(TableRobustnessTest, ThreadedHostileNumbersCostNoMoreThanOrdinaryOnes) {
    constexpr double kHuge = 3.4e38;  // about the largest float the wire carries
    std::string manyRows, manyIds;
    for (int i = 0; i < 3000; ++i) {
        manyRows += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(5000 + i) + R"(, "number": )" +
                    std::to_string(i + 1) + "}";
        manyIds += (i ? "," : "") + std::to_string(1002 + i % 7);
    }
    struct Case {
        const char* name;
        std::string snapshot;
        const char* logged;  // a line the table writes for it, or null
    };
    const std::string turn = R"("playerTurnStartedEvent": {"playerId": 1002, "challengeRequesters": []})";
    const Case cases[] = {
        {"a speaking turn of 3.4e38 seconds", Snapshot(8, 10, turn, R"("player": {"role": 1})", "", kHuge), nullptr},
        {"a speaking turn of -5 seconds", Snapshot(8, 10, turn, R"("player": {"role": 1})", "", -5), nullptr},
        {"a pause of 3.4e38 seconds", Snapshot(8, 35, "", R"("player": {"role": 1})", "", kHuge), nullptr},
        {"a status query of 3.4e38 seconds and a long id list",
         Snapshot(8, 22, R"("statusQueryRequestStartedEvent": {"playerIds": [)" + manyIds + "]}",
                  R"("player": {"role": 1})", "", kHuge), nullptr},
        {"a vote with a quorum and vote counts at the ends of their range",
         Snapshot(8, 16, R"("votingStartedEvent": {"playerId": 1002, "voterPlayerIds": [1003], "quorum": -2147483648})",
                  R"("player": {"role": 1})", R"(, "voteCount": 2147483647)"), nullptr},
        {"more players than any table seats", [&] {
             std::string s = Snapshot(8, 8);
             const auto at = s.find(R"("players": [)") + 12;
             return s.insert(at, manyRows + ",");
         }(), "No seat layout for 3008 players"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        client->t.engine->log().Clear();
        const auto started = std::chrono::steady_clock::now();
        Push(c.snapshot);
        client->t.Step(3);
        // A guard against a hang, far above a state's cost.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
        if (c.logged) {
            EXPECT_TRUE(LogContains(c.logged)) << c.logged;
        }
        for (auto* timer : client->t.scene().FindObjectsOfType<Mafia::Presentation::Components::Timer>(true)) {
            EXPECT_GE(timer->remainingSeconds(), 0.0f);
            EXPECT_LE(timer->remainingSeconds(), 3600.0f) << timer->gameObject().name();
            EXPECT_LE(timer->totalSeconds(), 3600.0f) << timer->gameObject().name();
        }
        EXPECT_EQ(client->Screen().find("922337"), std::string::npos) << client->Screen();

        Push(Snapshot(8, 10, turn));
        EXPECT_EQ(players->GetAllPlayers().size(), 8u);
        ASSERT_NE(Seat(1002), nullptr);
        EXPECT_TRUE(Seat(1002)->timer()->isRunning()) << "an ordinary turn counts down again";
        EXPECT_FLOAT_EQ(Seat(1002)->timer()->remainingSeconds(), 20.0f);
    }
}

// A night maximum at the ends of its range, with protections already made: the counter shows
// what is left of it and never wraps round.
TEST_F(TableRobustnessTest, ThreadedANightMaximumAtTheEndsOfItsRangeNeverWrapsRound) {
    Push(Snapshot(8, 12, R"("nightStartedEvent": {"virginActionActivated": false})", R"("player": {"role": 114})"));
    struct Case {
        std::int64_t max;
        int left;
    };
    for (const Case c : {Case{std::numeric_limits<std::int32_t>::min(), 0}, Case{-1, 0}, Case{0, 0}, Case{3, 2}}) {
        SCOPED_TRACE(c.max);
        const auto* night = players->nightPlayers();
        const auto before = night->nightModel();
        ASSERT_TRUE(client->server.HubInvoke(
            kHub, "DoingNightActionNotified",
            R"([{"type": 13, "remainingSeconds": 20, "totalSeconds": 30, "doctor": {"maxProtectCount": )" +
                std::to_string(c.max) + R"(, "targetPlayerIds": [1003]}}])"));
        ASSERT_TRUE(client->StepUntil([&] { return night->nightModel() != before; }));
        client->t.Step(2);
        const auto footers = client->t.scene().FindObjectsOfType<NightRolePlayingFooter>(true);
        ASSERT_EQ(footers.size(), 1u);
        auto* counter = footers.front()->protectionCounter();
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->maxProtectionCount(), c.left);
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
