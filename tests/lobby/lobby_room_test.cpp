// The lobby room on the whole composed client over the fake game server and main hub: the seat
// layout by the lobby's size, who sits where, the buttons of each role, the ready operation,
// likes that survive an update, the hub's forced backs, and a failed leave whose cancel still
// closes the room.

#include "lobby/lobby_room_support.hpp"
#include "support/Tap.hpp"
#include "client/report_support.hpp"

#include "Scripts/Presentation/Main/Dialogs/LobbyLevelsDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyManagerOptionsDialogBox.hpp"
#include "engine/ui/Image.hpp"
#include "Scripts/Presentation/Main/Dialogs/UserInLobbyDialogBox.hpp"
#include "Scripts/Presentation/Main/Game/TimerButton.hpp"
#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPagePanelController.hpp"
#include "Scripts/Presentation/Main/LobbyPage/ProfilePagePanel.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Clipboard.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace LobbyRoomTest;

// "m0,m1,p0,p1,..." padded with empty seats to the room's 18.
std::string Seats(std::vector<std::string> shown) {
    // The padding is right only for a room that shows all 18 seats, that is 16 players and two
    // moderators; in a smaller room the last seats would read "x" instead of "-".
    shown.resize(18, "-");
    std::string out;
    for (const auto& s : shown) out += (out.empty() ? "" : ",") + s;
    return out;
}

// One room is joined and then laid out again for each size, so every case also has to undo the
// layout of the case before it.
TEST(LobbyRoom, ThreadedTheLayoutFollowsTheLobbysSizeAndShowsTwoModeratorSeatsAndOnePerPlayer) {
    RoomClient r(Details(10, {Member(kMe, Owner)}));
    // Two moderator seats and ten player seats make 12 shown, which leaves 6 of the 18 hidden.
    EXPECT_EQ(r.Seating(), "-,-,77,-,-,-,-,-,-,-,-,-,x,x,x,x,x,x") << "10 players: the 9-10 layout";
    struct Case {
        int required;
        int shownSeats;
    };
    // The expected count is the size plus the two moderator seats, for example 5 gives 7 and 16
    // gives 18. Size 4 has no layout, so no seat is shown at all, and the next case must bring the
    // seats back.
    for (const Case c : {Case{4, 0}, Case{5, 7}, Case{6, 8}, Case{7, 9}, Case{12, 14}, Case{15, 17}, Case{16, 18}}) {
        SCOPED_TRACE(c.required);
        // The size is written straight into the model and SetData is called by hand, so no server
        // message is needed for each case.
        r.room->controller()->lobbyDetailsModel->requiredUserCount = c.required;
        r.room->SetData();
        const auto& seats = r.room->seats();
        const auto shown = std::count_if(seats.begin(), seats.end(), [](auto* s) { return s->gameObject().activeSelf(); });
        EXPECT_EQ(shown, c.shownSeats);
        // The seats shown stand apart: no two on one spot.
        std::vector<std::pair<float, float>> spots;
        for (auto* s : seats)
            if (s->gameObject().activeSelf()) {
                const auto at = s->gameObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition();
                spots.emplace_back(at.x, at.y);
            }
        // Sorting puts equal positions next to each other, so a single pass over neighbours finds
        // two seats on one spot.
        std::sort(spots.begin(), spots.end());
        EXPECT_EQ(std::adjacent_find(spots.begin(), spots.end()), spots.end());
    }
}

TEST(LobbyRoom, ThreadedSeatsOwnerAndPlayersInOrderModeratorsByPositionAndNeverAGhost) {
    // Size 16 shows every seat, which is what the Seats helper assumes for the expected rows.
    RoomClient r(Details(16, {Member(kMe, Owner)}));
    std::vector<std::string> crowd = {Member(kMe, Owner)};
    std::vector<std::string> crowdSeats = {"-", "-", "77"};
    // Seventeen players, 100 to 116, join the owner, which makes 18 people for 16 player seats.
    // The owner and 100 to 114 sit; 115 and 116 are left over.
    for (int id = 100; id < 117; ++id) {
        crowd.push_back(Member(id, Player));
        if (id < 115) crowdSeats.push_back(std::to_string(id));
    }
    struct Case {
        const char* name;
        std::vector<std::string> members;
        std::string seating;
    };
    // Moderator position 1 is seat 0 and position 2 is seat 1, so 21 stands before 20 although it
    // is listed later. Among the players the owner has no special place: 5 comes before 77 because
    // it is listed first. When two moderators claim position 1, the first in the list keeps it, so
    // 23 sits and 24 does not.
    const Case cases[] = {
        {"players in the order of the members, a ghost nowhere",
         {Member(5, Player), Member(9, Ghost), Member(kMe, Owner), Member(6, Player)},
         Seats({"-", "-", "5", "77", "6"})},
        {"the second moderator in seat 1 whatever the order",
         {Member(20, Moderator, false, 2), Member(kMe, Owner), Member(21, Moderator, false, 1)},
         Seats({"21", "20", "77"})},
        // More players than seats: the first sixteen sit, the rest are left out.
        {"more players than seats", crowd, Seats(crowdSeats)},
        {"a moderator without a position or with a taken one sits nowhere",
         {Member(22, Moderator), Member(23, Moderator, false, 1), Member(24, Moderator, false, 1), Member(kMe, Owner)},
         Seats({"23", "-", "77"})},
    };
    // All rows go to the same room as updates, and the wait is for the expected seating itself.
    // Each row therefore has to differ from the one before it, or the wait would end on the old
    // seats.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string details = Details(16, c.members);
        // The hub takes its arguments as a JSON array, so the one details object is wrapped in
        // brackets.
        ASSERT_TRUE(r.Push("LobbyDetailsUpdated", "[" + details + "]", [&] { return r.Seating() == c.seating; }))
            << r.Seating();
    }
    // Member 116 is the last of the crowd, so finding it in the log shows that the seating went
    // through the whole list after the seats ran out.
    EXPECT_TRUE(r.client.engine().log().Contains("no seat left for the member 116")) << "the member left out is logged";
}

TEST(LobbyRoom, ThreadedEachRoleGetsItsButtonsAndReadyIsSentAndShown) {
    RoomClient r(Details(10, {Member(kMe, Owner)}));
    // The order here is tied to the letters string below: control i is written as letter i, so an
    // entry added to one needs its partner in the other.
    const std::vector<std::string> controls = {"_startButton",      "_getBannedUsersButton", "_readyButton",
                                               "_notReadyButton",   "_microphoneButton",     "_removeLobbyButton",
                                               "_likeButton",       "_dislikeButton"};
    struct Case {
        const char* name;
        std::vector<std::string> members;
        std::string shown;  // one letter per control: s b r n m x l d
    };
    // The row is what the player 77 sees, so the owner's row lists 77 as owner and the others put
    // member 1 in that place. A moderator has the same controls as a player who is not ready; the
    // ready player's row stands between those two, so each wait sees a real change. The ghost is
    // left with the remove button alone.
    const Case cases[] = {
        {"owner", {Member(kMe, Owner)}, "sb--m-ld"},
        {"player not ready", {Member(1, Owner), Member(kMe, Player)}, "--r-m-ld"},
        {"player ready", {Member(1, Owner), Member(kMe, Player, true)}, "---nm-ld"},
        {"moderator", {Member(1, Owner), Member(kMe, Moderator, false, 1)}, "--r-m-ld"},
        {"ghost", {Member(1, Owner), Member(kMe, Ghost)}, "-----x--"},
        // An update that took the player out before the room closed: nothing to offer.
        {"not a member", {Member(1, Owner)}, "--------"},
    };
    const std::string letters = "sbrnmxld";
    // Builds the row from the live controls, for example "sb--m-ld" when start, banned users,
    // microphone, like and dislike are visible.
    auto shown = [&] {
        std::string out;
        for (std::size_t i = 0; i < controls.size(); ++i) out += r.Shown(controls[i]) ? letters[i] : '-';
        return out;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(r.Push("LobbyDetailsUpdated", "[" + Details(10, c.members) + "]", [&] { return shown() == c.shown; }))
            << shown();
    }

    // The last row left 77 out of the lobby with no buttons, so the player is put back as not
    // ready before the press.
    ASSERT_TRUE(r.Push("LobbyDetailsUpdated", "[" + Details(10, {Member(1, Owner), Member(kMe, Player)}) + "]",
                       [&] { return r.Shown("_readyButton"); }));
    ASSERT_TRUE(r.client.Run({"press _readyButton"}));
    // No hub update is pushed after the press, so the buttons are swapped by the client itself
    // once it has sent the request.
    ASSERT_TRUE(r.client.StepUntil([&] { return r.Shown("_notReadyButton") && !r.Shown("_readyButton"); }));
    const auto requests = r.client.server.requests();
    // The requests are copied into a local first, because the iterator found here is used in the
    // checks below.
    const auto ready = std::find_if(requests.begin(), requests.end(),
                                    [](const auto& q) { return q.path == "/api/v1/FriendlyGames/SetReadyState"; });
    ASSERT_NE(ready, requests.end());
    EXPECT_NE(ready->body.find("\"isReady\":true"), std::string::npos) << ready->body;
    // Member 1 takes seat 2 as the first non-moderator, so 77 is in seat 3.
    EXPECT_TRUE(r.room->seats()[3]->isReady()) << "the own seat shows the new mark";
}

// Members 77, 5 and 6 start in seats 2, 3 and 4. A mark belongs to a member and not to a seat, and
// the steps below tell the two apart by moving member 6 into the seat that 5 had.
TEST(LobbyRoom, ThreadedALikeMarkSurvivesAnUpdateAndLeavesWithItsMemberAndLikingCoolsBothButtonsDown) {
    RoomClient r(Details(10, {Member(kMe, Owner), Member(5, Player), Member(6, Player)}));
    // Takes a seat index, whereas the hub's Liked and Disliked messages carry a member id.
    auto marked = [&](std::size_t seat) { return r.room->seats()[seat]->like()->likeValue(); };
    ASSERT_TRUE(r.Push("Liked", "[5]", [&] { return marked(3); }));
    // No member has the id 404. The condition is true at once because nothing visible should
    // follow; the message only has to be taken without harm to the later steps.
    ASSERT_TRUE(r.Push("Disliked", "[404]", [] { return true; })) << "a member without a seat is ignored";
    // The same three members are sent again, so the seats are filled anew without any change of
    // place.
    ASSERT_TRUE(r.Push("LobbyDetailsUpdated", "[" + Details(10, {Member(kMe, Owner), Member(5, Player), Member(6, Player)}) + "]",
                       [&] { return true; }));
    EXPECT_TRUE(marked(3)) << "the running mark stays through the update";
    // Without member 5, member 6 moves up from seat 4 to seat 3. Waiting for id 6 there shows that
    // the update has been applied before the mark is checked.
    ASSERT_TRUE(r.Push("LobbyDetailsUpdated", "[" + Details(10, {Member(kMe, Owner), Member(6, Player)}) + "]",
                       [&] { return r.room->seats()[3]->data() && r.room->seats()[3]->data()->id == 6; }));
    EXPECT_FALSE(marked(3)) << "the member who left took the mark along";

    auto* like = r.room->gameObject().FindDescendant("_likeButton")->GetComponent<Mafia::Presentation::Main::Game::LikeButton>();
    auto* dislike =
        r.room->gameObject().FindDescendant("_dislikeButton")->GetComponent<Mafia::Presentation::Main::Game::DislikeButton>();
    // One press starts the pause on both buttons, so a like cannot be followed at once by a
    // dislike.
    ASSERT_TRUE(r.client.Run({"press _likeButton"}));
    EXPECT_FALSE(like->isActive());
    EXPECT_FALSE(dislike->isActive());
    // The call reaches the server over the hub connection some frames after the press, so it is
    // polled for and not read once.
    EXPECT_TRUE(r.client.StepUntil([&] {
        const auto calls = r.HubCalls(kMainHub);
        return std::find(calls.begin(), calls.end(), "Like") != calls.end();
    }));
}

// LobbyRemoved carries the lobby's id as its first argument, and the room compares it with its own
// before it reacts.
TEST(LobbyRoom, ThreadedTheLobbysRemovalLeavesTheRoomButAnotherLobbysRemovalDoesNot) {
    RoomClient r(Details(10, {Member(1, Owner), Member(kMe, Player)}));
    ASSERT_TRUE(r.Push("LobbyRemoved", R"(["other","gone"])", [] { return true; }));
    // Nothing is expected to change, so there is no condition to wait for; these frames give the
    // message time to arrive and be handled.
    r.client.t.Step(10);
    EXPECT_TRUE(r.room->opened()) << "another lobby's removal changes nothing";

    // The room's object going inactive is the end of the whole way back, so the list, the notice
    // and the cleared state can be checked after it.
    ASSERT_TRUE(r.Push("LobbyRemoved", R"(["L1",""])", [&] { return !r.room->gameObject().activeSelf(); }));
    EXPECT_TRUE(r.list->opened()) << "back on the lobby list";
    // The notice tells the player in Persian that the lobby was deleted.
    EXPECT_TRUE(r.client.WaitForScreen("لابی پاک شد")) << r.client.Screen();
    EXPECT_FALSE(r.room->controller()->lobbyDetailsModel.has_value());
    EXPECT_FALSE(r.page->controller()->activeLobbyId().has_value()) << "the lobby's voice session ended";
    // Even a forced exit sends the leave request, and it sends it exactly once.
    EXPECT_EQ(r.client.RequestsTo("FriendlyGames/LeaveLobby"), 1u);
}

// The main hub pushes other lobbies' details too: they never take the room's seats, and the
// room still answers its own lobby's removal afterwards.
TEST(LobbyRoom, ThreadedAnotherLobbysDetailsLeaveTheRoomAsItIs) {
    RoomClient r(Details(10, {Member(1, Owner), Member(kMe, Player)}));
    const std::string before = r.Seating();
    std::string foreign = Details(10, {Member(501, Owner), Member(502, Player), Member(503, Player)});
    // The piece replaced is nine characters long, and its first match is the lobby's own id, since
    // member ids are numbers. Everything else, including the size, stays like the room's own
    // details, so only the id can make the room refuse them.
    foreign.replace(foreign.find(R"("id":"L1")"), 9, R"("id":"L2")");
    // Waits for the push to have been taken in (a loaded machine delivers it frames later).
    ASSERT_TRUE(r.Push("LobbyDetailsUpdated", "[" + foreign + "]",
                       [&] { return r.client.engine().log().Contains("ignored the details of another lobby (L2)"); }));
    r.client.t.Step(10);
    // Had the push been accepted, members 501 to 503 would be in the seats.
    EXPECT_EQ(r.Seating(), before);
    EXPECT_EQ(r.room->controller()->lobbyDetailsModel->id, "L1");

    // Refusing the foreign details must not detach the room from the hub, and a removal of L1 that
    // still closes it shows that.
    ASSERT_TRUE(r.Push("LobbyRemoved", R"(["L1",""])", [&] { return !r.room->gameObject().activeSelf(); }));
    EXPECT_TRUE(r.list->opened());
}

TEST(LobbyRoom, ThreadedAKickLeavesTheRoomAndItsVoiceSession) {
    RoomClient r(Details(10, {Member(1, Owner), Member(kMe, Player)}));
    // The message has no arguments: it concerns the lobby the player is in, so there is no id to
    // compare.
    ASSERT_TRUE(r.Push("KickedFromLobby", "[]", [&] { return !r.room->gameObject().activeSelf(); }));
    EXPECT_TRUE(r.list->opened());
    // The page controller keeps the id of the lobby whose voice is in use, so an empty value means
    // that the voice session was ended together with the room.
    EXPECT_FALSE(r.page->controller()->activeLobbyId().has_value());
    // The hub's later lobby messages no longer reach the room.
    ASSERT_TRUE(r.Push("LobbyDetailsUpdated", "[" + Details(10, {Member(1, Owner), Member(kMe, Player)}) + "]",
                       [] { return true; }));
    // The push above does not wait for any effect, so these frames let the message arrive before
    // its absence of effect is checked.
    r.client.t.Step(5);
    // The details were cleared by the kick; a room still listening would have filled them again
    // from the update.
    EXPECT_FALSE(r.room->controller()->lobbyDetailsModel.has_value());
}

TEST(LobbyRoom, ThreadedAFailedLeaveOffersRetryOrCancelAndCancelStillClosesTheRoom) {
    RoomClient r(Details(10, {Member(1, Owner), Member(kMe, Player)}));
    // This takes the place of the scenario's successful answer for the same path, and it is added
    // after the join so that only the leave fails.
    r.client.server.AddRoute("POST", "/api/v1/FriendlyGames/LeaveLobby", {.body = Envelope("null", 3)});
    // Going back from the room starts the leave request; the room may close only once that is
    // settled.
    r.navigation->Back();
    auto messages = r.client.Resolve<Mafia::Services::Dialogs::IMessageBoxService>();
    // No message box has been shown before in this client, so the first one that appears comes
    // from the failed leave.
    ASSERT_TRUE(r.client.StepUntil([&] { return messages->lastMessageBox() != nullptr; })) << r.client.Screen();
    // Thirty frames are enough for a room that ignored the open question to close, so still being
    // active afterwards means that it waits.
    r.client.t.Step(30);
    EXPECT_TRUE(r.room->gameObject().activeSelf()) << "the room stays on screen while the leave is undecided";
    ASSERT_TRUE(r.client.Run({"press cancel"})) << r.client.output();
    EXPECT_TRUE(r.client.StepUntil([&] { return !r.room->gameObject().activeSelf(); })) << r.client.Screen();
    // Cancel gives up on the request but not on the exit, so the details and the players are
    // cleared as after a successful leave.
    EXPECT_FALSE(r.room->controller()->lobbyDetailsModel.has_value());
    EXPECT_TRUE(r.room->controller()->players.empty());
    // The one request is the leave that failed.
    EXPECT_EQ(r.client.RequestsTo("FriendlyGames/LeaveLobby"), 1u) << "cancel sends nothing more";
}


// The seats are 0 empty, 1 moderator 8 by position 2, 2 the owner and 3 player 5. Each is clicked
// in turn, and the dialog that opens depends on who sits there.
TEST(LobbyRoom, ThreadedTheOwnerModeratesFromASeatAndOthersGetProfileAndReport) {
    using Mafia::Presentation::Main::Dialogs::LobbyManagerOptionsDialogBox;
    using Mafia::Presentation::Main::Dialogs::UserInLobbyDialogBox;
    RoomClient r(Details(10, {Member(kMe, Owner), Member(5, Player), Member(8, Moderator, false, 2)}));
    r.client.server.AddRoute("POST", "/api/v1/FriendlyGames/KickFromLobby", {.body = Envelope("null", 51)});
    // The assertion inside returns from this lambda only; a failed tap is recorded and the test
    // goes on to its next wait.
    auto click = [&](std::size_t seat) {
        ASSERT_TRUE(TapTest::Tap(r.client.engine(), r.room->seats()[seat]->gameObject().FindChild("_button")));
    };
    // Searches the scene afresh on every call, so the result follows the dialog as it opens and
    // closes; null stands for no open dialog.
    auto dialog = [&]() -> LobbyManagerOptionsDialogBox* {
        auto all = r.client.engine().scene().FindObjectsOfType<LobbyManagerOptionsDialogBox>(false);
        return all.empty() ? nullptr : all.front();
    };
    // Also false while no dialog is open, so each use comes after a wait for the dialog.
    auto shown = [&](const char* name) {
        auto* d = dialog();
        auto* o = d ? d->gameObject().FindDescendant(name) : nullptr;
        return o && o->activeInHierarchy();
    };
    click(0);  // an empty moderator seat
    r.client.t.Step(3);
    EXPECT_EQ(dialog(), nullptr);

    click(1);  // the moderator
    ASSERT_TRUE(r.client.StepUntil([&] { return dialog() != nullptr; }));
    // Someone who is already a moderator is offered the way down and not the way up.
    EXPECT_FALSE(shown("_upgradeToModerator1Button"));
    EXPECT_TRUE(shown("_downgradeFromModeratorButton"));
    ASSERT_TRUE(r.client.Run({"press cancel"}, 30));
    // The old dialog must be gone before the next click, or the following wait would be satisfied
    // by it at once.
    ASSERT_TRUE(r.client.StepUntil([&] { return dialog() == nullptr; }));

    click(3);  // a player
    ASSERT_TRUE(r.client.StepUntil([&] { return dialog() != nullptr; }));
    // Both moderator places are offered for a player, even though member 8 already holds the
    // second.
    EXPECT_TRUE(shown("_upgradeToModerator1Button"));
    EXPECT_TRUE(shown("_upgradeToModerator2Button"));
    EXPECT_FALSE(shown("_downgradeFromModeratorButton"));
    EXPECT_TRUE(shown("_kickButton") && shown("_addToBanneListButton") && shown("_transferOwnershipButton"));
    // A kick answered "the member already left" counts as done: no box.
    ASSERT_TRUE(r.client.Run({"press _kickButton"}, 30));
    // The request's arrival is not yet its answer, so more frames are stepped afterwards to let
    // the client handle code 51 before the absence of a message box is checked.
    ASSERT_TRUE(r.client.StepUntil([&] { return r.client.RequestsTo("FriendlyGames/KickFromLobby") == 1; }));
    r.client.t.Step(20);
    EXPECT_EQ(dialog(), nullptr) << "the action hid its dialog";
    EXPECT_EQ(r.client.Resolve<Mafia::Services::Dialogs::IMessageBoxService>()->lastMessageBox(), nullptr);
    const auto requests = r.client.server.requests();
    const auto kick = std::find_if(requests.begin(), requests.end(),
                                   [](const auto& q) { return q.path == "/api/v1/FriendlyGames/KickFromLobby"; });
    ASSERT_NE(kick, requests.end());
    // The id in the body is the member's, 5, and not the index of the clicked seat, 3.
    EXPECT_NE(kick->body.find("\"userId\":5"), std::string::npos) << kick->body;

    // On the own seat even the owner gets the ordinary user dialog, and the manager's dialog stays
    // closed.
    click(2);  // oneself: the actions everybody gets
    ASSERT_TRUE(r.client.StepUntil([&] {
        return !r.client.engine().scene().FindObjectsOfType<UserInLobbyDialogBox>(false).empty();
    }));
    EXPECT_EQ(dialog(), nullptr);
}


// A kick that arrives while the profile covers the room is kept as a pending back, and closing the
// profile carries it out.
TEST(LobbyRoom, ThreadedAKickWhileTheProfileIsOpenLeavesOnlyOnceTheProfileCloses) {
    RoomClient r(Details(10, {Member(1, Owner), Member(kMe, Player)}));
    r.client.server.AddRoute("GET", "/api/v1/Users/GetStats",
                             {.body = Envelope(R"({"displayName":"عضو1","uniqueCode":"U-1","userId":1})")});
    auto* profile = r.page->gameObject().GetComponentInChildren<Mafia::Presentation::Main::LobbyPage::ProfilePagePanel>(true);
    ASSERT_NE(profile, nullptr);
    // The profile is opened through the controller without the seat's dialog. Seat 2 holds member
    // 1, the owner, so its data can be dereferenced.
    r.room->controller()->GetStats(*r.room->seats()[2]->data());
    ASSERT_TRUE(r.client.StepUntil([&] { return profile->opened(); })) << r.client.Screen();
    // The profile takes the room's place as the open panel, but this is not a leave: the details
    // stay and no request is sent.
    EXPECT_FALSE(r.room->opened());
    EXPECT_TRUE(r.room->controller()->lobbyDetailsModel.has_value()) << "the lobby is kept under the profile";
    EXPECT_EQ(r.client.RequestsTo("FriendlyGames/LeaveLobby"), 0u);

    // The raised flag is the only visible trace of the kick for now, so it is what the wait looks
    // for.
    ASSERT_TRUE(r.Push("KickedFromLobby", "[]", [&] { return r.room->controller()->isActiveBack; }));
    EXPECT_TRUE(profile->opened()) << "the profile stays until it is closed";
    // A single back is enough to go from the profile past the room to the lobby list.
    r.navigation->Back();
    ASSERT_TRUE(r.client.StepUntil([&] { return r.list->opened() && !r.room->gameObject().activeSelf(); }));
    // The pending back is used up when it is carried out, so it cannot act a second time.
    EXPECT_FALSE(r.room->controller()->isActiveBack);
    // The leave request that was held back with the kick goes out now, once.
    EXPECT_TRUE(r.client.StepUntil([&] { return r.client.RequestsTo("FriendlyGames/LeaveLobby") == 1; }));
}

// A member's profile from the room's seat: the user actions' profile fetches that member's
// statistics, which fill the profile panel's statistics view; its copy buttons copy the shown
// member's codes.
TEST(LobbyRoom, ThreadedASeatsProfileActionShowsTheMembersStatsInTheRoomsProfilePanel) {
    using Mafia::Presentation::Main::Dialogs::UserInLobbyDialogBox;
    RoomClient r(Details(10, {Member(1, Owner), Member(kMe, Player), Member(5, Player)}));
    // The numbers are picked so that each shown line can be traced: the detective's count is
    // spread over two kinds of game, and the played time ends just below a full hour.
    r.client.server.AddRoute(
        "GET", "/api/v1/Users/GetStats",
        {.body = Envelope(R"({"displayName":"عضو5","uniqueCode":"U-5","userId":5,"level":12,"rank":3,"playedTime":"05:59:00",)"
                          R"("group":{"id":9,"title":"شب‌روها","uniqueCode":"G-9","badge":"1,2"},)"
                          R"("customRankedGameStats":{"journalistCorrectInvestigating":2},)"
                          R"("interrogatorFriendlyGameStats":{"detectiveCorrectInvestigating":1},)"
                          R"("commandoRankedGameStats":{"detectiveCorrectInvestigating":4},)"
                          R"("leagueRecord":{"weeklyFirstRank":1}})")});
    auto* profile = r.page->gameObject().GetComponentInChildren<Mafia::Presentation::Main::LobbyPage::ProfilePagePanel>(true);
    ASSERT_NE(profile, nullptr);
    auto* seat = r.room->seats()[4];
    // Members 1 and 77 take seats 2 and 3, so member 5 is in seat 4; checked first, as the rest of
    // the test depends on it.
    ASSERT_TRUE(seat->data() && seat->data()->id == 5);
    ASSERT_TRUE(TapTest::Tap(r.client.engine(), seat->gameObject().FindChild("_button")));
    ASSERT_TRUE(r.client.StepUntil(
        [&] { return !r.client.engine().scene().FindObjectsOfType<UserInLobbyDialogBox>(false).empty(); }));
    ASSERT_TRUE(r.client.Run({"press _profileButton"}, 30)) << r.client.output();
    ASSERT_TRUE(r.client.StepUntil([&] { return profile->opened(); })) << r.client.Screen();
    // Opening the profile asks for the statistics once, with no second request from the panel.
    EXPECT_EQ(r.client.RequestsTo("Users/GetStats"), 1u);
    const auto screen = r.client.Screen();
    // The detective line adds up the kinds of game, 1 from the interrogator's and 4 from the
    // commando's, which gives 5. A played time of 05:59:00 is shown as 5, so the minutes are
    // dropped and not rounded up.
    for (const char* line : {"عضو5", "_uniqueCodeText: U-5", "_levelText: 12", "_rankText: 3", "_playedTimeText: 5",
                             "journalist: 2", "detective: 5", "weeklyFirstRank: 1", "شب‌روها"})
        EXPECT_NE(screen.find(line), std::string::npos) << line << "\n" << screen;
    // The answer has no values for these lines, so they are left off the screen and not shown as
    // zero.
    for (const char* hidden : {"commando:", "monthlyFirstRank", "_seasonlyTitle"})
        EXPECT_EQ(screen.find(hidden), std::string::npos) << hidden << "\n" << screen;

    // The button copies the group's unique code, G-9, and not its title; the notice awaited below
    // says that the group's code was copied.
    ASSERT_TRUE(r.client.Run({"press _copyGroupNameButton"}, 30));
    EXPECT_EQ(engine::ui::Clipboard::text(), "G-9");
    ASSERT_TRUE(r.client.StepUntil([&] { return r.client.Screen().find("کد گروه کپی شد") != std::string::npos; }));
}

// A member's report from the room names that member and offers the lobby's three reasons (the
// age only to a trusted account); the report reaches the server.
TEST(LobbyRoom, ThreadedAMembersReportOffersTheLobbysReasonsAndReachesTheServer) {
    using Mafia::Presentation::Main::Dialogs::UserInLobbyDialogBox;
    RoomClient r(Details(10, {Member(1, Owner), Member(kMe, Player), Member(5, Player)}));
    r.client.server.AddRoute("POST", "/api/v1/Supports/ReportUser", {.body = Envelope("null")});
    // Goes the player's way to a report: tap the member's seat, wait for the user dialog, press
    // report. Null means that one of these waits or presses failed, and each caller asserts on it.
    auto report = [&](std::int64_t member) -> Mafia::Presentation::Main::Dialogs::ReportDialogBox* {
        // The seat is found by member id, so callers need not know the seating.
        for (auto* seat : r.room->seats())
            if (seat->data() && seat->data()->id == member) {
                EXPECT_TRUE(TapTest::Tap(r.client.engine(), seat->gameObject().FindChild("_button")));
            }
        if (!r.client.StepUntil([&] {
                return !r.client.engine().scene().FindObjectsOfType<UserInLobbyDialogBox>(false).empty();
            }))
            return nullptr;
        if (!r.client.Run({"press _reportButton"}, 30)) return nullptr;
        return ReportTest::WaitForReport(r.client);
    };
    auto* dialog = report(5);
    ASSERT_NE(dialog, nullptr) << r.client.Screen();
    // The name, the id and the reasons are read from the dialog; the last argument says that the
    // age choice is not offered, as the account is not trusted yet.
    ReportTest::ExpectShows(ReportTest::Read(*dialog), "عضو5", 5, {1, 2, 4}, false);
    // One reason is sent, so the body must hold a list with just that number along with the
    // reported member's id.
    const auto body = ReportTest::Send(r.client, *dialog, {2});
    EXPECT_NE(body.find(R"("types":[2])"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("userId":5)"), std::string::npos) << body;
    // The first report must be closed before the second begins, so that the dialog read next is
    // the new one.
    ASSERT_TRUE(r.client.StepUntil([&] { return ReportTest::CurrentReport(r.client) == nullptr; }));

    // The flag is changed in the account data the client is using, so the next dialog picks it up
    // without a new sign-in.
    r.client.Resolve<Mafia::Services::Account::IAccountService>()->data()->isTrusted = true;
    // This time the owner is reported, which shows that the dialog takes its name and id from the
    // chosen member each time.
    dialog = report(1);
    ASSERT_NE(dialog, nullptr) << r.client.Screen();
    ReportTest::ExpectShows(ReportTest::Read(*dialog), "عضو1", 1, {1, 2, 4}, true);
}

// The room's level badge asks for this lobby's levels and shows them in the levels dialog: 10, 30
// and 60 hours (sent out of order) with 20 played fill the first bar and half the second.
TEST(LobbyRoom, ThreadedTheLevelBadgeShowsTheLobbysLevels) {
    using Mafia::Presentation::Main::Dialogs::LobbyLevelsDialogBox;
    RoomClient r(Details(10, {Member(1, Owner), Member(kMe, Player)}));
    r.client.server.AddRoute("GET", "/api/v1/FriendlyGames/GetLobbyLevels",
                             {.body = Envelope(R"({"playedHours":20,"levels":[{"level":3,"maxHours":60},)"
                                               R"({"level":1,"maxHours":10},{"level":2,"maxHours":30}]})")});
    auto* badge = r.room->gameObject().FindDescendant("_lobbyLevel");
    ASSERT_NE(badge, nullptr);
    // The badge itself is not what is tapped; the button lies on it or below it in the hierarchy.
    ASSERT_TRUE(TapTest::Tap(r.client.engine(), badge->GetComponentInChildren<engine::ui::Button>()));
    LobbyLevelsDialogBox* dialog = nullptr;
    // The wait also stores the dialog it finds, so the pointer is set once the wait succeeds.
    ASSERT_TRUE(r.client.StepUntil([&] {
        const auto all = r.client.engine().scene().FindObjectsOfType<LobbyLevelsDialogBox>(false);
        dialog = all.empty() ? nullptr : all.front();
        return dialog != nullptr;
    })) << r.client.RequestsTo("FriendlyGames/GetLobbyLevels") << r.client.Screen();
    r.client.t.Step(2);
    std::vector<float> fills;
    for (auto* bar : dialog->fillAmounts()) fills.push_back(bar->fillAmount());
    // Level 1 runs from 0 to 10 hours and is full. Level 2 runs from 10 to 30, so 20 played hours
    // fill (20 - 10) / 20 = 0.5 of it. Level 3 starts at 30 and is empty, and the two bars without
    // a level stay at 0. These values are exact as floats, so plain equality works.
    EXPECT_EQ(fills, (std::vector<float>{1.0f, 0.5f, 0.0f, 0.0f, 0.0f}));
    for (const auto& q : r.client.server.requests()) {
        // The lobby is named in the query of this GET request, so the id is checked there and not
        // in a body.
        if (q.path == "/api/v1/FriendlyGames/GetLobbyLevels") {
            EXPECT_EQ(q.queryValue("lobbyId"), std::string("L1"));
        }
    }
}

}  // namespace
