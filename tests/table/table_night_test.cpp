// The RolePlaying seats as the local player's night target picker, on the composed client
// against the fake game server's hub: which seats take a tap for each kind of action, the call
// a tap sends (read back at the server), the choices already made drawn on arrival, and the
// delayed clean-ups that belong to the message that scheduled them.

#include "table_support.hpp"

#include "Scripts/Presentation/Components/Timer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/NightRolePlayingPlayers.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerActionViewer.hpp"
#include "engine/ui/Button.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tabletest;
using Icon = Mafia::Presentation::Main::RolePlayingGame::Players::RolePlayingPlayerActionViewer::Icon;

constexpr std::int64_t kDead = 1008;

class NightTest : public TableTest {
public:
    void SetUp() override {
        TableTest::SetUp();
        if (HasFatalFailure()) return;
        Push(Snapshot(8, 8));
        Seat(kDead)->playerData()->isDead = true;
    }
    // The server sends the local player's night action (type and records as JSON members).
    void Night(int type, const std::string& records, double remaining = 20) {
        const auto* night = players->nightPlayers();
        const auto before = night->nightModel();
        std::string json = R"({"type": )" + std::to_string(type) + R"(, "remainingSeconds": )" +
                           std::to_string(remaining) + R"(, "totalSeconds": 30)" +
                           (records.empty() ? "" : ", " + records) + "}";
        ASSERT_TRUE(client->server.HubInvoke(kHub, "DoingNightActionNotified", "[" + json + "]"));
        ASSERT_TRUE(client->StepUntil([&] { return night->nightModel() != before; })) << json;
    }
    void Tap(std::int64_t id) {
        Seat(id)->gameObject().Find("_button")->GetComponent<engine::ui::Button>()->onClick.Invoke();
    }
    // Calls the client sent on the game hub after the first `from`, as "Target [args]".
    std::vector<std::string> Calls(std::size_t from) {
        std::vector<std::string> out;
        for (const auto& m : client->server.hubMessages(kHub))
            if (m.type == fakeserver::kHubInvocation) out.push_back(m.target + " " + m.arguments);
        out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(from, out.size())));
        return out;
    }
    std::size_t CallCount() { return Calls(0).size(); }
    bool Shows(std::int64_t id, Icon icon) { return Seat(id)->actionView()->isActive(icon); }
    // Taps the seats in order and returns what reached the server; waits for `expected` calls and
    // a little longer so that a call too many shows.
    std::vector<std::string> TapAndRead(const std::vector<std::int64_t>& taps, std::size_t expected) {
        const auto from = CallCount();
        for (auto id : taps) Tap(id);
        client->StepUntil([&] { return Calls(from).size() >= expected; });
        client->StepUntil([&] { return Calls(from).size() > expected; }, 300ms);
        return Calls(from);
    }
};

TEST_F(NightTest, EachKindOfActionTakesTapsOnItsSeatsAndSendsItsCall) {
    struct Case {
        const char* name;
        int type;
        std::string records;
        std::vector<std::int64_t> taps;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"a cop sends at once; the dead take no tap", 0, R"("cop": {"blocked": false})", {kDead, 1003, 1004},
         {"InvestigateByCop [1003]", "InvestigateByCop [1004]"}},
        {"a blocked cop has no taps", 0, R"("cop": {"blocked": true})", {1003}, {}},
        {"a mortician may pick the dead", 2, R"("mortician": {})", {kDead}, {"InvestigateByMortician [1008]"}},
        {"a necromancer toggles on the dead", 14, R"("necromancer": {})", {kDead}, {"MarkAsRevive [1008,true]"}},
        {"a doctor may protect himself", 13, R"("doctor": {"maxProtectCount": 1})", {kMe},
         {"MarkAsProtectAgainstShot [1001,true]"}},
        {"a silencer withdraws the choice already drawn", 21, R"("silencer": {"targetPlayerId": 1004})",
         {1004, 1005}, {"MarkAsSilence [1004,false]", "MarkAsSilence [1005,true]"}},
        {"a record the server left out counts as not blocked", 5, "", {1003}, {"MarkAsBlockRole [1003,true]"}},
        {"a mafia shot toggles by the icon of its own rank", 17,
         R"("mafiaShot": {"rank": 3, "shots": [{"rank": 3, "targetPlayerId": 1005}, {"rank": 1, "targetPlayerId": 1006}]})",
         {1005, 1006}, {"MarkAsShotByMafia [1005,false]", "MarkAsShotByMafia [1006,true]"}},
        {"a tracker sends at once", 23, R"("tracker": {})", {1002}, {"Track [1002]"}},
        {"a mentalist's own seat is ignored, a first pick withdrawn, then a pair sent", 1, R"("mentalist": {})",
         {kMe, 1003, 1003, 1003, 1004}, {"InvestigateByMentalist [1003,1004]"}},
        {"a cupid with two linked seats withdraws by one of them; a third seat does nothing", 11,
         R"("cupid": {"targetPlayerIds": [1003, 1004]})", {1005, 1004}, {"UnMarkAsLinkByCupid []"}},
        {"an interrogator withdraws likewise", 37, R"("interrogator": {"targetPlayerIds": [1003, 1004]})", {1003},
         {"UnMarkAsInterrogate []"}},
        {"nostradamus sends the two marked in seat order and the third", 15,
         R"("nostradamus": {"targetPlayerIds": [1004, 1003]})", {1005},
         {"SelectPlayersByNostradamus [1003,1004,1005]"}},
        {"a team's talk takes no taps", 25, "", {1003}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Night(c.type, c.records);
        EXPECT_TRUE(Seat(kMe)->timer()->isRunning() || c.type == 25) << "the countdown on the own seat";
        EXPECT_EQ(TapAndRead(c.taps, c.calls.size()), c.calls);
    }
}

TEST_F(NightTest, TheChoicesInTheMessageAreDrawnOnTheirSeats) {
    Night(0, R"("cop": {"targetPlayerId": 1003, "shownAsMafia": true})");
    EXPECT_TRUE(Shows(1003, Icon::detectiveTrue));
    Night(23, R"("tracker": {"targetPlayerId": 1002, "shownPlayerIds": [1005, 1006]})");
    EXPECT_TRUE(Shows(1002, Icon::tracked));
    EXPECT_TRUE(Shows(1005, Icon::trackerTargeted));
    EXPECT_TRUE(Shows(1006, Icon::trackerTargeted));
    Night(8, R"("gunsmith": {"givedGunPlayers": [{"playerId": 1004, "hasBullet": true}, {"playerId": 1005}]})");
    EXPECT_TRUE(Shows(1004, Icon::realBullet));
    EXPECT_TRUE(Shows(1005, Icon::fakeBullet));
    Night(17, R"("mafiaShot": {"rank": 2, "shots": [{"rank": 2, "targetPlayerId": 1007}, {"rank": 9, "targetPlayerId": 1002}]})");
    EXPECT_TRUE(Shows(1007, Icon::secondShoot));
    EXPECT_FALSE(Shows(1002, Icon::fifthShoot)) << "a rank outside one to five draws nothing";
}

TEST_F(NightTest, AnUnknownTypeIsLoggedAfterTheTapsWereEmptied) {
    Night(21, R"("silencer": {})");
    Night(39, "");
    EXPECT_TRUE(LogContains("RolePlayingNightActionType Not Found In NightRolePlayingPlayers"));
    EXPECT_TRUE(TapAndRead({1003}, 0).empty());
}

TEST_F(NightTest, ANewerNightMessageCancelsTheCleanUpOfTheOlderOne) {
    // The first cop message would hide the answers and remove the taps after two seconds; the
    // second, a second later, keeps its own for five.
    Night(0, R"("cop": {})", 2);
    StepSeconds(1);
    Night(0, R"("cop": {"targetPlayerId": 1004, "shownAsMafia": false})", 5);
    StepSeconds(2);
    EXPECT_TRUE(Shows(1004, Icon::detectiveFalse)) << "the older message's clean-up must not act";
    EXPECT_EQ(TapAndRead({1003}, 1), std::vector<std::string>{"InvestigateByCop [1003]"});
    // The newer message's own time ends: its answer hidden, its taps gone.
    StepSeconds(3.5);
    EXPECT_FALSE(Shows(1004, Icon::detectiveFalse));
    EXPECT_TRUE(TapAndRead({1003}, 0).empty());
}

TEST_F(NightTest, EachNightMarkMessageReachesItsSeats) {
    struct Mark {
        std::int64_t seat;
        Icon icon;
        bool shown;
    };
    struct Case {
        const char* message;
        const char* arguments;
        std::vector<Mark> after;
    };
    // In order: each row's marks hold once its message has arrived (later rows see the earlier
    // ones' marks).
    const Case cases[] = {
        {"MarkedAsSilence", "[1004,true]", {{1004, Icon::silence, true}}},
        {"MarkedAsSilence", "[1005,true]", {{1004, Icon::silence, false}, {1005, Icon::silence, true}}},
        {"MarkedAsSilence", "[1005,false]", {{1005, Icon::silence, false}}},
        {"MarkedAsFraud", "[1003,true]", {{1003, Icon::fraud, true}}},
        {"MarkedAsProtectAgainstShotByMafiaDoctor", "[1002,true]", {{1002, Icon::mafiaDoctor, true}}},
        {"MarkedAsShotByMafia", "[1003,1,true]", {{1003, Icon::firstShoot, true}}},
        {"MarkedAsShotByMafia", "[1004,2,true]", {{1004, Icon::secondShoot, true}}},
        {"MarkedAsShotByMafia", "[1005,2,true]",
         {{1003, Icon::firstShoot, true}, {1004, Icon::secondShoot, false}, {1005, Icon::secondShoot, true}}},
        {"MarkedAsShotBySerialKiller", "[1005,2,false]", {{1005, Icon::secondShoot, false}, {1003, Icon::firstShoot, true}}},
        {"MarkedAsShotByCommando", "[1006,true]", {{1006, Icon::commando, true}}},
        {"MarkedAsLinkByCupid", "[4242,1005]", {{1005, Icon::cupid, true}}},
        {"MarkedAsLinkByCupid", "[1003,1004]", {{1003, Icon::cupid, true}, {1004, Icon::cupid, true}, {1005, Icon::cupid, false}}},
        {"UnmarkedAsLinkByCupid", "[]", {{1003, Icon::cupid, false}, {1004, Icon::cupid, false}}},
        {"MarkedAsInterrogate", "[1002,1003]", {{1002, Icon::interrogator, true}, {1003, Icon::interrogator, true}}},
        {"UnmarkedAsInterrogate", "[]", {{1002, Icon::interrogator, false}}},
        {"PlayersSelectedByNostradamus", "[1002,1003,1004,true]",
         {{1002, Icon::nostradamus, true}, {1003, Icon::nostradamus, true}, {1004, Icon::nostradamus, true}}},
        {"InvestigatedByMentalist", "[1005,1006,false]", {{1005, Icon::mentalist, true}, {1006, Icon::mentalist, true}}},
        {"InvestigatedByMortician", "[1008,3,1]", {{1008, Icon::mortician, true}}},
        {"Tracked", "[1002,[1005,1006]]",
         {{1002, Icon::tracked, true}, {1005, Icon::trackerTargeted, true}, {1006, Icon::trackerTargeted, true}}},
        {"Tracked", "[1003,[]]", {{1002, Icon::tracked, false}, {1003, Icon::tracked, true}, {1005, Icon::trackerTargeted, true}}},
        {"Watched", "[1004,[1007]]", {{1004, Icon::watched, true}, {1007, Icon::watcherTargeted, true}}},
        {"InvestigatedByCop", "[1003,true]", {{1003, Icon::detectiveTrue, true}}},
        {"InvestigatedByJournalist", "[1004,false]", {{1004, Icon::detectiveFalse, true}}},
        {"InvestigatedByNeapolitan", "[1005,true]", {{1005, Icon::detectiveTrue, true}}},
        {"InvestigatedByVanillaCop", "[1006,false]", {{1006, Icon::detectiveFalse, true}}},
        {"MarkedAsGiveGun", "[1004,true]", {{1004, Icon::realBullet, true}, {1004, Icon::fakeBullet, false}}},
        {"MarkedAsGiveGun", "[1004,false]", {{1004, Icon::realBullet, false}, {1004, Icon::fakeBullet, true}}},
        {"UnmarkedAsGiveGun", "[1004]", {{1004, Icon::realBullet, false}, {1004, Icon::fakeBullet, false}}},
        {"MarkedAsGuessRole", "[1002,5]", {{1002, Icon::natoActionView, true}}},
        {"UnmarkedAsGuessRole", "[]", {{1002, Icon::natoActionView, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.message) + " " + c.arguments);
        ASSERT_TRUE(client->server.HubInvoke(kHub, c.message, c.arguments));
        const auto holds = [&] {
            for (const auto& m : c.after)
                if (Shows(m.seat, m.icon) != m.shown) return false;
            return true;
        };
        EXPECT_TRUE(client->StepUntil(holds, 2s));
    }
}

TEST_F(NightTest, CoverTargetDeathAndRestorationReachTheirSeats) {
    struct Case {
        const char* message;
        std::function<bool()> holds;
    };
    const Case cases[] = {
        {"Covered", [&] { return Seat(1003)->cover(); }},
        {"Targeted", [&] { return Seat(1003)->target(); }},
        {"PlayerKilled", [&] { return Seat(1003)->isDead(); }},
        {"PlayerRestored", [&] { return !Seat(1003)->isDead(); }},
    };
    ASSERT_TRUE(client->server.HubInvoke(kHub, "Covered", "[4242]")) << "no seat: nothing to do";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ASSERT_TRUE(client->server.HubInvoke(kHub, c.message, "[1003]"));
        EXPECT_TRUE(client->StepUntil(c.holds, 2s));
    }
}

TEST_F(NightTest, AProtectionMovesOnlyWhenTheProtectorMayCoverOnePlayer) {
    Night(13, R"("doctor": {"maxProtectCount": 2})");
    ASSERT_TRUE(client->server.HubInvoke(kHub, "MarkedAsProtectAgainstShot", "[1003,true]"));
    ASSERT_TRUE(client->server.HubInvoke(kHub, "MarkedAsProtectAgainstShot", "[1004,true]"));
    ASSERT_TRUE(client->StepUntil([&] { return Shows(1004, Icon::doctor); }));
    EXPECT_TRUE(Shows(1003, Icon::doctor)) << "two protections allowed: the first stays";
    Night(34, R"("guard": {"maxProtectCount": 1})");
    ASSERT_TRUE(client->server.HubInvoke(kHub, "MarkedAsProtectAgainstRoleblocker", "[1003,true]"));
    ASSERT_TRUE(client->server.HubInvoke(kHub, "MarkedAsProtectAgainstRoleblocker", "[1005,true]"));
    ASSERT_TRUE(client->StepUntil([&] { return Shows(1005, Icon::guard); }));
    EXPECT_FALSE(Shows(1003, Icon::guard)) << "one allowed: it moves";
}

TEST_F(NightTest, AModeratorsTableShowsNoNightMarks) {
    Push(Snapshot(8, 8, "", R"("moderator": {})"));
    ASSERT_TRUE(players->AmIModerator());
    ASSERT_TRUE(client->server.HubInvoke(kHub, "MarkedAsSilence", "[1004,true]"));
    ASSERT_TRUE(client->server.HubInvoke(kHub, "InvestigatedByCop", "[1003,true]"));
    EXPECT_FALSE(client->StepUntil([&] { return Shows(1004, Icon::silence) || Shows(1003, Icon::detectiveTrue); }, 500ms));
}

}  // namespace
