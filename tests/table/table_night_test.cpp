// The RolePlaying seats as the local player's night target picker, on the composed client
// against the fake game server's hub: which seats take a tap for each kind of action, the call
// a tap sends (read back at the server), the choices already made drawn on arrival, and the
// delayed clean-ups that belong to the message that scheduled them.

#include "table_support.hpp"

#include "Scripts/Presentation/Components/Timer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/NightRolePlayingPlayers.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerActionViewer.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingGunDialogBox.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingNatoChooseDialogBox.hpp"
#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tabletest;
using Icon = Mafia::Presentation::Main::RolePlayingGame::Players::RolePlayingPlayerActionViewer::Icon;

// Seat ids start at 1001, the local player's own, so in a table of eight this is the last seat.
constexpr std::int64_t kDead = 1008;

// The fixture puts a table of eight behind each test and gives it the round trip the tests share:
// Night() delivers an action, Tap() presses seats, and Calls() or TapAndRead() reads what the
// client sent back.
class NightTest : public TableTest {
public:
    void SetUp() override {
        TableTest::SetUp();
        // A failed ASSERT in the base SetUp leaves that function alone, so without this return the
        // lines below would run on a client that never came up.
        if (HasFatalFailure()) return;
        Push(Snapshot(8, 8));
        // The death is written straight into the seat's player data, with no message from the
        // server, so the seat is dead before any night action arrives.
        Seat(kDead)->playerData()->isDead = true;
    }
    // The server sends the local player's night action (type and records as JSON members).
    void Night(int type, const std::string& records, double remaining = 20) {
        // The model held before the message is remembered because its replacement is the sign that
        // the message has been handled.
        const auto* night = players->nightPlayers();
        const auto before = night->nightModel();
        // Night(23, "\"tracker\": {}") builds {"type": 23, "remainingSeconds": 20.000000,
        // "totalSeconds": 30, "tracker": {}}. With empty records the comma is left out too, so the
        // JSON stays valid.
        std::string json = R"({"type": )" + std::to_string(type) + R"(, "remainingSeconds": )" +
                           std::to_string(remaining) + R"(, "totalSeconds": 30)" +
                           (records.empty() ? "" : ", " + records) + "}";
        ASSERT_TRUE(client->server.HubInvoke(kHub, "DoingNightActionNotified", "[" + json + "]"));
        // The message crosses the hub connection, so the client is stepped until the model
        // changes. Without this wait a following tap would still act under the previous action. A
        // failure here ends the helper but not the test that called it.
        ASSERT_TRUE(client->StepUntil([&] { return night->nightModel() != before; })) << json;
    }
    void Tap(std::int64_t id) {
        // The tap must land on the button even where the seat is expected to ignore it. An empty
        // list of calls then means that the seat refused the tap, not that the tap missed.
        ASSERT_TRUE(TapTest::Tap(client->engine(), Seat(id)->gameObject().Find("_button")));
    }
    // Calls the client sent on the game hub after the first `from`, as "Target [args]".
    std::vector<std::string> Calls(std::size_t from) {
        // The server's record holds other hub traffic as well, so it is filtered down to
        // invocations first; `from` counts these and not raw messages.
        std::vector<std::string> out;
        for (const auto& m : client->server.hubMessages(kHub))
            if (m.type == fakeserver::kHubInvocation) out.push_back(m.target + " " + m.arguments);
        // The min keeps the erase inside the vector when `from` is larger than the number of
        // calls, and the result is then empty.
        out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(from, out.size())));
        return out;
    }
    // Taken before an action, this number is the `from` that separates its calls from those of
    // earlier steps.
    std::size_t CallCount() { return Calls(0).size(); }
    bool Shows(std::int64_t id, Icon icon) { return Seat(id)->actionView()->isActive(icon); }
    // Taps the seats in order and returns what reached the server; waits for `expected` calls and
    // a little longer so that a call too many shows.
    std::vector<std::string> TapAndRead(const std::vector<std::int64_t>& taps, std::size_t expected) {
        // The count is read before the first tap, as a call may reach the server while later taps
        // are still being made.
        const auto from = CallCount();
        for (auto id : taps) Tap(id);
        // The result of the wait is not checked: on a timeout the shorter list goes back to the
        // caller, whose comparison then prints what did arrive. With `expected` at 0 this ends at
        // once.
        client->StepUntil([&] { return Calls(from).size() >= expected; });
        // Ends early when a surplus call shows up and otherwise uses the full 300 ms, which is the
        // whole proof for the rows that expect no call.
        client->StepUntil([&] { return Calls(from).size() > expected; }, 300ms);
        return Calls(from);
    }
};

// The rows run one after another on the same client, so each message must also replace the tap
// handling that the row before it set up.
TEST_F(NightTest, EachKindOfActionTakesTapsOnItsSeatsAndSendsItsCall) {
    struct Case {
        const char* name;
        int type;
        // JSON members added to the message; they carry the options of the action and the choices
        // already made, which decide whether a tap marks or withdraws.
        std::string records;
        std::vector<std::int64_t> taps;
        // The full list in sending order; an empty one means that the taps must send nothing.
        std::vector<std::string> calls;
    };
    // The mentalist row traces as follows: 1001 is ignored, 1003 is picked, withdrawn and picked
    // again, and 1004 completes the pair, so five taps give one call. In the mafia row the own
    // rank is 3, so 1005 is withdrawn with false, while 1006 carries the icon of rank 1 and still
    // gets true. Nostradamus receives 1004 and 1003 in the message but sends 1003 first.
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
        // For type 25 the condition holds whether or not the timer runs, so that row says nothing
        // about the countdown.
        EXPECT_TRUE(Seat(kMe)->timer()->isRunning() || c.type == 25) << "the countdown on the own seat";
        EXPECT_EQ(TapAndRead(c.taps, c.calls.size()), c.calls);
    }
}

// The icons are read straight after Night() returns, with no further wait, so they must be drawn
// by the time the new model can be seen.
TEST_F(NightTest, TheChoicesInTheMessageAreDrawnOnTheirSeats) {
    Night(0, R"("cop": {"targetPlayerId": 1003, "shownAsMafia": true})");
    EXPECT_TRUE(Shows(1003, Icon::detectiveTrue));
    // Two icons are involved: one for the player who was tracked and another for those the
    // tracking revealed.
    Night(23, R"("tracker": {"targetPlayerId": 1002, "shownPlayerIds": [1005, 1006]})");
    EXPECT_TRUE(Shows(1002, Icon::tracked));
    EXPECT_TRUE(Shows(1005, Icon::trackerTargeted));
    EXPECT_TRUE(Shows(1006, Icon::trackerTargeted));
    // The second gun has no hasBullet member, and a missing one must count as false and draw the
    // blank.
    Night(8, R"("gunsmith": {"givedGunPlayers": [{"playerId": 1004, "hasBullet": true}, {"playerId": 1005}]})");
    EXPECT_TRUE(Shows(1004, Icon::realBullet));
    EXPECT_TRUE(Shows(1005, Icon::fakeBullet));
    // Rank 2 selects the second shot's icon. Rank 9 has none, and the check on the fifth icon
    // shows that it is not cut down to the highest rank.
    Night(17, R"("mafiaShot": {"rank": 2, "shots": [{"rank": 2, "targetPlayerId": 1007}, {"rank": 9, "targetPlayerId": 1002}]})");
    EXPECT_TRUE(Shows(1007, Icon::secondShoot));
    EXPECT_FALSE(Shows(1002, Icon::fifthShoot)) << "a rank outside one to five draws nothing";
}

TEST_F(NightTest, AnUnknownTypeIsLoggedAfterTheTapsWereEmptied) {
    // A silencer's action comes first so that there are live taps to lose; without it the empty
    // result at the end would prove nothing.
    Night(21, R"("silencer": {})");
    // Night() still waits for a new model here, so the model has to be replaced for an unknown
    // type as well.
    Night(39, "");
    EXPECT_TRUE(LogContains("RolePlayingNightActionType Not Found In NightRolePlayingPlayers"));
    EXPECT_TRUE(TapAndRead({1003}, 0).empty());
}

TEST_F(NightTest, ANewerNightMessageCancelsTheCleanUpOfTheOlderOne) {
    // The first cop message would hide the answers and remove the taps after two seconds; the
    // second, a second later, keeps its own for five.
    Night(0, R"("cop": {})", 2);
    // One second of the first message's two has passed when the second arrives, so the older
    // clean-up is still pending at that moment.
    StepSeconds(1);
    Night(0, R"("cop": {"targetPlayerId": 1004, "shownAsMafia": false})", 5);
    // About three seconds after the first message: its clean-up time of two is past, while the
    // second message, now two seconds old, has three left.
    StepSeconds(2);
    EXPECT_TRUE(Shows(1004, Icon::detectiveFalse)) << "the older message's clean-up must not act";
    // The icon alone would not show whether the taps survived, as the clean-up removes both, so a
    // tap is sent through to the server too.
    EXPECT_EQ(TapAndRead({1003}, 1), std::vector<std::string>{"InvestigateByCop [1003]"});
    // The newer message's own time ends: its answer hidden, its taps gone.
    StepSeconds(3.5);
    EXPECT_FALSE(Shows(1004, Icon::detectiveFalse));
    EXPECT_TRUE(TapAndRead({1003}, 0).empty());
}

// No night action is started here, so these marks must be drawn from the messages alone, without
// an action of the local player.
TEST_F(NightTest, EachNightMarkMessageReachesItsSeats) {
    struct Mark {
        std::int64_t seat;
        Icon icon;
        // False asks for the icon to be absent, which is how a row checks that a mark moved away
        // or was withdrawn.
        bool shown;
    };
    struct Case {
        const char* message;
        const char* arguments;
        // Some marks move and others stay. A second silence on 1005 clears 1004, and a rank 2 shot
        // on 1005 clears the rank 2 shot on 1004 but leaves rank 1 on 1003. A second tracking
        // moves the tracked icon to 1003, yet 1005 keeps its revealed mark. A link naming the
        // unknown player 4242 still draws its other half on 1005.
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
        // The arguments are part of the trace because several rows send the same message.
        SCOPED_TRACE(std::string(c.message) + " " + c.arguments);
        ASSERT_TRUE(client->server.HubInvoke(kHub, c.message, c.arguments));
        // All marks of a row must hold in the same frame; checking them one by one could accept a
        // state in which the old mark and the new one are never right together.
        const auto holds = [&] {
            for (const auto& m : c.after)
                if (Shows(m.seat, m.icon) != m.shown) return false;
            return true;
        };
        // EXPECT lets the remaining rows run after a failure, though they build on the marks left
        // by this one.
        EXPECT_TRUE(client->StepUntil(holds, 2s));
    }
}

TEST_F(NightTest, CoverTargetDeathAndRestorationReachTheirSeats) {
    struct Case {
        const char* message;
        // A function and not a value, because the seat has to be asked again at each step of the
        // wait.
        std::function<bool()> holds;
    };
    // The order matters for the last two: the player has to be dead before the restoration, or its
    // condition would hold before the message arrived.
    const Case cases[] = {
        {"Covered", [&] { return Seat(1003)->cover(); }},
        {"Targeted", [&] { return Seat(1003)->target(); }},
        {"PlayerKilled", [&] { return Seat(1003)->isDead(); }},
        {"PlayerRestored", [&] { return !Seat(1003)->isDead(); }},
    };
    // Player 4242 sits nowhere. The messages for 1003 that follow show that the client still
    // handles the hub after it.
    ASSERT_TRUE(client->server.HubInvoke(kHub, "Covered", "[4242]")) << "no seat: nothing to do";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ASSERT_TRUE(client->server.HubInvoke(kHub, c.message, "[1003]"));
        EXPECT_TRUE(client->StepUntil(c.holds, 2s));
    }
}

TEST_F(NightTest, AProtectionMovesOnlyWhenTheProtectorMayCoverOnePlayer) {
    // The limit comes with the night action and not with the mark messages, so the action must be
    // in place before the marks arrive.
    Night(13, R"("doctor": {"maxProtectCount": 2})");
    ASSERT_TRUE(client->server.HubInvoke(kHub, "MarkedAsProtectAgainstShot", "[1003,true]"));
    ASSERT_TRUE(client->server.HubInvoke(kHub, "MarkedAsProtectAgainstShot", "[1004,true]"));
    // Waiting for the second mark is enough, since the hub delivers in order and the first has
    // been handled by then.
    ASSERT_TRUE(client->StepUntil([&] { return Shows(1004, Icon::doctor); }));
    EXPECT_TRUE(Shows(1003, Icon::doctor)) << "two protections allowed: the first stays";
    Night(34, R"("guard": {"maxProtectCount": 1})");
    ASSERT_TRUE(client->server.HubInvoke(kHub, "MarkedAsProtectAgainstRoleblocker", "[1003,true]"));
    ASSERT_TRUE(client->server.HubInvoke(kHub, "MarkedAsProtectAgainstRoleblocker", "[1005,true]"));
    ASSERT_TRUE(client->StepUntil([&] { return Shows(1005, Icon::guard); }));
    // Checked in the frame where 1005 gains its mark, so the old mark must go together with the
    // new one appearing.
    EXPECT_FALSE(Shows(1003, Icon::guard)) << "one allowed: it moves";
}

TEST_F(NightTest, AModeratorsTableShowsNoNightMarks) {
    Push(Snapshot(8, 8, "", R"("moderator": {})"));
    // Without this check a snapshot that failed to make the local player a moderator would be
    // harder to tell from marks wrongly drawn.
    ASSERT_TRUE(players->AmIModerator());
    ASSERT_TRUE(client->server.HubInvoke(kHub, "MarkedAsSilence", "[1004,true]"));
    ASSERT_TRUE(client->server.HubInvoke(kHub, "InvestigatedByCop", "[1003,true]"));
    // A negative check: either icon ends the wait early and fails the test, otherwise the full 500
    // ms pass with both messages sent.
    EXPECT_FALSE(client->StepUntil([&] { return Shows(1004, Icon::silence) || Shows(1003, Icon::detectiveTrue); }, 500ms));
}


// ---- the gunsmith's and the role guesser's dialogs ---------------------------------------------

using Mafia::Presentation::Main::RolePlayingGame::Players::RolePlayingGunDialogBox;
using Mafia::Presentation::Main::RolePlayingGame::Players::RolePlayingNatoChooseDialogBox;
using Mafia::Services::Infrastructure::ServerTime;

// Adds access to the two dialogs and control of the server's clock, by which their closing time is
// measured.
class NightDialogTest : public NightTest {
public:
    // The server clock is static and outlives the fixture, so a test that moved it forward would
    // otherwise hand the shifted time to the next one.
    void TearDown() override { ServerTime::Reset(); }
    RolePlayingGunDialogBox* Gun() { return players->nightPlayers()->gunDialogBox(); }
    RolePlayingNatoChooseDialogBox* Nato() { return players->nightPlayers()->natoDialogBox(); }
    // Which of the gun dialog's three buttons may be pressed: "cancel", "real", "blank".
    std::vector<std::string> Offered() {
        std::vector<std::string> out;
        // The cancel button needs both conditions, being offered and being interactable. The order
        // cancel, real, blank is fixed here, and the expected lists have to follow it.
        if (Gun()->cancellOffered() && Gun()->cancellButton()->button()->interactable()) out.push_back("cancel");
        if (Gun()->Bullet(true)->clickable()) out.push_back("real");
        if (Gun()->Bullet(false)->clickable()) out.push_back("blank");
        return out;
    }
    // Moves the clock instead of waiting, then steps three frames so that the client can notice
    // that the time is over.
    void AfterServerSeconds(double seconds) {
        ServerTime::set_now(ServerTime::now() + Mafia::Core::Time::TimeSpan::FromSeconds(seconds));
        client->t.Step(3);
    }
};

TEST_F(NightDialogTest, TheGunsmithsDialogOffersWhatTheGunsGivenTonightAllow) {
    ASSERT_NE(Gun(), nullptr);
    struct Case {
        const char* name;
        std::string given;
        // The seat whose dialog is opened; whether it holds one of the given guns decides if
        // cancel is offered.
        std::int64_t tap;
        std::vector<std::string> offered;
    };
    // A is seat 1004 and B is 1005. With both guns out, 1004 may give its blank back or keep a
    // blank, but not take the real one, which 1005 holds. With the blank alone out, the real one
    // is free and 1004 has all three choices.
    const std::string blankToA = R"({"playerId": 1004, "hasBullet": false})";
    const std::string realToB = R"({"playerId": 1005, "hasBullet": true})";
    // Each message draws its guns on seats that the one before left without guns.
    const Case cases[] = {
        {"one blank given, another seat: the real one still free", blankToA, 1003, {"real", "blank"}},
        {"one blank given, its holder: taken back, changed, or given the real one", blankToA, 1004,
         {"cancel", "real", "blank"}},
        {"nothing given, the own seat: only a blank", "", kMe, {"blank"}},
        {"nothing given, another seat: a real or a blank", "", 1003, {"real", "blank"}},
        {"two guns given, a third seat: nothing", blankToA + "," + realToB, 1006, {}},
        {"two guns given, a holder: taken back or changed to a blank", blankToA + "," + realToB, 1004,
         {"cancel", "blank"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Push(Snapshot(8, 12));  // a new night: the seats drawn afresh
        // The final tap of this test needs a dead seat, so the flag is set again on the newly
        // drawn one.
        Seat(kDead)->playerData()->isDead = true;
        Night(8, R"("gunsmith": {"givedGunPlayers": [)" + c.given + "]}");
        // From the second row on this also shows that the dialog left open by the row before has
        // been closed.
        EXPECT_FALSE(Gun()->gameObject().activeSelf());
        Tap(c.tap);
        // The dialog opens even in the row where none of its buttons may be pressed; the refusal
        // lies in the buttons and not in the tap.
        ASSERT_TRUE(Gun()->gameObject().activeSelf());
        EXPECT_EQ(Offered(), c.offered);
    }
    // A dead player's seat opens nothing.
    Night(8, R"("gunsmith": {})");
    Tap(kDead);
    // The last row left the dialog open, so this needs both the new message to close it and the
    // dead seat not to reopen it.
    EXPECT_FALSE(Gun()->gameObject().activeSelf());
}

TEST_F(NightDialogTest, TheGunsmithsChoicesReachTheServerAndCloseTheDialog) {
    Night(8, R"("gunsmith": {"givedGunPlayers": [{"playerId": 1004, "hasBullet": false}]})");
    const auto from = HubCalls().size();
    // Seat 1003 holds no gun and the one given is a blank, so the real bullet can be pressed here.
    Tap(1003);
    PressObject(&Gun()->Bullet(true)->gameObject());
    EXPECT_FALSE(Gun()->gameObject().activeSelf());
    // The dialog stays open after the refused press, and the next tap, on 1004, has to take it
    // over for that seat.
    Tap(1006);
    EXPECT_FALSE(TapTest::Tap(client->engine(), Gun()->cancellButton()->button())) << "not offered: nothing sent";
    Tap(1004);
    PressObject(&Gun()->cancellButton()->gameObject());
    EXPECT_FALSE(Gun()->gameObject().activeSelf());
    // The refused press lies between the two accepted ones, so a call sent by it would stand in
    // second place and break the comparison.
    EXPECT_EQ(WaitForHubCalls(from, 2), (std::vector<std::string>{"MarkAsGiveGun [1003,true]", "UnMarkAsGiveGun [1004]"}));

    // The action's time over on the server's clock: the dialog and tonight's guns go.
    Tap(1003);
    // One second more than the 20 that Night() gives an action by default.
    AfterServerSeconds(21);
    EXPECT_FALSE(Gun()->gameObject().activeSelf());
    EXPECT_FALSE(Shows(1004, Icon::fakeBullet));
}

TEST_F(NightDialogTest, TheRoleGuessersDialogOffersTheRolesOfTheNightAndSendsTheChoice) {
    ASSERT_NE(Nato(), nullptr);
    // Godfather, role guesser, silencer; a guess already made on 1005 drawn on arrival.
    Night(32, R"("roleGuesser": {"availableRoles": [0, 3, 15], "targetPlayerId": 1005, "guessedRole": 1})");
    EXPECT_TRUE(Shows(1005, Icon::natoActionView));
    const auto& buttons = Nato()->natoButtons();
    // Three roles are offered, so a fourth button is needed to show that the unused ones are
    // hidden.
    ASSERT_GT(buttons.size(), 3u);
    std::vector<std::string> shown;
    for (auto* b : buttons)
        if (b->gameObject().activeSelf()) shown.push_back(b->title()->persianText());
    // Each with its name from the role catalogue.
    const auto catalogue = client->Resolve<Mafia::Presentation::Descriptors::RoleIconDescriptor>();
    // Returns an empty text for a role the catalogue does not know, so the lookup itself cannot
    // crash the test.
    const auto name = [&](Mafia::Domain::Enums::RolePlayingGameRole r) {
        const auto* part = catalogue->FindRolePlayingRole(r);
        return part ? part->name : std::string();
    };
    using R = Mafia::Domain::Enums::RolePlayingGameRole;
    // Guards the comparison below: if the names were missing, blank titles would match blank names
    // and the test would pass for nothing.
    ASSERT_FALSE(name(R::RoleGuesser).empty());
    // The buttons follow the order of availableRoles, so 0, 3 and 15 land on the first three.
    EXPECT_EQ(shown, (std::vector<std::string>{name(R::Godfather), name(R::RoleGuesser), name(R::Silencer)}));

    const auto from = HubCalls().size();
    Tap(kMe);
    Tap(kDead);
    EXPECT_FALSE(Nato()->gameObject().activeSelf()) << "the own and the dead seats open nothing";
    Tap(1003);
    ASSERT_TRUE(Nato()->gameObject().activeSelf());
    // Selected beforehand so that the deselection checked below is a real change.
    buttons[0]->Select();
    // The third button carries role 15, which is the number expected in the call together with the
    // tapped seat 1003.
    PressObject(&buttons[2]->gameObject());
    EXPECT_FALSE(Nato()->gameObject().activeSelf());
    EXPECT_FALSE(buttons[0]->selected()) << "the other roles deselected";
    Tap(1004);
    // The withdrawal names no player: it is made from 1004 although the guess was for another
    // seat, and the call has no arguments.
    PressObject(&Nato()->unmarkButton()->gameObject());
    EXPECT_FALSE(Nato()->gameObject().activeSelf());
    EXPECT_EQ(WaitForHubCalls(from, 2), (std::vector<std::string>{"MarkAsGuessRole [1003,15]", "UnmarkAsGuessRole []"}));

    // More roles than buttons: the first that fit, the rest logged.
    std::string many;
    // The loop includes i == size and so makes one role too many. With four buttons it would give
    // "0,15,15,15,15".
    for (std::size_t i = 0; i <= buttons.size(); ++i) many += (i ? "," : "") + std::to_string(i == 0 ? 0 : 15);
    Night(32, R"("roleGuesser": {"availableRoles": [)" + many + "]}");
    std::size_t active = 0;
    for (auto* b : buttons) active += b->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(active, buttons.size());
    EXPECT_TRUE(LogContains("no button for role"));

    // The dialog closes when the action's time is over on the server's clock; a newer message
    // (here one that is not the guesser's) closes it at once.
    Tap(1003);
    AfterServerSeconds(21);
    EXPECT_FALSE(Nato()->gameObject().activeSelf());
    // The action's time has just run out, so a new guesser's action is needed before the dialog
    // can be opened again.
    Night(32, R"("roleGuesser": {"availableRoles": [0]})");
    Tap(1003);
    // The dialog is open and its time is not over, so the arrival of the cop's message is what has
    // to close it.
    Night(0, R"("cop": {})");
    EXPECT_FALSE(Nato()->gameObject().activeSelf());
}

TEST_F(NightDialogTest, TheDialogsStandAtTheTappedSeatsPlaceForTheTableSize) {
    struct Case {
        int size;
        std::int64_t tap;  // seat number tap - 1000
        // Child names to be matched letter for letter, "_13laces" included. The two dialogs group
        // table sizes differently: for 13 seats the gun dialog uses a group shared by 12 to 14.
        const char* natoPlaces;
        const char* gunPlaces;
    };
    const Case cases[] = {
        {6, 1002, "_6Places", "_6Places"},
        {13, 1009, "_13laces", "_12_13_14Places"},
        {15, 1012, "_15_16Places", "_15_16Places"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        Push(Snapshot(c.size, 8));
        // For player 1009 this gives 9, so at a table of 13 the path searched below is
        // "_13laces/place9".
        const int number = static_cast<int>(c.tap - 1000);
        const auto place = "place" + std::to_string(number);
        Night(32, R"("roleGuesser": {"availableRoles": [0]})");
        Tap(c.tap);
        auto* natoPlace = Nato()->gameObject().Find(std::string(c.natoPlaces) + "/" + place);
        ASSERT_NE(natoPlace, nullptr);
        // The box must take over the anchored position of the place unchanged, so both coordinates
        // are compared exactly.
        const auto want = natoPlace->GetComponent<engine::ui::RectTransform>()->anchoredPosition();
        const auto got = Nato()->dialogBox()->anchoredPosition();
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        // The arrows of all table sizes are searched, not just those of the current one, so an
        // arrow left on by an earlier row is found too. Arrow() may return null, hence the check
        // before activeSelf().
        std::vector<std::string> arrows;
        for (int size = 6; size <= 16; ++size)
            for (int k = 1; k <= size; ++k)
                if (auto* a = Nato()->places().Arrow(size, k); a && a->activeSelf())
                    arrows.push_back(std::to_string(size) + ":" + std::to_string(k));
        // Exactly one arrow may be lit; for 13 seats and player 1009 it is "13:9".
        EXPECT_EQ(arrows, std::vector<std::string>{std::to_string(c.size) + ":" + std::to_string(number)});

        // The same seat is tapped again under the gunsmith's action, which opens the other dialog
        // with its own set of places.
        Night(8, R"("gunsmith": {})");
        Tap(c.tap);
        auto* gunPlace = Gun()->gameObject().Find(std::string(c.gunPlaces) + "/" + place);
        ASSERT_NE(gunPlace, nullptr);
        // World positions are compared here, on the height alone, with a small tolerance for
        // rounding in the transforms.
        EXPECT_NEAR(Gun()->dialogBox()->position().y, gunPlace->GetComponent<engine::ui::RectTransform>()->position().y,
                    0.01);
    }
}

}  // namespace
