// The RolePlaying table's page and seats on the whole composed client, against the fake game
// server's hub over loopback: the two roads that open a table, the seat layouts of every size,
// what each phase puts on the seats, and the work that a newer state must cancel.

#include "table_support.hpp"
#include "client/report_support.hpp"

#include "Scripts/Core/Time/DeviceClock.hpp"
#include "Scripts/Core/Time/ManualDeviceClock.hpp"
#include "Scripts/Presentation/Components/Timer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerActionViewer.hpp"
#include "Scripts/Presentation/Main/Game/Table/PlayerChallenge.hpp"
#include "Scripts/Services/SceneExecutor/ISceneExecutorService.hpp"
#include "engine/ui/Button.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace tabletest;
using Mafia::Domain::Enums::GameType;

// Walks the layouts by index, so `Container(c)` and `kContainers[c]` must stay in the same order.
// It returns a list and not one name so that comparing it with a single name also proves the
// previous layout was switched off; an empty list means no layout is shown.
std::vector<std::string> ActiveContainers(RolePlayingPlayers& players) {
    std::vector<std::string> out;
    for (std::size_t c = 0; c < RolePlayingPlayers::kContainers.size(); ++c)
        if (players.Container(c)->activeSelf()) out.push_back(RolePlayingPlayers::kContainers[c]);
    return out;
}

// The order of the steps matters. The first push must come while no state is held, or the missing
// game type could not be seen; the fetched state must be on the page before the later push, which
// takes its game type from there.
TEST_F(TableTest, TheTableOpensFromTheFirstHubSnapshotAndFromARestFetch) {
    // A lobby's road: no fetch, the hub's first snapshot fills the table; nothing was held, so
    // the state has no game type.
    Push(Snapshot(7, 8));
    auto first = games->rolePlayingData();
    EXPECT_TRUE(first->isAudioOn);
    EXPECT_FALSE(first->gameType.has_value());
    EXPECT_EQ(ActiveContainers(*players), std::vector<std::string>{"_7playersContainer"});
    ASSERT_EQ(players->GetAllPlayers().size(), 7u);
    // Index 6 is the seventh row: rows count from 0, while names and seat numbers count from 1.
    EXPECT_EQ(players->GetAllPlayers()[6]->playerData()->displayName, "p7");

    // Every other road: the snapshot over REST (with the voice endpoint), handed to the page.
    client->server.AddRoute("GET", "/api/v1/Games/GetCustomGame",
                            {.status = 200, .body = R"({"code":0,"model":)" +
                                                    Snapshot(9, 10, R"("playerTurnStartedEvent": {"playerId": 1003})")
                                                        .insert(1, R"("hostAddress": "voice.local", "port": 7779, )") +
                                                    "}"});
    // Filled from the response callback, which captures it by reference, so this function must
    // keep stepping until the answer arrives. A failed answer or one without output leaves it
    // null, and the wait below then fails the test instead of a null being read.
    std::shared_ptr<Mafia::Services::Game::Models::RolePlayingGameModelService> fetched;
    client->Resolve<Mafia::Services::SceneExecutor::ISceneExecutorService>()->Run(
        games->GetRolePlayingGame([&](const auto& response) {
            if (response.isSucceeded && response.output) fetched = *response.output;
        }));
    ASSERT_TRUE(client->StepUntil([&] { return fetched != nullptr; }));
    EXPECT_EQ(fetched->port, 7779);
    EXPECT_FALSE(fetched->isAudioOn);
    // Set before the page receives the model, so that the later push has a game type to carry
    // over. The server's JSON here holds none.
    fetched->gameType = GameType::Friendly;  // what the road writes
    page->RolePlayingSetupType(fetched);
    EXPECT_EQ(ActiveContainers(*players), std::vector<std::string>{"_9playersContainer"});
    EXPECT_TRUE(Seat(1003)->timer()->isRunning()) << "the fetched state's speaking turn";

    // Later pushes keep the road's game type and never carry the voice endpoint.
    Push(Snapshot(9, 11).insert(1, R"("hostAddress": "elsewhere", "port": 1, )"));
    auto pushed = games->rolePlayingData();
    // Compares pointers: a push makes a new model and does not rewrite the fetched one, so the
    // checks below say what the push itself brought.
    EXPECT_NE(pushed, fetched);
    EXPECT_EQ(pushed->gameType, GameType::Friendly);
    EXPECT_FALSE(pushed->port.has_value());
    // The port is optional and so has no value, while the address is a plain string whose absence
    // reads as empty. The push did carry both, as "elsewhere" and 1, so they were dropped on the
    // way in.
    EXPECT_TRUE(pushed->hostAddress.empty());
    EXPECT_FALSE(Seat(1003)->timer()->isRunning()) << "a new state resets the seats";

    // A snapshot without a phase resets the table; the stored state is the new one.
    const std::string noPhase = R"({"game": {"id": "rp-table", "players": [], "moderators": [], "roles": [], "gifts": []}})";
    // The JSON has no events member at all, which is a different case from an unknown event type:
    // nothing is left to choose a phase by, and the layout in use must still be put away.
    Push(noPhase);
    EXPECT_TRUE(ActiveContainers(*players).empty());
    EXPECT_FALSE(games->rolePlayingData()->events.has_value());
}

// Covers the sizes from one below the smallest layout (5) to one above the largest (17). Sizes 12
// to 14 share one layout and so do 15 and 16, so for these the seats not in use have to be hidden
// one by one.
TEST_F(TableTest, EveryTableSizeSeatsItsPlayersInOrderInItsLayout) {
    struct Case {
        int players;
        const char* container;               // "" : no layout of that size
        // Indexes into `LayoutSeats`, counted from 0. For 12 players seats 7 and 13 of the 14 are
        // hidden, so row 6 sits on seat 6 but row 7 on seat 8, and row 11 ends on seat 12.
        std::vector<std::size_t> hiddenSeats;  // seats of the layout not in use
    };
    const Case cases[] = {
        {5, "", {}},
        {6, "_6playersContainer", {}},
        {7, "_7playersContainer", {}},
        {8, "_8playersContainer", {}},
        {9, "_9playersContainer", {}},
        {10, "_10playersContainer", {}},
        {11, "_11playersContainer", {}},
        {12, "_12_13_14playersContainer", {7, 13}},
        {13, "_12_13_14playersContainer", {13}},
        {14, "_12_13_14playersContainer", {}},
        {15, "_15_16playersContainer", {15}},
        {16, "_15_16playersContainer", {}},
        {17, "", {}},
    };
    // The sizes run on one table with no reset between them, so a size also checks the change from
    // the one before: at 12 the 11-seat layout must go, and at 17 the 16-seat one. The log is not
    // cleared either; the player count in the message keeps the lines for 5 and 17 apart.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.players);
        Push(Snapshot(c.players, 8));
        const auto active = ActiveContainers(*players);
        if (std::string(c.container).empty()) {
            EXPECT_TRUE(active.empty());
            EXPECT_TRUE(LogContains("No seat layout for " + std::to_string(c.players) + " players"));
            continue;
        }
        // Has to stop the test on a mismatch. The search below has no bound and ends only because
        // the name is now known to be one of `kContainers`.
        ASSERT_EQ(active, std::vector<std::string>{c.container});
        std::size_t container = 0;
        while (RolePlayingPlayers::kContainers[container] != std::string(c.container)) ++container;
        const auto& layout = players->LayoutSeats(container);
        const auto& inUse = players->GetAllPlayers();
        // Stops the test on a wrong count, because `inUse` is indexed by row below.
        ASSERT_EQ(inUse.size(), static_cast<std::size_t>(c.players));
        // Row i sits on the i-th seat of the layout that is in use, and shows the row's number.
        std::size_t row = 0;
        for (std::size_t s = 0; s < layout.size(); ++s) {
            const bool hidden = std::find(c.hiddenSeats.begin(), c.hiddenSeats.end(), s) != c.hiddenSeats.end();
            EXPECT_EQ(layout[s]->gameObject().activeSelf(), !hidden) << "seat " << s;
            if (hidden) continue;
            // Compares the seat objects themselves: the list of players in use must skip hidden
            // seats and keep the layout's order.
            EXPECT_EQ(layout[s], inUse[row]);
            EXPECT_EQ(layout[s]->playerData()->id, kMe + static_cast<std::int64_t>(row));
            EXPECT_EQ(layout[s]->number(), static_cast<std::int32_t>(row + 1));
            ++row;
        }
    }
}

// Pushes one state of eight players per case and runs that case's check. The cases follow one
// another on the same table, so their order counts: the vote's end comes right after the vote that
// made 1002 the candidate, which gives it a mark to clear.
TEST_F(TableTest, EachPhaseTypeShowsItsWorkOnTheSeats) {
    struct Case {
        const char* name;
        int type;
        // JSON for the phase's own event, put into the snapshot as it stands; empty for a phase
        // that needs none.
        std::string event;
        // JSON for the client's own player record. Empty makes the client a viewer with no role,
        // which is how the viewer case is built.
        std::string own;
        // Gets the fixture as an argument because the lambdas in the table capture nothing.
        std::function<void(TableTest&)> check;
    };
    const std::string seated = R"("player": {"role": 1})";
    const std::string gunHolder = R"("player": {"role": 1, "hasGun": true})";
    const Case cases[] = {
        {"a speech: countdown on the speaker, requests and an accepted challenger", 10,
         R"("playerTurnStartedEvent": {"playerId": 1003, "challengeRequesters": [{"accepted": false, "playerId": 1004},
            {"accepted": true, "playerId": 1005}, {"accepted": false, "playerId": 4242}]})",
         gunHolder,
         [](TableTest& t) {
             EXPECT_TRUE(t.Seat(1003)->timer()->isRunning());
             EXPECT_FALSE(t.Seat(1002)->timer()->isRunning());
             EXPECT_TRUE(t.Seat(1004)->challenge()->requestedChallenge());
             EXPECT_FALSE(t.Seat(1004)->challenge()->isMyTurn());
             EXPECT_TRUE(t.Seat(1005)->challenge()->acceptedChallenge());
             // An accepted request sets two marks on the seat, the challenge's own and the one for
             // being next. The request from 4242, an id outside the seated 1001 to 1008, must
             // leave no trace and cause no failure.
             EXPECT_TRUE(t.Seat(1005)->isNext());
             EXPECT_FALSE(t.Seat(1004)->challenge()->acceptable()) << "only the speaker's own client may accept";
             EXPECT_TRUE(t.players->gunButtonShown());
             EXPECT_FALSE(t.players->ConditionForGift());
         }},
        {"my own speech lets every seat's request be accepted", 10,
         R"("playerTurnStartedEvent": {"playerId": 1001, "challengeRequesters": [{"accepted": false, "playerId": 1004}]})",
         seated,
         [](TableTest& t) {
             // The flag on seat 1004 tells whose turn it is from the client's side: it is true
             // because 1001, the client's own player, is speaking, not because 1004 is. In the
             // case above, where 1003 speaks, the same seat reads false.
             EXPECT_TRUE(t.Seat(1004)->challenge()->isMyTurn());
             EXPECT_TRUE(t.Seat(1004)->challenge()->acceptable());
         }},
        {"a vote: quorum, candidate, voters; an unknown voter is skipped", 16,
         R"("votingStartedEvent": {"playerId": 1002, "quorum": 4, "voterPlayerIds": [1003, 4242, 1004]})", gunHolder,
         [](TableTest& t) {
             EXPECT_TRUE(t.Seat(1002)->candidate());
             // Read from 1006, who is neither candidate nor voter, to show that the quorum also
             // reaches a seat with no part in the vote.
             EXPECT_EQ(t.Seat(1006)->playerData()->quorum, 4);
             EXPECT_TRUE(t.Seat(1003)->voteActive());
             // The unknown 4242 stands between 1003 and 1004 in the list, so this mark proves that
             // the loop goes on past an id it cannot find.
             EXPECT_TRUE(t.Seat(1004)->voteActive());
             EXPECT_FALSE(t.Seat(1005)->voteActive());
             EXPECT_FALSE(t.players->gunButtonShown()) << "the vote evaluates the innocent child only";
             // Depends on the phase: the cases here expect true at the vote and at the night
             // start, and false at a speech and for a living player by day.
             EXPECT_TRUE(t.players->ConditionForGift());
         }},
        {"the vote's end", 17, R"("votingFinishedEvent": {"playerId": 1002})", seated,
         [](TableTest& t) { EXPECT_FALSE(t.Seat(1002)->candidate()); }},
        {"a status query marks who asked", 22, R"("statusQueryRequestStartedEvent": {"playerIds": [1005, 1007]})", seated,
         [](TableTest& t) {
             // The query uses the same seat mark as a vote. Seat 1006 lies between the two listed
             // ids and stays unmarked, so the marks follow the list and not a range.
             EXPECT_TRUE(t.Seat(1005)->voteActive());
             EXPECT_TRUE(t.Seat(1007)->voteActive());
             EXPECT_FALSE(t.Seat(1006)->voteActive());
         }},
        {"the interrogation vote: the voter's countdown and the voted seat's number", 47,
         R"("interrogateVotingStartedEvent": {"PlayerId": 1003, "VotedPlayerId": 1006})", seated,
         [](TableTest& t) {
             EXPECT_TRUE(t.Seat(1003)->timer()->isRunning());
             // This event carries no quorum, so the seat must read 0 and not a number left from an
             // earlier vote.
             EXPECT_EQ(t.Seat(1003)->playerData()->quorum, 0);
         }},
        {"a pause hides every declaration button", 35, "", gunHolder,
         [](TableTest& t) { EXPECT_FALSE(t.players->gunButtonShown()); }},
        {"the night start clears the icons of the living", 12, R"("nightStartedEvent": {"virginActionActivated": false})",
         seated,
         [](TableTest& t) {
             // The view itself stays switched on and only its icon is off. Checking both tells a
             // cleared view from a hidden one.
             EXPECT_TRUE(t.Seat(1002)->actionView()->gameObject().activeSelf());
             EXPECT_FALSE(t.Seat(1002)->actionView()->isActive(
                 Mafia::Presentation::Main::RolePlayingGame::Players::RolePlayingPlayerActionViewer::doctor));
             EXPECT_TRUE(t.players->ConditionForGift());
         }},
        {"the turn order marks the starter", 7, R"("showingTurnsEvent": {"starterPlayerId": 1004, "direction": 1})",
         seated,
         [](TableTest& t) {
             EXPECT_TRUE(t.Seat(1004)->turnStartShown());
             EXPECT_FALSE(t.Seat(1003)->turnStartShown());
         }},
        {"a viewer's table: every seat filled, no declaration button", 8, "", "",
         [](TableTest& t) {
             EXPECT_EQ(t.players->GetAllPlayers().size(), 8u);
             EXPECT_FALSE(t.players->innocentChildButtonShown());
         }},
        {"a living player may send gifts by day", 8, "", R"("player": {"role": 1})",
         [](TableTest& t) { EXPECT_FALSE(t.players->ConditionForGift()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Push(Snapshot(8, c.type, c.event, c.own));
        c.check(*this);
    }
}

// The speaker's bar drains on server time (the device's clock here, moved by hand) and its
// ring marks the speaker until the turn's time is over; the next state clears it.
TEST_F(TableTest, TheSpeakersBarDrainsOnServerTimeAndItsRingMarksTheTurn) {
    using Mafia::Core::Time::TimeSpan;
    Mafia::Core::Time::ManualDeviceClock clock(Mafia::Core::Time::DateTime::Now());
    // Puts the manual clock in place before the push, so that the turn starts and drains on the
    // same clock. It is declared after `clock` and therefore destroyed first, so the clock
    // outlives its use.
    Mafia::Core::Time::ScopedDeviceClock useClock(clock);
    // Moves the time in ten equal slices with one frame after each, so the timer is updated along
    // the way and does not see a single jump: `advance(10)` is ten steps of one second.
    const auto advance = [&](double seconds) {
        for (int i = 0; i < 10; ++i) {
            clock.Advance(TimeSpan::FromSecondsDouble(seconds / 10));
            client->t.Step(1);
        }
    };
    const std::string turn = R"("playerTurnStartedEvent": {"playerId": 1003, "challengeRequesters": []})";
    Push(Snapshot(8, 10, turn, R"("player": {"role": 1})", "", 20));
    auto* speaker = Seat(1003);
    ASSERT_NE(speaker, nullptr);
    EXPECT_TRUE(speaker->speakingShown());
    EXPECT_FALSE(Seat(1002)->speakingShown());
    // The fill is the time left over the whole time. The push leaves 20 of 30 seconds, about 0.67,
    // and ten seconds later 10 of 30, about 0.33. The tolerance of 0.02 allows for 0.6 seconds.
    EXPECT_NEAR(speaker->timer()->fillAmount(), 20.0 / 30.0, 0.02);
    advance(10);
    EXPECT_NEAR(speaker->timer()->fillAmount(), 10.0 / 30.0, 0.02) << "ten seconds of server time later";
    EXPECT_TRUE(speaker->speakingShown());
    advance(21);  // past the turn's whole time
    // By now 31 seconds have passed on a turn with 20 left. The comparison is exact because the
    // fill must stop at zero and not go on to a negative value.
    EXPECT_EQ(speaker->timer()->fillAmount(), 0.0);
    EXPECT_FALSE(speaker->speakingShown());

    Push(Snapshot(8, 10, turn, R"("player": {"role": 1})", "", 20));
    // Makes sure that the ring is on again, since otherwise the check after the next push would
    // pass without anything having been cleared.
    ASSERT_TRUE(Seat(1003)->speakingShown());
    Push(Snapshot(8, 11));
    EXPECT_FALSE(Seat(1003)->speakingShown()) << "the turn's end clears the ring";
}

TEST_F(TableTest, TheDeclarationButtonsFollowTheRoleTheRecordAndThePhase) {
    struct Case {
        const char* name;
        int type;
        std::string own;
        std::string event;
        // Added inside an existing JSON object, so a value that is not empty must begin with a
        // comma.
        std::string mySeat;  // extra members of my own row
        // The expected state of the four buttons, filled by position in the table below: gun,
        // samurai, exploder, innocent child. A swapped pair would still compile.
        bool gun, samurai, exploder, child;
    };
    const Case cases[] = {
        {"samurai at a speech", 10, R"("player": {"role": 110, "canKillAsSamurai": true})", "", "", false, true, false, false},
        {"exploder at a speech", 10, R"("player": {"role": 50, "canKillAsExploder": true})", "", "", false, false, true, false},
        {"exploder, someone else's will", 26, R"("player": {"role": 50, "canKillAsExploder": true})",
         R"("willStartedEvent": {"playerId": 1002})", "", false, false, false, false},
        {"exploder, his own will", 26, R"("player": {"role": 50, "canKillAsExploder": true})",
         R"("willStartedEvent": {"playerId": 1001})", "", false, false, true, false},
        {"innocent child by day", 8, R"("player": {"role": 125})", "", "", false, false, false, true},
        {"a traded innocent child", 8, R"("player": {"role": 125, "traded": true})", "", "", false, false, false, false},
        {"a silenced gun holder", 10, R"("player": {"role": 1, "hasGun": true})", "", R"(, "silenced": true)", false,
         false, false, false},
        {"a gun already declared", 10, R"("player": {"role": 1, "hasGun": true})", "", R"(, "readyToShoot": true)",
         false, false, false, false},
        {"night hides them all", 12, R"("player": {"role": 125, "hasGun": true})", "", "", false, false, false, false},
    };
    // All four buttons are checked in every case, so showing one also proves that the others are
    // hidden. The cases share one table: the exploder's button shown at the speech must disappear
    // at someone else's will and return at his own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Push(Snapshot(8, c.type, c.event, c.own, c.mySeat));
        EXPECT_EQ(players->gunButtonShown(), c.gun);
        EXPECT_EQ(players->samuraiButtonShown(), c.samurai);
        EXPECT_EQ(players->exploderButtonShown(), c.exploder);
        EXPECT_EQ(players->innocentChildButtonShown(), c.child);
    }
}

TEST_F(TableTest, AShootingTurnOfMineSendsTheShotFromAnySeatUntilItEnds) {
    // The assertion inside returns from the lambda only. A failed tap marks the test as failed,
    // but the steps after it still run.
    const auto tap = [&](std::int64_t id) {
        ASSERT_TRUE(TapTest::Tap(client->engine(), Seat(id)->gameObject().Find("_button")));
    };
    // Reads the whole record of hub messages on each call and takes nothing out of it, so the last
    // comparison still sees shots from the beginning of the test.
    const auto shots = [&] {
        std::vector<std::string> out;
        for (const auto& m : client->server.hubMessages(kHub))
            if (m.target == "Shoot") out.push_back(m.arguments);
        return out;
    };
    // Another player's shooting turn gives me no shot; my own puts it on every seat once.
    Push(Snapshot(8, 33, R"("shootTurnStartedEvent": {"playerId": 1002})"));
    // Nothing is checked right after this tap. If it did send a shot, the final list would hold
    // two entries and not one.
    tap(1004);
    Push(Snapshot(8, 33, R"("shootTurnStartedEvent": {"playerId": 1001})"));
    EXPECT_TRUE(Seat(1001)->timer()->isRunning());
    tap(1004);
    // Waits until the server has the shot before the turn is ended, so that the end cannot
    // overtake it.
    ASSERT_TRUE(client->StepUntil([&] { return !shots().empty(); }));
    // The end clears the shot marks and the clicks.
    Seat(1004)->Shotted(true);
    Push(Snapshot(8, 34));
    // The mark was set by hand just before the push, so there is something for the end of the turn
    // to clear.
    EXPECT_FALSE(Seat(1004)->shotted());
    tap(1005);
    // A message that must not come cannot be waited for, so the test gives it thirty frames in
    // which to arrive.
    client->t.Step(30);
    EXPECT_EQ(shots(), std::vector<std::string>{"[1004]"});
}

TEST_F(TableTest, ANewerStateCancelsTheDelayedWorkOfTheStateBeforeIt) {
    // A will with more than 10 s starts a second later, with a second less on the countdown...
    const std::string seated = R"("player": {"role": 1})";
    // 10.5 is just over the limit of 10, so the start is delayed: the countdown is still off right
    // after the push and then starts with 10.5 - 1 = 9.5 seconds.
    Push(Snapshot(8, 26, R"("willStartedEvent": {"playerId": 1003})", seated, "", 10.5));
    EXPECT_FALSE(Seat(1003)->timer()->isRunning());
    StepSeconds(1.1);
    EXPECT_TRUE(Seat(1003)->timer()->isRunning());
    EXPECT_FLOAT_EQ(Seat(1003)->timer()->remainingSeconds(), 9.5f);
    // With 10 s it starts at once.
    Push(Snapshot(8, 26, R"("willStartedEvent": {"playerId": 1003})", seated, "", 10.0));
    // Exactly 10 falls on the side without a delay, as the limit itself is not "more than 10".
    EXPECT_TRUE(Seat(1003)->timer()->isRunning());
    // A newer state within the second stops the delayed start: it never starts.
    Push(Snapshot(8, 26, R"("willStartedEvent": {"playerId": 1003})", seated, "", 15));
    StepSeconds(0.5);
    Push(Snapshot(8, 27, R"("willFinishedEvent": {"playerId": 1003})"));
    // With the half second before the newer state this makes 1.5 seconds, past the moment at which
    // the delayed start would have run. Checking sooner would prove nothing.
    StepSeconds(1.0);
    EXPECT_FALSE(Seat(1003)->timer()->isRunning());

    // The entrance fills one seat every 0.2 s from the rows of its own state; a newer state stops
    // it, so no seat is refilled from the older rows.
    Push(Snapshot(8, 0));
    for (auto* seat : players->GetAllPlayers()) EXPECT_FALSE(seat->details());
    // 0.25 seconds falls between the first fill at 0.2 and the second at 0.4, so exactly one seat
    // is filled and the entrance is still under way when the newer state arrives.
    StepSeconds(0.25);
    EXPECT_TRUE(players->GetAllPlayers()[0]->details());
    EXPECT_FALSE(players->GetAllPlayers()[1]->details());
    std::string renamed = Snapshot(8, 8);
    const std::string name = "\"displayName\": \"p";
    // Overwrites the last character of each match, the "p" that begins the name, so "p3" becomes
    // "q3". The text keeps its length, so positions stay valid, and the new letter tells the newer
    // rows from the older ones.
    for (std::size_t at = renamed.find(name); at != std::string::npos; at = renamed.find(name, at + 1))
        renamed[at + name.size() - 1] = 'q';
    Push(renamed);
    // Longer than the whole entrance, which takes 8 x 0.2 = 1.6 seconds. A fill left over from the
    // older state would have put a "p" name back by now.
    StepSeconds(2.0);
    for (auto* seat : players->GetAllPlayers()) {
        EXPECT_TRUE(seat->details());
        EXPECT_EQ(seat->playerData()->displayName.substr(0, 1), "q");
    }
}

// Sends a complete speech event under type numbers that have no work of their own. Since the
// payload is valid, a countdown that stays off shows that the type chooses the work and not the
// event member that happens to be present.
TEST_F(TableTest, AnUnknownPhaseIsLoggedAfterTheCommonStepsAndTheNextStateDrawsAgain) {
    Push(Snapshot(8, 10, R"("playerTurnStartedEvent": {"playerId": 1003})", R"("player": {"role": 1, "hasGun": true})"));
    // The button has to be shown first, so that hiding it under the first unknown type is a real
    // change.
    ASSERT_TRUE(players->gunButtonShown());
    for (int type : {37, 38, 53, 900}) {
        SCOPED_TRACE(type);
        // The logged text is the same for all four types, so a line left from the previous round
        // would satisfy the check.
        client->t.engine->log().Clear();
        Push(Snapshot(8, type, R"("playerTurnStartedEvent": {"playerId": 1003})",
                      R"("player": {"role": 1, "hasGun": true})"));
        EXPECT_TRUE(LogContains(RolePlayingPlayers::kUnknownEventType));
        // The common steps ran: seats filled and reset, buttons hidden; the phase's work did not.
        EXPECT_EQ(players->GetAllPlayers().size(), 8u);
        EXPECT_FALSE(players->gunButtonShown());
        EXPECT_FALSE(Seat(1003)->timer()->isRunning());
        // The type is kept as the number received, even 900, and is not replaced by a default; the
        // cast back to int makes that visible.
        EXPECT_EQ(static_cast<int>(games->rolePlayingData()->events->type), type) << "stored as it came";
    }
    // The hub handler survived: the next state draws as ever.
    Push(Snapshot(8, 10, R"("playerTurnStartedEvent": {"playerId": 1003})", R"("player": {"role": 1, "hasGun": true})"));
    EXPECT_TRUE(Seat(1003)->timer()->isRunning());
    EXPECT_TRUE(players->gunButtonShown());
}

}  // namespace

// A seat's report button reports that seat's player: the name and the table's five reasons, the
// user id and the age only for a trusted or moderator account, and the report reaches the
// server with the reasons ticked.
TEST_F(TableTest, ASeatsReportButtonReportsItsPlayer) {
    Push(Snapshot(8, 8));
    client->t.Step(2);
    PressObject(Seat(1003)->gameObject().FindDescendant("_reportButton"));
    auto* dialog = ReportTest::WaitForReport(*client);
    ASSERT_NE(dialog, nullptr);
    ReportTest::ExpectShows(ReportTest::Read(*dialog), "p3", 1003, {0, 1, 2, 3, 4}, false);
    // Ticks reasons 2 and 4 out of the five offered and returns the body that was sent. The checks
    // below look for exactly those two, so a report that sent all the reasons would fail.
    const auto body = ReportTest::Send(*client, *dialog, {2, 4});
    EXPECT_NE(body.find(R"("types":[2,4])"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("userId":1003)"), std::string::npos) << body;
    // The first dialog must be gone before the next seat's button is pressed, or the second wait
    // could find the old one.
    ASSERT_TRUE(client->StepUntil([&] { return ReportTest::CurrentReport(*client) == nullptr; })) << "sent, it closes";

    // Changes the account data in place, without signing in again, and before the second dialog
    // opens. The last argument of `ExpectShows` turns from false to true with it: the user id and
    // the age are now expected.
    client->Resolve<Mafia::Services::Account::IAccountService>()->data()->isTrusted = true;
    PressObject(Seat(1005)->gameObject().FindDescendant("_reportButton"));
    dialog = ReportTest::WaitForReport(*client);
    ASSERT_NE(dialog, nullptr);
    ReportTest::ExpectShows(ReportTest::Read(*dialog), "p5", 1005, {0, 1, 2, 3, 4}, true);
}

