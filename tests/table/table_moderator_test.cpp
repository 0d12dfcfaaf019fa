// A moderator's controls on the RolePlaying table, on the composed client against the fake game
// server's hubs: the moderator seats follow the states' moderators (stale ones emptied) and the
// hub's messages about them; during a pause a tap on a seat opens the moderator dialog with the
// actions that fit the player, whose calls reach the fake hubs; the skip-speaker button at a
// speaking turn; the pause's speaking handlers held once.

#include "table_support.hpp"

#include "Scripts/Presentation/Main/Game/Table/TableModerator.hpp"
#include "Scripts/Presentation/Main/Game/Table/ModeratorDialogBox.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tabletest;
using Mafia::Presentation::Main::Game::Table::TableModerator;
using Mafia::Presentation::Main::Game::Table::ModeratorDialogBox;

// Passed as the fourth argument of Snapshot, this makes the local user a moderator. The same
// states pushed without it show neither the skip button nor the dialog, even when moderator 2001
// is in the list.
constexpr const char* kModerating = R"("moderator": {})";

// Joins ready JSON rows into an array, with a comma before each row but the first; no rows give
// "[]".
std::string Moderators(const std::vector<std::string>& rows) {
    std::string out;
    for (const auto& r : rows) out += (out.empty() ? "" : ",") + r;
    return "[" + out + "]";
}
// One row of the moderators' list. The name comes from the id, so 2001 is shown as "m2001".
std::string Moderator(std::int64_t id, bool connected = true) {
    return R"({"id": )" + std::to_string(id) + R"(, "displayName": "m)" + std::to_string(id) +
           R"(", "isConnected": )" + (connected ? "true" : "false") + "}";
}
// A snapshot with these moderator rows; seat 4 (1004) dead.
std::string WithModerators(std::string snapshot, const std::string& moderators) {
    // Both replacements need their text to be in the snapshot exactly as written here, spaces
    // included. If it is not found, find returns npos and replace throws std::out_of_range, so a
    // changed snapshot format stops the test instead of running it without moderators.
    const std::string empty = R"("moderators": [])";
    snapshot.replace(snapshot.find(empty), empty.size(), R"("moderators": )" + moderators);
    const std::string fourth = R"("displayName": "p4", "isConnected": true)";
    snapshot.replace(snapshot.find(fourth), fourth.size(), fourth + R"(, "isDead": true)");
    return snapshot;
}

// The helpers that assert are void functions, because a failed ASSERT returns from the function it
// stands in. A failure inside Tap or Press is therefore recorded while the calling test goes on to
// its next line.
class ModeratorTest : public TableTest {
public:
    TableModerator* ModeratorSeat(std::size_t i) { return players->GetAllModerators().at(i); }
    ModeratorDialogBox* Dialog() { return players->moderatorDialogBox(); }
    engine::ui::Button* Button(engine::GameObject& root, const char* name) {
        return root.Find(name)->GetComponent<engine::ui::Button>();
    }
    // Expects the tap itself to land, also in the tests where no dialog may open; those check the
    // dialog separately afterwards.
    void Tap(std::int64_t id) { ASSERT_TRUE(TapTest::Tap(client->engine(), Button(Seat(id)->gameObject(), "_button"))); }
    engine::GameObject* DialogPart(const char* name) {
        return Dialog()->gameObject().Find(std::string("_dialogBox/") + name);
    }
    bool Shown(const char* name) { return DialogPart(name)->activeSelf(); }
    void Press(const char* name) { ASSERT_TRUE(TapTest::Tap(client->engine(), DialogPart(name))); }
    // Lists the client's invocations on one hub as "Target arguments", for example "KillPlayer
    // [1002]", leaving out other message types. A test takes the size before it acts and passes it
    // as from, so that it sees just the calls made since.
    std::vector<std::string> Calls(const char* path, std::size_t from = 0) {
        std::vector<std::string> out;
        for (const auto& m : client->server.hubMessages(path))
            if (m.type == fakeserver::kHubInvocation) out.push_back(m.target + " " + m.arguments);
        // The clamp keeps the end of the erased range inside the vector: a from beyond the size
        // gives an empty list, not an iterator past the end.
        out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(from, out.size())));
        return out;
    }
    // Has to run before VoiceData and before any voice action of the dialog, since both travel
    // over this hub and not over the game's. The wait ends when the server counts the client as
    // connected.
    void StartMainHub() {
        mainHub->StartHub(nullptr);
        ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kMainHub) == 1; }));
        client->t.Step(5);
    }
    // The outer brackets are the message's argument list and the inner ones its single argument,
    // the list of users. The wait looks at the number of entries held, so size must be the count
    // after this message; a message that leaves the count unchanged would not really be waited
    // for.
    void VoiceData(const std::string& list, std::size_t size) {
        ASSERT_TRUE(client->server.HubInvoke(kMainHub, "UsersVoiceDataReceived", "[[" + list + "]]"));
        ASSERT_TRUE(client->StepUntil([&] { return mainHub->usersVoiceData.size() == size; }));
        client->t.Step(3);
    }
};

TEST_F(ModeratorTest, TheModeratorSeatsFollowTheStatesModeratorsAndStaleOnesAreEmptied) {
    ASSERT_EQ(players->GetAllModerators().size(), 3u);
    Push(WithModerators(Snapshot(8, 8), Moderators({Moderator(2001), Moderator(2002, false), Moderator(2003)})));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(ModeratorSeat(i)->active()) << i;
    EXPECT_FALSE(ModeratorSeat(1)->isConnected());
    EXPECT_TRUE(ModeratorSeat(1)->gameObject().Find("_disconnectObject")->activeSelf());
    EXPECT_FALSE(ModeratorSeat(1)->isTaking());

    // One moderator left the list: the other two seats neither show nor answer to their ids.
    Push(WithModerators(Snapshot(8, 9), Moderators({Moderator(2001)})));
    // Seats are filled in list order, so 2001 keeps the first one and the two behind it are
    // cleared. The lookup by id must forget 2002 as well, or a later message about that user would
    // still find a seat.
    EXPECT_TRUE(ModeratorSeat(0)->active());
    EXPECT_FALSE(ModeratorSeat(1)->active());
    EXPECT_FALSE(ModeratorSeat(2)->data().has_value());
    EXPECT_EQ(players->GetModerator(2002), nullptr);

    // Messages about a user without a player seat go to the moderator seat.
    struct Case {
        const char* message;
        std::function<bool()> holds;
    };
    // The order matters: 2001 starts connected, so "Connected" proves something only after
    // "Disconnected" has cleared the mark.
    const Case cases[] = {
        {"Disconnected", [&] { return !ModeratorSeat(0)->isConnected(); }},
        {"Connected", [&] { return ModeratorSeat(0)->isConnected(); }},
        {"GamePauseRequested", [&] { return ModeratorSeat(0)->pauseRequested(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ASSERT_TRUE(client->server.HubInvoke(kHub, c.message, "[2001]"));
        EXPECT_TRUE(client->StepUntil(c.holds, 2s));
    }
    Push(WithModerators(Snapshot(8, 35), Moderators({Moderator(2001)})));
    EXPECT_FALSE(ModeratorSeat(0)->pauseRequested()) << "the pause start hides the request";
}

TEST_F(ModeratorTest, APausedModeratorsDialogOffersWhatFitsThePlayerAndItsCallsReachTheServer) {
    StartMainHub();
    // 1002 has an open voice and 1003 a closed one, while 1004 and 1005 get no entry at all. The
    // cases below expect a missing entry to be treated like an open voice, with mute on offer.
    VoiceData(R"({"userId": 1002, "voiceId": "v2", "isOpen": true}, {"userId": 1003, "voiceId": "v3", "isOpen": false})", 2);
    Push(WithModerators(Snapshot(8, 35, "", kModerating), Moderators({Moderator(2001)})));
    ASSERT_TRUE(players->AmIModerator());
    EXPECT_TRUE(Dialog()->cancellable);

    struct Case {
        std::int64_t tapped;
        std::vector<const char*> shown;  // of live, kill, mute, connect
        const char* press;
        const char* hub;
        std::string call;
    };
    // Each player gets one life action and one voice action. The dead 1004 is offered live and the
    // others kill; the closed voice of 1003 is offered connect and the others mute. Life actions
    // go to the game hub and voice actions to the main hub, where true opens the voice and false
    // closes it.
    const Case cases[] = {
        {1002, {"_killButton", "_muteVoiceButton"}, "_killButton", kHub, "KillPlayer [1002]"},
        {1003, {"_killButton", "_connectVoiceButton"}, "_connectVoiceButton", kMainHub, "SetVoiceStatus [1003,true]"},
        {1004, {"_liveButton", "_muteVoiceButton"}, "_liveButton", kHub, "RestorePlayer [1004]"},
        {1005, {"_killButton", "_muteVoiceButton"}, "_muteVoiceButton", kMainHub, "SetVoiceStatus [1005,false]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tapped);
        Tap(c.tapped);
        ASSERT_TRUE(Dialog()->active());
        EXPECT_EQ(Dialog()->playerId(), c.tapped);
        // The arrow is chosen by table size and seat number, and the number is counted from the
        // local player's id: 1002 - 1001 + 1 gives seat 2 of 8.
        EXPECT_TRUE(Dialog()->places().Arrow(8, static_cast<int>(c.tapped - kMe + 1))->activeSelf());
        for (const char* name : {"_liveButton", "_killButton", "_muteVoiceButton", "_connectVoiceButton"})
            EXPECT_EQ(Shown(name), std::find(c.shown.begin(), c.shown.end(), std::string(name)) != c.shown.end())
                << name;
        // Counted before the press, because the dialog closes at once while the call reaches the
        // server some steps later.
        const auto before = Calls(c.hub).size();
        Press(c.press);
        EXPECT_FALSE(Dialog()->active());
        ASSERT_TRUE(client->StepUntil([&] { return Calls(c.hub, before).size() == 1; }));
        EXPECT_EQ(Calls(c.hub, before).front(), c.call);
    }

    // An action that is not offered sends nothing; cancel closes the dialog during a pause.
    Tap(1002);
    // The loop has already sent KillPlayer for 1002, but no new state was pushed, so the dialog
    // still takes the player for living and does not offer live.
    const auto before = Calls(kHub).size();
    EXPECT_FALSE(TapTest::Tap(client->engine(), DialogPart("_liveButton"))) << "not offered";
    Press("_cancellButton");
    EXPECT_FALSE(Dialog()->active());
    // The wait is expected to run out: stepping on for 300 ms gives a call that was wrongly sent
    // the time to arrive and be noticed.
    EXPECT_FALSE(client->StepUntil([&] { return Calls(kHub, before).size() > 0; }, 300ms));

    // After the pause a tap opens nothing.
    Push(WithModerators(Snapshot(8, 36, "", kModerating), Moderators({Moderator(2001)})));
    Tap(1002);
    EXPECT_FALSE(Dialog()->active());
}

TEST_F(ModeratorTest, OnlyAModeratorGetsTheSkipButtonAndTheDialog) {
    const std::string turn = R"("playerTurnStartedEvent": {"playerId": 1003, "challengeRequesters": []})";
    Push(WithModerators(Snapshot(8, 10, turn, kModerating), Moderators({Moderator(2001)})));
    // Goes through all eight seats, 1001 to 1008, so a skip button left on a seat that is not
    // speaking fails too.
    for (std::int64_t id = kMe; id < kMe + 8; ++id) EXPECT_EQ(Seat(id)->ignoreActive(), id == 1003) << id;
    EXPECT_FALSE(Dialog()->cancellable) << "a speaking turn a moderator sees makes the dialog uncancellable";
    Tap(1002);
    EXPECT_FALSE(Dialog()->active()) << "outside a pause";
    const auto before = Calls(kHub).size();
    ASSERT_TRUE(TapTest::Tap(client->engine(), Button(Seat(1003)->gameObject(), "_ignoreButton")));
    ASSERT_TRUE(client->StepUntil([&] { return Calls(kHub, before).size() == 1; }));
    EXPECT_EQ(Calls(kHub, before).front(), "GoNext []");

    // A player sees neither, even in a pause.
    Push(WithModerators(Snapshot(8, 10, turn), Moderators({Moderator(2001)})));
    EXPECT_FALSE(Seat(1003)->ignoreActive());
    Push(WithModerators(Snapshot(8, 35), Moderators({Moderator(2001)})));
    Tap(1002);
    EXPECT_FALSE(Dialog()->active());
}

TEST_F(ModeratorTest, RepeatedPauseStatesHoldTheSpeakingHandlersOnce) {
    StartMainHub();
    auto* comms = client->Resolve<Mafia::Services::VoiceChat::IVoiceChatService>()->comms();
    ASSERT_NE(comms, nullptr);
    // The count is compared with this starting value, not with zero, so handlers that other parts
    // hold on the same event do not disturb the test.
    const auto idle = comms->playerStartedSpeaking.count();
    const auto paused = WithModerators(Snapshot(8, 35, "", kModerating), Moderators({Moderator(2001)}));
    Push(paused);
    VoiceData(R"({"userId": 2001, "voiceId": "mod-voice", "isOpen": true})", 1);
    EXPECT_TRUE(ModeratorSeat(0)->isOnline());
    // Pushing the identical pause again must not subscribe a second time. With two handlers held,
    // the single removal at the pause end would leave one behind and the talking mark would keep
    // changing.
    Push(paused);
    EXPECT_EQ(comms->playerStartedSpeaking.count(), idle + 1);
    // The voice id is what ties this speaker to moderator 2001, through the entry sent above.
    // Raising the events directly stands in for real speech.
    const auto speaker = std::make_shared<engine::voice::VoicePlayer>("mod-voice", false);
    comms->playerStartedSpeaking.Invoke(speaker);
    EXPECT_TRUE(ModeratorSeat(0)->isTaking());
    comms->playerStoppedSpeaking.Invoke(speaker);
    EXPECT_FALSE(ModeratorSeat(0)->isTaking());

    // One pause end removes them: the talking mark no longer follows the voice.
    Push(WithModerators(Snapshot(8, 36, "", kModerating), Moderators({Moderator(2001)})));
    EXPECT_EQ(comms->playerStartedSpeaking.count(), idle);
    EXPECT_FALSE(ModeratorSeat(0)->isOnline());
    comms->playerStartedSpeaking.Invoke(speaker);
    EXPECT_FALSE(ModeratorSeat(0)->isTaking());
}

TEST_F(ModeratorTest, TheDialogPointsAtTheSeatFromItsSizesListsAndStaysPutOutsideSixToSixteen) {
    Push(WithModerators(Snapshot(8, 35, "", kModerating), Moderators({Moderator(2001)})));
    Tap(1002);
    auto* dialog = Dialog();
    auto* box = dialog->gameObject().Find("_dialogBox")->GetComponent<engine::ui::RectTransform>();
    struct Case {
        int count, number;
        const char* places;  // the placeholder list the dialog moves to
    };
    // Lists are shared between sizes: 13 and 14 use one and 15 uses the one it shares with 16,
    // whereas 12 has a list of its own although the shared name also carries a 12.
    const Case cases[] = {{12, 8, "_12Places"}, {13, 13, "_12_13_14Places"}, {14, 4, "_12_13_14Places"},
                          {15, 15, "_15_16Places"}, {6, 1, "_6Places"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Calling Init directly tries each size on the open dialog without a snapshot of that many
        // players.
        dialog->Init(c.count, 1002, c.number);
        EXPECT_TRUE(dialog->places().Arrow(c.count, c.number)->activeSelf());
        // Asks about an arrow of another size. The last case is size 6, seat 1, whose arrow is
        // rightly on, so there the question goes to size 7.
        EXPECT_FALSE(dialog->places().Arrow(c.count == 6 ? 7 : 6, 1)->activeSelf()) << "one arrow only";
        auto* place = dialog->gameObject().Find(std::string(c.places) + "/place" + std::to_string(c.number));
        ASSERT_NE(place, nullptr);
        EXPECT_FLOAT_EQ(box->position().y, place->GetComponent<engine::ui::RectTransform>()->position().y);
    }
    // Taken after the loop, so it is the place of the last case, size 6 and seat 1. An unsupported
    // size switches off the arrows of every size from 6 to 16 but leaves the box where it was.
    const auto before = box->position();
    dialog->Init(17, 1002, 2);
    for (int size = 6; size <= 16; ++size)
        for (int n = 1; n <= size; ++n) ASSERT_FALSE(dialog->places().Arrow(size, n)->activeSelf()) << size << " " << n;
    EXPECT_EQ(box->position().y, before.y);
    EXPECT_EQ(box->position().x, before.x);
}

}  // namespace
