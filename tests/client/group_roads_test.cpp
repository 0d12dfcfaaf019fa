// The group panel, its chat, the group search, the group profile and the group dialogs on the
// composed client, against the fake game server's demo groups and the group hub over real
// sockets.

#include "client_support.hpp"
#include "support/Tap.hpp"

#include "engine/ui/EventSystem.hpp"

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Presentation/Components/Counter.hpp"
#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/Components/StepperValue.hpp"
#include "Scripts/Presentation/Main/Dialogs/BadgeDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/GroupDialogs.hpp"
#include "Scripts/Presentation/Main/GroupProfilePage/GroupProfile.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/GroupPage.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/GroupWidgets.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/GroupSearch.hpp"
#include "engine/ui/Image.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/Scroller/GroupChatScrollController.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/Scroller/GroupEventViews.hpp"
#include "Scripts/Presentation/Main/User/UserItemView.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Groups/IGroupService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputDriver.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "fakeserver/DemoGroupRoad.hpp"

#include <boost/json.hpp>

#include <memory>
#include <set>
#include <string>

namespace {

using namespace std::chrono_literals;
using Mafia::Core::Time::DateTime;
namespace Group = Mafia::Presentation::Main::HomePage::Group;
namespace Profile = Mafia::Presentation::Main::GroupProfilePage;
namespace Dialogs = Mafia::Presentation::Main::Dialogs;
using Mafia::Domain::Enums::GroupRole;

// The same id stands as the literal 5001 in the game data that Scenario builds and goes to the
// demo road as ownUserId. Change them together, or the client signs in as a user the road does not
// treat as the player.
constexpr std::int64_t kMe = 5001;
// Has to match the path in the "hubs" list of Scenario; the tests count, drop and invoke hub
// clients by this path.
constexpr const char* kGroupHub = "/signalr/group";
constexpr const char* kPanel = "=== HomePage / panel GroupPage ===";

// The model is spliced in as it stands, so it must already be valid JSON: an object, an array, or
// a string with its own quotes.
std::string Envelope(const std::string& model) { return R"({"code":0,"message":null,"model":)" + model + "}"; }

// Builds the fixed part of the server's answers as one JSON text. hasGroup decides whether the
// account carries a "group" key: with true it holds id 90210, with false the key is left out
// altogether rather than sent as null.
std::string Scenario(bool hasGroup) {
    // The server time is read when the scenario is built, so it agrees with the clock that also
    // stamps the tokens in Arrive.
    const std::string startup = R"({"minVersion":"1.0.0","targetVersion":"1.0.0","tokenVersion":null,)"
                                R"("tokenPlatform":null,"serverTime":")" +
                                DateTime::Now().ToIsoString() + R"("})";
    const std::string shop = R"({"dailyRewards":[],"dailyRewardClaimableDay":0,"dailyRewardLastClaimedDay":0})";
    // The account holds 100 gems and creatingGroupGem is 50, so the balance covers the creations
    // that the dialog tests go through with.
    const std::string gameData = R"({"accountDetails":{"userId":5001,"displayName":"شیرِ شب","gems":100,"level":17,)"
                                 R"("isProfileCompleted":true)" +
                                 std::string(hasGroup ? R"(,"group":{"id":90210})" : "") +
                                 R"(},"settings":{"creatingGroupGem":50,"groupMaxMember":120,"buyingGroupMemberCapacityGem":20}})";
    // Three start-up calls have fixed replies and the group hub's path is declared. A path that
    // has no route or handler falls to the default and gets a 404.
    return R"({"routes":[{"method":"GET","path":"/api/v1/Startup/GetStartupData","body":)" + Envelope(startup) +
           R"(},{"method":"GET","path":"/api/v1/Shops/GetAll","body":)" + Envelope(shop) +
           R"(},{"method":"GET","path":"/api/v1/Startup/GetGameData","body":)" + Envelope(gameData) +
           R"(}],"hubs":["/signalr/group"],"default":{"status":404}})";
}

// Fixture for the tests that need a running client. Both members are null until Arrive has run, so
// a test calls it first, with true for a player who leads the demo group and false for one without
// a group.
class GroupRoads : public ::testing::Test {
protected:
    // Brings the client from its start to the open group panel. The same hasGroup goes to the
    // scenario and to the road, so that the account data and the group replies tell one story; if
    // they disagreed, the panel would show a face that does not fit the server's data.
    void Arrive(bool hasGroup) {
        client = std::make_unique<ClientTest::Client>(ClientTest::ClientConfig{
            .scenarioJson = Scenario(hasGroup), .seed = [](engine::DiContainer& c) {
                // Stored tokens stand in for a sign-in: the code below waits straight for the home
                // page and never touches the login page.
                c.Resolve<Mafia::Services::UserToken::IUserTokenService>()->Set("access", "refresh", DateTime::Now(), 864000);
            }});
        // The road works on the client's own server, so the client has to exist before this line.
        road = std::make_unique<fakeserver::DemoGroupRoad>(
            client->server, fakeserver::DemoGroupRoadOptions{.ownUserId = kMe, .inGroup = hasGroup});
        road->Start();
        ASSERT_TRUE(client->WaitForScreen("=== HomePage / panel MainMenuPage ===")) << client->output();
        // A popup over the home page would stand between the test and the group button, so the
        // popups have to be gone before the press.
        ASSERT_TRUE(client->StepUntil([&] { return client->Screen().find("--- popup") == std::string::npos; }));
        ASSERT_TRUE(client->Run({"press _group"}));
        ASSERT_TRUE(client->WaitForScreen(kPanel));
    }
    // Runs after a test that failed as well, even one that stopped before the road was made, hence
    // the null check. The road is stopped here, while the client and its server still exist.
    void TearDown() override {
        if (road) road->Stop();
    }
    // Looks the object up in the scene by type and hands out a reference to it. The object has to
    // be there at the time of the call, so tests first wait for the page or dialog that holds it.
    // The reference is good only as long as that object lives: a dialog that is closed and opened
    // again must be looked up anew.
    template <class T>
    T& Find() {
        auto* found = client->t.scene().FindObjectOfType<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Steps the client until its screen text holds no popup, and gives false if that does not
    // happen in time. Used between two dialogs, so that a check for the next one is not met by the
    // one still closing.
    bool Settled() {
        return client->StepUntil([&] { return client->Screen().find("--- popup") == std::string::npos; });
    }
    // Goes through the recorded requests from first to last and overwrites the result at each
    // match, which leaves the newest body. The path is given without its "/api/v1/" prefix, as in
    // "Groups/Join". With no such request the result is an empty string, which a JSON parse would
    // reject, so tests wait for the request count first.
    std::string LastBody(const std::string& path) {
        std::string body;
        for (const auto& r : client->server.requests())
            if (r.path == "/api/v1/" + path) body = r.body;
        return body;
    }

    // Declared before the road and therefore destroyed after it: the road was built on this
    // client's server.
    std::unique_ptr<ClientTest::Client> client;
    std::unique_ptr<fakeserver::DemoGroupRoad> road;
};

namespace Events = Mafia::Services::Groups::Models::Events;
using Mafia::Services::Groups::Models::GroupEventServiceOutput;
using Mafia::Domain::Enums::GroupEventType;

// Makes an event as the list would hold it, without a server. The payload class depends on the
// type: a join request carries RequestJoiningGroupEvent with a GroupUser, and any other type gets
// MessageGroupEvent with a MessageGroupUser. Use it for message, notification and join request;
// another type would get a payload meant for messages.
GroupEventServiceOutput TextEvent(std::int64_t id, GroupEventType type, std::int64_t author, const std::string& text) {
    GroupEventServiceOutput event;
    event.id = id;
    event.type = type;
    if (type == GroupEventType::RequestJoining) {
        auto data = std::make_shared<Events::RequestJoiningGroupEvent>();
        data->message = text;
        data->user = std::make_shared<Events::GroupUser>();
        data->user->id = author;
        event.data = data;
        return event;
    }
    auto data = std::make_shared<Events::MessageGroupEvent>();
    auto user = std::make_shared<Events::MessageGroupUser>();
    user->id = author;
    data->set_user(user);
    data->message = text;
    event.data = data;
    return event;
}

// Which view draws each type of the history.
bool DrawnBy(GroupEventType type, Group::Scroller::GroupEventView& view) {
    using namespace Group::Scroller;
    // Messages and notifications share one view, and types without a case of their own are
    // expected in the named view. dynamic_cast also accepts a class derived from the expected one,
    // so the check is on the family of the view, not its exact class.
    switch (type) {
        case GroupEventType::RequestJoining: return dynamic_cast<RequestJoinGroupEventView*>(&view) != nullptr;
        case GroupEventType::JoiningResult: return dynamic_cast<JoinResultGroupEventView*>(&view) != nullptr;
        case GroupEventType::ChangedRole: return dynamic_cast<ChangeRoleGroupEventView*>(&view) != nullptr;
        case GroupEventType::Kicked: return dynamic_cast<KickGroupEventView*>(&view) != nullptr;
        case GroupEventType::Message:
        case GroupEventType::Notification: return dynamic_cast<TextMessageGroupEventView*>(&view) != nullptr;
        default: return dynamic_cast<NamedGroupEventView*>(&view) != nullptr;
    }
}

// Walks through the demo history by index and checks the view of each event. The scroller has
// cells just for what is in view, so the test jumps to an index before it looks for that index
// among the active cells.
TEST_F(GroupRoads, TheChatDrawsEveryKindOfEventWithItsView) {
    Arrive(true);
    auto& list = Find<Group::Scroller::GroupChatScrollController>();
    // The data pointer is null until the history has arrived, so it is tested before it is
    // followed.
    ASSERT_TRUE(client->StepUntil([&] { return list.data() && !list.data()->empty(); }));
    // The newest events are in view on arrival.
    EXPECT_EQ(list.scroller()->endDataIndex(), static_cast<int>(list.data()->size()) - 1);
    std::set<int> kinds;
    for (int i = 0; i < static_cast<int>(list.data()->size()); ++i) {
        list.scroller()->JumpToDataIndex(i);
        const auto& event = (*list.data())[static_cast<std::size_t>(i)];
        Group::Scroller::GroupEventView* shown = nullptr;
        // Several cells are active at once and their order says nothing about the data, so the
        // cell is picked by its dataIndex. A cell that is no event view leaves null here and stops
        // the test at the check below.
        for (auto* cell : list.scroller()->activeCells())
            if (cell->dataIndex() == i) shown = dynamic_cast<Group::Scroller::GroupEventView*>(cell);
        ASSERT_NE(shown, nullptr) << "event " << event.id;
        EXPECT_TRUE(DrawnBy(event.type, *shown)) << "event " << event.id << " of type " << static_cast<int>(event.type);
        // Messages name their author in the user card, every other event in its caption.
        if (event.type != GroupEventType::Message && event.type != GroupEventType::Notification) {
            EXPECT_FALSE(shown->captionText->text().empty()) << "event " << event.id;
        }
        // A set, so that repeated types count once: the demo history may hold many messages and
        // still has to come to nine different types.
        kinds.insert(static_cast<int>(event.type));
    }
    EXPECT_EQ(kinds.size(), 9U) << "the demo history holds every kind";
    // The player leads the group: join requests offer the answer, notifications can be sent.
    EXPECT_TRUE(client->Screen().find("sendNotificationButton") != std::string::npos);
}

// Measures texts of known line counts and compares the results with heights worked out by hand,
// then checks that the cells laid out agree with the measured heights.
TEST_F(GroupRoads, MessageHeightsFollowTheirTextsWithTheTemplatesMinimum) {
    Arrive(true);
    auto& list = Find<Group::Scroller::GroupChatScrollController>();
    ASSERT_TRUE(client->StepUntil([&] { return list.data() && !list.data()->empty(); }));
    // A message line is 40.8 high (font 34) inside 120 of insets; a join request's line 38.4
    // inside 170; the least heights are 151.5 and 188.
    struct Case {
        // A height of 0 marks a text whose number of lines is not fixed here; it is checked
        // against a lower bound in place of an exact value.
        GroupEventType type;
        std::string text;
        float height;
    };
    // Worked out: one message line is 120 + 40.8 = 160.8, three lines are 120 + 122.4 = 242.4,
    // four are 120 + 163.2 = 283.2, and a join request of one line is 170 + 38.4 = 208.4. An empty
    // message would come to 120 and is raised to the least height of 151.5; an empty request would
    // come to 170 and is raised to 188.
    const std::vector<Case> cases = {
        {GroupEventType::Message, "", 151.5F},
        {GroupEventType::Message, "سلام", 160.8F},
        {GroupEventType::Message, "👋🎉", 151.5F},  // only emoji: nothing left to draw
        {GroupEventType::Message, "ok 👋\nسلام\nhello world", 242.4F},
        {GroupEventType::Notification, "جلسه\nmeeting at 8\nفردا\n!", 283.2F},
        {GroupEventType::Message, std::string(200, 'a'), 0},  // wraps: taller than one line
        {GroupEventType::RequestJoining, "", 188.0F},
        {GroupEventType::RequestJoining, "لطفا قبولم کنید please", 208.4F},
    };
    std::vector<GroupEventServiceOutput> events;
    // Ids run from 1000, so they are distinct. Odd cases are written by the player and even ones
    // by member 9002, so both the own and the other side of the chat are measured.
    for (std::size_t i = 0; i < cases.size(); ++i)
        events.push_back(TextEvent(static_cast<std::int64_t>(1000 + i), cases[i].type, i % 2 ? kMe : 9002, cases[i].text));
    // Replaces the demo history, so from here on index i in the list is case i; the offset check
    // further down relies on that.
    list.Reload(&events, false);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The bound for the wrapped text is 160.8 + 40 = 200.8. One line gives 160.8 and fails it,
        // while two lines give 120 + 81.6 = 201.6 and pass, so the bound means "at least two
        // lines". The known heights get a tolerance of 0.01 for float rounding.
        const float height = list.viewHeight().Get(events[i]);
        if (cases[i].height > 0) EXPECT_NEAR(height, cases[i].height, 0.01) << "case " << i;
        else EXPECT_GT(height, 160.8F + 40) << "case " << i;
    }
    // The cells laid out take those heights.
    EXPECT_NEAR(list.scroller()->GetCellOffset(2) - list.scroller()->GetCellOffset(1), 160.8F + list.scroller()->spacing(), 0.01);
    // A reload without data forgets what was measured.
    list.Reload(nullptr, false);
    // Both the measured heights and the cells have to be gone: a height kept from the old data
    // could otherwise be given to an event of the next list.
    EXPECT_EQ(list.viewHeight().dynamicCount(), 0U);
    EXPECT_EQ(list.scroller()->NumberOfCells(), 0);
}

// Follows one list through the player's own messages and those of others. The counts are kept
// relative to the size on arrival, so the demo history can grow or shrink without touching this
// test.
TEST_F(GroupRoads, ASentMessageIsListedOnceAndLiveEventsArriveWhileThePanelIsOpen) {
    Arrive(true);
    auto& list = Find<Group::Scroller::GroupChatScrollController>();
    ASSERT_TRUE(client->StepUntil([&] { return list.data() && !list.data()->empty(); }));
    const std::size_t before = list.data()->size();
    // A blank text is not sent.
    ASSERT_TRUE(client->Run({"type input    ", "press sendButton"}));
    // The field holds nothing but spaces at this point. The count has to be 0 here, because the
    // next step waits for it to reach exactly 1.
    EXPECT_EQ(client->RequestsTo("Groups/SendMessage"), 0U);
    ASSERT_TRUE(client->Run({"type input سلام everyone", "press sendButton"}));
    ASSERT_TRUE(client->StepUntil([&] { return client->RequestsTo("Groups/SendMessage") == 1; })) << client->output();
    EXPECT_NE(LastBody("Groups/SendMessage").find("everyone"), std::string::npos);
    // The reply and the hub's echo carry the same id: one entry.
    ASSERT_TRUE(client->StepUntil([&] { return list.data()->size() == before + 1; }));
    // The reply and the echo come by different connections and in no fixed order. The wait above
    // ends with the first of them, so these frames give the second time to arrive before the size
    // is compared again.
    client->t.Step(30);
    ASSERT_EQ(list.data()->size(), before + 1);
    // Enter in the field sends what is written, as the send button does.
    ASSERT_TRUE(client->Run({"type input با اینتر", "press input"}));
    // The press before has put the focus on the field; the submit queued here goes to what is
    // focused, as the Enter key does.
    engine::ui::EventSystem::Ensure(*client->t.engine).QueueSubmit();
    ASSERT_TRUE(client->StepUntil([&] { return client->RequestsTo("Groups/SendMessage") == 2; })) << client->output();
    EXPECT_NE(LastBody("Groups/SendMessage").find("با اینتر"), std::string::npos);
    ASSERT_TRUE(client->StepUntil([&] { return list.data()->size() == before + 2; }));
    client->t.Step(30);
    // New events are added at the end, so the message just sent is the last one. Its author has to
    // be the player, since the views tell own bubbles from others by that id.
    const auto* sent = dynamic_cast<const Events::MessageGroupEvent*>(list.data()->back().data.get());
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->user->id, kMe);
    // A member writes: listed live; the chat tab is shown, so nothing is counted.
    auto& counter = *Find<Group::InGroup>().messageCounter;
    ASSERT_TRUE(road->PushMessage(9002, "کی میاد؟ who is coming?"));
    // Pushes travel over a real socket, so their effect is waited for and not checked right after
    // the push.
    ASSERT_TRUE(client->StepUntil([&] { return list.data()->size() == before + 3; }));
    EXPECT_TRUE(client->WaitForScreen("who is coming?"));
    EXPECT_EQ(counter.intValue(), 0);
    // On another tab the events are counted, and the chat tab resets the count.
    ASSERT_TRUE(client->Run({"press groupsTabButtonTabButton"}));
    ASSERT_TRUE(road->PushEvent(2));
    ASSERT_TRUE(road->PushMessage(9003, "second"));
    // One event and one message were pushed while another tab was open, so the count is 2. The
    // message pushed earlier, with the chat in view, is not part of it.
    ASSERT_TRUE(client->StepUntil([&] { return counter.intValue() == 2; }));
    ASSERT_TRUE(client->Run({"press chatTabButtonTabButton"}));
    EXPECT_EQ(counter.intValue(), 0);
}

// The group hub dropped under an open chat comes back on its own: the history is fetched again
// with what was written meanwhile, every event is listed once, and the chat receives again.
TEST_F(GroupRoads, ALostGroupHubIsConnectedAgainAndTheChatMissesNothingAndDoublesNothing) {
    // The test waits for the history and for the hub before it takes its starting size: a drop
    // before the client is connected would lose nothing, and a late first event would spoil the
    // count.
    Arrive(true);
    auto& list = Find<Group::Scroller::GroupChatScrollController>();
    ASSERT_TRUE(client->StepUntil([&] { return list.data() && !list.data()->empty(); }));
    ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kGroupHub) == 1; }));
    ASSERT_TRUE(Settled());
    const std::size_t before = list.data()->size();

    // While the client is away a member writes: the server's history has it.
    boost::json::value group = boost::json::parse(fakeserver::DemoGroupData({.ownUserId = kMe}));
    // A reference into the parsed group, not a copy: the event pushed through it below is part of
    // what gets serialized for the new reply.
    auto& events = group.as_object()["events"].as_array();
    // A copy of the newest event serves as the pattern, so fields that this test does not care
    // about keep valid values. Just the id, the type and the payload are replaced.
    boost::json::object missed = events.back().as_object();
    missed["id"] = 999999;
    missed["eventType"] = 4;
    // The payload is a string that itself holds JSON, not a nested object, so it ends up encoded
    // twice in the reply. Assigning an object here would change the format the client reads.
    missed["event"] = R"({"userDisplayName":"مهمان","userId":9002,"message":"while you were away","userLevel":3,"userRole":2})";
    events.push_back(missed);
    // The new reply has to be in place before the drop. If it came later, the client could
    // reconnect and fetch the old history, and the missed message would not show.
    client->server.AddRoute("GET", "/api/v1/Groups/GetGroupData", {.body = Envelope(boost::json::serialize(group))});
    // Read before the drop, so that a later, larger number proves a fetch made because of the
    // reconnection.
    const auto fetches = client->RequestsTo("Groups/GetGroupData");

    ASSERT_TRUE(client->server.HubDrop(kGroupHub));
    // The old connection has to be seen gone first. Without this step the wait for one client
    // below could be met by the connection that is just about to close.
    ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kGroupHub) == 0; }));
    // Both parts are needed: the hub being back says that live events can arrive, and the extra
    // fetch says that the gap is being filled. The longer limit leaves room for the client's pause
    // before it tries again.
    ASSERT_TRUE(client->StepUntil([&] {
        return client->server.HubClientCount(kGroupHub) == 1 && client->RequestsTo("Groups/GetGroupData") > fetches;
    }, 15s)) << client->output();
    ASSERT_TRUE(client->StepUntil([&] { return list.data() && list.data()->size() == before + 1; }));
    EXPECT_TRUE(client->WaitForScreen("while you were away"));
    // insert gives false in its second value when the id is already in the set, so an event listed
    // twice is named in the failure text.
    std::set<std::int64_t> ids;
    for (const auto& event : *list.data()) EXPECT_TRUE(ids.insert(event.id).second) << "event " << event.id << " twice";

    // Live again; a push of an event already listed adds nothing.
    ASSERT_TRUE(road->PushMessage(9003, "back again"));
    ASSERT_TRUE(client->StepUntil([&] { return list.data()->size() == before + 2; }));
    // Sends the missed message again as a live event, wrapped in an array because hub arguments
    // travel as a list. Its id, 999999, is already in the list from the fetched history.
    ASSERT_TRUE(client->server.HubInvoke(kGroupHub, "MessageReceived", "[" + boost::json::serialize(missed) + "]"));
    // A marker sent after the repeated event on the same hub. Once the marker is listed the
    // repeated event has had its turn, so a size of before + 3 (missed, "back again", "and once
    // more") shows that it added nothing; had it been listed, the size would be before + 4.
    ASSERT_TRUE(road->PushMessage(9003, "and once more"));
    ASSERT_TRUE(client->StepUntil([&] { return list.data()->size() == before + 3; }));
    client->t.Step(10);
    EXPECT_EQ(list.data()->size(), before + 3);
    // The text is the one that the next test waits for as the restart box; a single loss must not
    // bring it up.
    EXPECT_EQ(client->Screen().find("ارتباط شما با سرور قطع شده است"), std::string::npos);
}

// A group hub that keeps going as soon as it is back is not tried for ever: after the losses in
// a row the player sees the restart box.
TEST_F(GroupRoads, AGroupHubLostOverAndOverEndsInTheRestartBox) {
    Arrive(true);
    ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kGroupHub) == 1; }));
    // Four losses in a row. The client has to be back at the start of each round, so it is shown
    // to reconnect after the first, second and third loss; the fourth is the one that ends in the
    // box.
    for (int loss = 0; loss < 4; ++loss) {
        SCOPED_TRACE(loss);
        // Waits for the reconnection from the round before, with a generous limit because the
        // client may pause before it tries again. Dropping before it is back would not count as a
        // further loss.
        ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kGroupHub) == 1; }, 20s)) << client->output();
        ASSERT_TRUE(client->server.HubDrop(kGroupHub));
        ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kGroupHub) == 0; }));
    }
    EXPECT_TRUE(client->WaitForScreen("ارتباط شما با سرور قطع شده است", 10s)) << client->Screen();
    // The log line ties the box to the group hub; the text on the screen alone does not say which
    // connection was lost.
    EXPECT_TRUE(client->engine().log().Contains("The group hub was lost again; the restart box is shown"));
}

// Sends three searches: with the filter collapsed, with it expanded, and one that finds nothing.
// The bodies of the first two are compared with what the controls held.
TEST_F(GroupRoads, SearchSendsTheFilterOnlyWhenItIsExpanded) {
    Arrive(false);
    ASSERT_TRUE(client->StepUntil([&] { return client->RequestsTo("Groups/GetRandomGroups") == 1; }));
    auto& search = *Find<Group::OutOfGroup>().serarchGroup;
    // The first list comes from the random groups, before a search is made, and the demo has six
    // of them.
    ASSERT_TRUE(client->StepUntil([&] { return search.scrollController->data() && search.scrollController->data()->size() == 6; }));
    EXPECT_FALSE(search.zeroResultFoundObject->activeSelf());
    ASSERT_TRUE(client->Run({"type titleField شب", "press searchButton"}));
    ASSERT_TRUE(client->StepUntil([&] { return client->RequestsTo("Groups/Search") == 1; }));
    auto body = boost::json::parse(LastBody("Groups/Search")).as_object();
    EXPECT_EQ(body.at("title").as_string(), "شب");
    EXPECT_EQ(body.at("canJoin").as_bool(), false);
    // A filter that is not in use may be left out or sent as null; both mean the same here, so the
    // check takes either.
    for (const char* key : {"minLevel", "maxLevel", "minMemberCount", "maxMemberCount", "province"})
        EXPECT_TRUE(!body.contains(key) || body.at(key).is_null()) << key;
    ASSERT_TRUE(client->Run({"press extendedButton"}));
    auto& filter = *search.advanceSearch;
    // The values are set on the steppers directly. The order matters for the member range: its
    // upper end is 10 first, then the lower end is set to 20, which is above it and pulls the
    // upper end up to 20. That is why the body is expected to hold 20 for both ends.
    filter.firstValueLevelStepper->set_intValue(5);
    filter.secondValueLevelStepper->set_intValue(40);
    filter.secondValueMemberStepper->set_intValue(10);
    filter.firstValueMemberStepper->set_intValue(20);  // the range's other end follows
    ASSERT_TRUE(client->Run({"choose province 13", "press searchButton"}));
    ASSERT_TRUE(client->StepUntil([&] { return client->RequestsTo("Groups/Search") == 2; }));
    // The count has reached 2, so the newest recorded body is that of the expanded search and not
    // of the first one.
    body = boost::json::parse(LastBody("Groups/Search")).as_object();
    EXPECT_EQ(body.at("minLevel").as_int64(), 5);
    EXPECT_EQ(body.at("maxLevel").as_int64(), 40);
    EXPECT_EQ(body.at("minMemberCount").as_int64(), 20);
    EXPECT_EQ(body.at("maxMemberCount").as_int64(), 20);
    EXPECT_EQ(body.at("province").as_int64(), 13);
    // Nothing found: the empty mark shows.
    ASSERT_TRUE(client->Run({"type titleField zzz", "press searchButton"}));
    ASSERT_TRUE(client->StepUntil([&] { return search.zeroResultFoundObject->activeSelf(); }));
}

// The filter's frame grows to its expanded height and the advanced controls show once it is
// there; collapsing hides them at once and drops them when the frame is back. A tap in the
// middle of a change turns it round from where the frame is.
TEST_F(GroupRoads, TheFilterGrowsAndShrinksItsFrameAroundTheAdvancedControls) {
    // Steps the animation frame by frame and reads the frame's height and the controls' alpha in
    // between. Six steps are 0.1 s, so the 18 steps used for a full change are 0.3 s.
    Arrive(false);
    auto& filter = *Find<Group::OutOfGroup>().serarchGroup->advanceSearch;
    // Both helpers read the live objects at each call, so the same expression can be compared
    // before, during and after a change.
    auto height = [&] { return filter.header->sizeDelta().y; };
    auto alpha = [&] { return filter.advancedObjects->GetComponent<engine::ui::CanvasGroup>()->alpha(); };
    EXPECT_FLOAT_EQ(height(), filter.defaultYSizeDelta);
    EXPECT_FALSE(filter.advancedObjects->activeSelf());
    ASSERT_TRUE(client->Run({"press extendedButton"}));
    EXPECT_TRUE(filter.advancedObjects->activeSelf());
    EXPECT_TRUE(filter.upExtendedButtonIcon->activeSelf());
    EXPECT_FALSE(filter.downExtendedButtonIcon->activeSelf());
    client->t.Step(6);  // 0.1 s: on its way, eased out (more than linear), not yet shown
    // The frame has to have covered more than 40 percent of its way by now. The check leaves room
    // above that and does not fix the easing curve to the digit.
    EXPECT_GT(height(), filter.defaultYSizeDelta + 0.4F * (filter.maxYSizeDelta - filter.defaultYSizeDelta));
    EXPECT_LT(height(), filter.maxYSizeDelta);
    EXPECT_FLOAT_EQ(alpha(), 0);
    // Together with the six steps before, 18 steps have passed, enough for the frame to arrive and
    // for the controls to show.
    client->t.Step(12);
    EXPECT_FLOAT_EQ(height(), filter.maxYSizeDelta);
    EXPECT_FLOAT_EQ(alpha(), 1);
    // Collapsing: hidden at once, dropped when the frame is back; turned round half-way.
    ASSERT_TRUE(client->Run({"press extendedButton"}));
    EXPECT_FLOAT_EQ(alpha(), 0);
    // The controls are already invisible but still active: they are switched off just when the
    // frame is back at its small height, which line by line is what the rest of the test tells
    // apart.
    EXPECT_TRUE(filter.advancedObjects->activeSelf());
    client->t.Step(6);
    const float halfWay = height();
    EXPECT_LT(halfWay, filter.maxYSizeDelta);
    // Called directly in the middle of the shrinking. Extended turns the present direction round,
    // so here it expands again, and the call after the next checks collapses. The test needs no
    // extra frames from a typed command at this point.
    filter.Extended();
    client->t.Step(18);
    EXPECT_FLOAT_EQ(height(), filter.maxYSizeDelta);
    EXPECT_FLOAT_EQ(alpha(), 1);
    EXPECT_TRUE(filter.advancedObjects->activeSelf());
    filter.Extended();
    client->t.Step(18);
    // The last collapse is left to run to its end: the height is back at its starting value, the
    // controls are inactive and the down arrow is shown, just as on arrival.
    EXPECT_FLOAT_EQ(height(), filter.defaultYSizeDelta);
    EXPECT_FALSE(filter.advancedObjects->activeSelf());
    EXPECT_TRUE(filter.downExtendedButtonIcon->activeSelf());
}

// Takes two refusals one after the other: a group that is full, and a player who has been taken
// into another group meanwhile. The first leaves the profile open, the second leads to the
// in-group face.
TEST_F(GroupRoads, JoiningAcceptedRefusedOrInAnotherGroup) {
    Arrive(false);
    auto& search = *Find<Group::OutOfGroup>().serarchGroup;
    ASSERT_TRUE(client->StepUntil([&] { return search.scrollController->data() && !search.scrollController->data()->empty(); }));
    // Opens a group by its id alone, so its row need not be in view. The result is returned for
    // the caller to assert on, because a failure recorded inside a lambda does not stop the test
    // around it.
    auto open = [&](std::int64_t id) {
        search.GetGroupDetails({.id = id});
        const bool opened = client->WaitForScreen("=== GroupProfile ===");
        if (!opened) ADD_FAILURE() << client->Screen();
        return opened;
    };
    // Full: the box, then the group is fetched again so its rules show as they are.
    ASSERT_TRUE(open(fakeserver::DemoGroupRoad::kFullGroup));
    // Taken after the profile is open, so the fetch that opened it is not counted; the wait below
    // then stands for the one extra fetch after the refusal.
    const auto fetched = client->RequestsTo("Groups/GetDetails");
    ASSERT_TRUE(client->Run({"press joinButton"}));
    ASSERT_TRUE(client->WaitForScreen("ظرفیت این گروه پر شده"));
    ASSERT_TRUE(client->Run({"press button1"}));
    ASSERT_TRUE(client->StepUntil([&] { return client->RequestsTo("Groups/GetDetails") == fetched + 1; }));
    EXPECT_NE(client->Screen().find("=== GroupProfile ==="), std::string::npos);
    // Already in another group: the in-group face.
    ASSERT_TRUE(Settled());
    // Leaves the full group's profile, so that the wait in the next open is met by the new profile
    // and not by the old one.
    client->Resolve<Mafia::Services::Navigation::INavigationService>()->Back();
    ASSERT_TRUE(client->WaitForScreen(kPanel)) << client->Screen();
    ASSERT_TRUE(open(fakeserver::DemoGroupRoad::kOtherGroupTaken));
    ASSERT_TRUE(client->Run({"press joinButton"}));
    ASSERT_TRUE(client->WaitForScreen("درخواست قبلیت برای عضویت به گروه پذیرفته شد")) << client->Screen();
    ASSERT_TRUE(client->Run({"press button1"}));
    ASSERT_TRUE(client->WaitForScreen(kPanel));
    EXPECT_TRUE(Find<Group::InGroup>().gameObject().activeSelf());
}

TEST_F(GroupRoads, JoiningAnOpenGroupShowsItsChat) {
    Arrive(false);
    auto& search = *Find<Group::OutOfGroup>().serarchGroup;
    ASSERT_TRUE(client->StepUntil([&] { return search.scrollController->data() && !search.scrollController->data()->empty(); }));
    // Group 7000 can be joined at once: its profile must offer the join button and not the one for
    // a request.
    search.GetGroupDetails({.id = 7000});
    ASSERT_TRUE(client->WaitForScreen("=== GroupProfile ==="));
    EXPECT_EQ(client->Screen().find("requestJoinButton"), std::string::npos);
    ASSERT_TRUE(client->Run({"press joinButton"}));
    ASSERT_TRUE(client->WaitForScreen(kPanel));
    EXPECT_NE(LastBody("Groups/Join").find("7000"), std::string::npos);
    // Membership has to open the hub connection too; without it the chat would show but receive no
    // live events.
    ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kGroupHub) == 1; }));
    EXPECT_TRUE(client->WaitForScreen("onlineText"));
}

// Tries the title limit from both sides: 51 characters are stopped in the client with a message,
// and 50 go through.
TEST_F(GroupRoads, CreatingSendsTheChoicesAndATooLongTitleNeverLeaves) {
    Arrive(false);
    ASSERT_TRUE(client->Run({"press createGroup"}));
    ASSERT_TRUE(client->WaitForScreen("createButton"));
    auto& dialog = Find<Dialogs::CreateGroupDialogBox>();
    dialog.titleField->set_text(std::string(51, 'x'));
    ASSERT_TRUE(client->Run({"press createButton"}));
    ASSERT_TRUE(client->WaitForScreen("نام گروه نباید بیشتر از 50 حرف باشد")) << client->Screen();
    // The refusal has to come before a request is made. The message is already on the screen here,
    // so a request sent along with it would show in the count.
    EXPECT_EQ(client->RequestsTo("Groups/Create"), 0U);
    ASSERT_TRUE(client->Run({"press button1"}));
    dialog.titleField->set_text(std::string(50, 'y'));  // exactly the longest title
    ASSERT_TRUE(client->Run({"choose joiningState 1", "press createButton"}));
    ASSERT_TRUE(client->WaitForScreen(kPanel));
    ASSERT_TRUE(client->StepUntil([&] { return client->RequestsTo("Groups/Create") == 1; }));
    const auto body = boost::json::parse(LastBody("Groups/Create")).as_object();
    EXPECT_EQ(body.at("title").as_string(), std::string(50, 'y'));
    EXPECT_EQ(body.at("joiningStatus").as_int64(), 1);
    // The province was not touched in the dialog, so the list still stands on index 0; the body
    // may leave the key out or hold null, but not a 0.
    EXPECT_TRUE(!body.contains("province") || body.at("province").is_null()) << "index 0 is no province when creating";
    // The in-group view shows once the reply is taken, which may be some frames after the request.
    auto* inGroup = client->t.scene().FindObjectOfType<Group::InGroup>(true);
    ASSERT_NE(inGroup, nullptr);
    ASSERT_TRUE(client->StepUntil([&] { return inGroup->gameObject().activeSelf(); }));
}

// The badge chooser opens on the badge the dialog shows, with one selector per catalogue entry
// (made anew at each opening), and what is set there is shown and sent with the new group.
TEST_F(GroupRoads, TheBadgeChooserStartsOnTheShownBadgeAndItsChoiceIsSent) {
    // Goes through the chooser twice and then creates the group, comparing the badge in the
    // dialog, in the chooser and in the request.
    Arrive(false);
    ASSERT_TRUE(client->Run({"press createGroup"}));
    ASSERT_TRUE(client->WaitForScreen("createButton"));
    auto& dialog = Find<Dialogs::CreateGroupDialogBox>();
    // A copy, so it still holds the first badge after the dialog has taken on the new one.
    const auto shown = dialog.badgeItemView->badgeModel();
    // Pressed by its full path in the scene, which names this one button even if others carry the
    // same name.
    ASSERT_TRUE(client->Run({"press " + dialog.badgeItemView->button->gameObject().path()}));
    ASSERT_TRUE(client->WaitForScreen("setButton")) << client->output();
    // A pointer and not a reference, because it is set to a new chooser after the second opening.
    auto* chooser = &Find<Dialogs::BadgeDialogbox>();
    ASSERT_EQ(chooser->icons().size(), 12U);
    ASSERT_EQ(chooser->backgrounds().size(), 8U);
    EXPECT_EQ(chooser->GetBadgeModel(), shown);
    EXPECT_EQ(chooser->mainBadge->badgeModel(), shown);
    // Another icon and background, each chosen with its selector; one of each stays selected.
    auto* icon = chooser->icons()[shown.iconId == chooser->icons()[0]->id() ? 1 : 0];
    // Takes entry 1 if entry 0 is the one shown now, and entry 0 otherwise, as for the icon above.
    // Either way the choice differs from the present badge, so an unchanged badge cannot pass the
    // checks below.
    auto* background = chooser->backgrounds()[shown.backgroundId == chooser->backgrounds()[0]->id() ? 1 : 0];
    ASSERT_TRUE(TapTest::Tap(client->engine(), icon->selectButton));
    ASSERT_TRUE(TapTest::Tap(client->engine(), background->selectButton));
    // Holds the ids by value: the selectors they are read from go away with the chooser, while
    // these are needed up to the last lines of the test.
    const Mafia::Services::Badge::BadgeModel chosen{.iconId = icon->id(), .backgroundId = background->id()};
    auto selected = [](const std::vector<Dialogs::BadgeSelector*>& list) {
        return std::count_if(list.begin(), list.end(), [](auto* s) { return s->isSelected(); });
    };
    EXPECT_EQ(selected(chooser->icons()), 1);
    EXPECT_EQ(selected(chooser->backgrounds()), 1);
    EXPECT_EQ(chooser->mainBadge->badgeModel(), chosen);
    ASSERT_TRUE(client->Run({"press setButton"}));
    // The first chooser has to be gone before the second is opened, or the lookup after that could
    // return the old one with its old selectors.
    ASSERT_TRUE(client->StepUntil([&] { return client->t.scene().FindObjectOfType<Dialogs::BadgeDialogbox>() == nullptr; }));
    EXPECT_EQ(dialog.badgeItemView->badgeModel(), chosen);
    // Opened again: a new chooser on the new badge, with no selector left over from the first.
    ASSERT_TRUE(client->Run({"press " + dialog.badgeItemView->button->gameObject().path()}));
    ASSERT_TRUE(client->StepUntil([&] { return client->t.scene().FindObjectOfType<Dialogs::BadgeDialogbox>() != nullptr; }));
    chooser = &Find<Dialogs::BadgeDialogbox>();
    EXPECT_EQ(chooser->icons().size(), 12U);
    EXPECT_EQ(chooser->GetBadgeModel(), chosen);
    ASSERT_TRUE(client->Run({"press setButton"}));
    ASSERT_TRUE(client->StepUntil([&] { return client->t.scene().FindObjectOfType<Dialogs::BadgeDialogbox>() == nullptr; }));
    dialog.titleField->set_text("نشان‌دارها");
    ASSERT_TRUE(client->Run({"press createButton"}));
    ASSERT_TRUE(client->StepUntil([&] { return client->RequestsTo("Groups/Create") == 1; }));
    // auto makes a copy, which is needed because the parsed object is a temporary that ends with
    // the statement.
    auto badge = boost::json::parse(LastBody("Groups/Create")).as_object().at("badge");
    // The badge may travel as an object or as a string that holds JSON; a string is parsed once
    // more, so the checks below work on an object in both cases.
    if (badge.is_string()) badge = boost::json::parse(badge.as_string());
    EXPECT_EQ(badge.at("iconId").as_int64(), chosen.iconId) << badge;
    EXPECT_EQ(badge.at("backgroundId").as_int64(), chosen.backgroundId) << badge;
}

// Opens the editor from the profile tab, changes two fields and checks that they reach the server.
// The title is checked first to show that the dialog was filled from the present group.
TEST_F(GroupRoads, EditingSendsTheChosenScoreAndProvince) {
    Arrive(true);
    ASSERT_TRUE(client->Run({"press profileTabButtonTabButton"}));
    ASSERT_TRUE(client->WaitForScreen("editButton")) << client->Screen();
    ASSERT_TRUE(client->Run({"press editButton"}));
    ASSERT_TRUE(client->WaitForScreen("editeButton"));
    auto& dialog = Find<Dialogs::CreateGroupDialogBox>();
    EXPECT_EQ(dialog.titleField->text(), "شب‌گردها");
    dialog.minScoreStepper->set_intValue(250);
    // Read just before the edit is sent, so fetches made for opening the profile are left out and
    // the one after the edit is exactly fetched + 1.
    const auto fetched = client->RequestsTo("Groups/GetDetails");
    ASSERT_TRUE(client->Run({"choose province 5", "press editeButton"}));
    ASSERT_TRUE(client->StepUntil([&] { return client->RequestsTo("Groups/Edit") == 1; }));
    const auto body = boost::json::parse(LastBody("Groups/Edit")).as_object();
    EXPECT_EQ(body.at("minScoreToJoin").as_int64(), 250);
    EXPECT_EQ(body.at("province").as_int64(), 5);
    // The profile is fetched again after the edit.
    ASSERT_TRUE(client->StepUntil([&] { return client->RequestsTo("Groups/GetDetails") == fetched + 1; }));
}

TEST_F(GroupRoads, ADeletedGroupShowsTheServersMessageAndTheSearch) {
    Arrive(true);
    // The deletion is pushed through the hub, so a client has to be connected to receive it.
    ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kGroupHub) == 1; }));
    // The group is deleted once the panel holds it.
    auto groups = client->Resolve<Mafia::Services::Groups::IGroupService>();
    // Without a current group there would be nothing to clear, and the null check further down
    // would pass without meaning anything.
    ASSERT_TRUE(client->StepUntil([&] { return groups->currentGroup() != nullptr; }));
    ASSERT_TRUE(client->server.HubInvoke(kGroupHub, "OnGroupDeleted", R"(["مدیر گروه را حذف کرد"])"));
    ASSERT_TRUE(client->WaitForScreen("مدیر گروه را حذف کرد"));
    const auto screen = client->Screen();
    EXPECT_NE(screen.find("caption: حذف گروه"), std::string::npos) << screen;
    // The deletion has to reach three places: the panel turns to the search, the service forgets
    // the group, and the client leaves the hub.
    EXPECT_TRUE(Find<Group::OutOfGroup>().gameObject().activeSelf());
    EXPECT_EQ(client->Resolve<Mafia::Services::Groups::IGroupService>()->currentGroup(), nullptr);
    EXPECT_TRUE(client->server.WaitForNoHubClients(kGroupHub, 5s));
}

// A group fetch still on its way when the group is deleted: the deletion wins, and the late
// reply (the group as it was) neither brings the group back nor the chat's controls.
TEST_F(GroupRoads, AGroupFetchAnsweredAfterTheGroupWasDeletedIsDropped) {
    Arrive(true);
    ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kGroupHub) == 1; }));
    auto groups = client->Resolve<Mafia::Services::Groups::IGroupService>();
    ASSERT_TRUE(client->StepUntil([&] { return groups->currentGroup() != nullptr; }));
    // The next fetch of the group is answered late, with the group the player is still in.
    const std::string group = Envelope(fakeserver::DemoGroupData({.ownUserId = kMe, .inGroup = true}));
    // Replaces the route once the first load is done, so the delay hits just the fetches that
    // follow. The 600 ms are the window in which the deletion has to overtake the reply.
    client->server.AddRoute("GET", "/api/v1/Groups/GetGroupData", {.body = group, .delay = 600ms});
    const auto fetched = client->RequestsTo("Groups/GetGroupData");
    ASSERT_TRUE(client->Run({"press profileTabButtonTabButton"}, 30));
    ASSERT_TRUE(client->Run({"press chatTabButtonTabButton"}, 1));  // the chat tab fetches the group
    // The request is counted on the server's side, so at this point it is on its way and its
    // delayed reply has not yet been due. Only then is the deletion sent; the other way round
    // there would be no race to test.
    ASSERT_TRUE(client->StepUntil([&] { return client->RequestsTo("Groups/GetGroupData") == fetched + 1; }));
    ASSERT_TRUE(client->server.HubInvoke(kGroupHub, "OnGroupDeleted", R"(["مدیر گروه را حذف کرد"])"));
    ASSERT_TRUE(client->WaitForScreen("مدیر گروه را حذف کرد"));
    EXPECT_EQ(groups->currentGroup(), nullptr);

    // The late reply arrives and is handled (its job ends); nothing of it stays.
    client->StepUntil([] { return false; }, 1500ms);
    // The wait before this has a condition that is never met, so it runs its full 1500 ms, well
    // past the 600 ms delay. The same check as before the wait is repeated because the late reply
    // is what could have set the group again.
    EXPECT_EQ(groups->currentGroup(), nullptr);
    EXPECT_FALSE(groups->attemptedGroupData());
    // The account keeps its own note of the membership, apart from the group service, so it is
    // checked separately.
    EXPECT_FALSE(client->Resolve<Mafia::Services::Account::IAccountService>()->data()->hasGroup());
    auto& panel = Find<Mafia::Presentation::Main::HomePage::GroupPage>();
    EXPECT_TRUE(panel.outOfGroup->gameObject().activeSelf());
    EXPECT_FALSE(panel.inGroup->gameObject().activeSelf());
    // Still the one delayed fetch: the client did not ask for the group again after the deletion.
    EXPECT_EQ(client->RequestsTo("Groups/GetGroupData"), fetched + 1);
}

// The user's own row in the member list and the own group in the search are drawn with their
// own pictures; every other row with the default ones.
TEST_F(GroupRoads, TheOwnMemberRowAndTheOwnGroupInTheSearchAreMarked) {
    // Checks both lists in the same way: a row's picture is compared with the one its owner calls
    // for, and rows of both sorts are counted so that neither loop can pass on an empty list.
    Arrive(true);
    ASSERT_TRUE(client->Run({"press profileTabButtonTabButton"}));
    auto& profile = *Find<Group::GroupProfileTab>().groupProfile;
    ASSERT_TRUE(client->StepUntil([&] { return profile.groupData.members.size() == 6; }));
    client->t.Step(3);
    int own = 0, others = 0;
    for (auto* row : client->t.scene().FindObjectsOfType<Profile::GroupMemeberItemView>()) {
        // Rows that are switched off or have id 0 carry no member, so their picture says nothing.
        if (!row->gameObject().activeInHierarchy() || row->data.id == 0) continue;
        ASSERT_NE(row->image, nullptr);
        const bool mine = row->data.id == kMe;
        EXPECT_EQ(row->isCurrentUser, mine) << row->data.id;
        EXPECT_EQ(row->image->sprite(), mine ? row->currentSprite : row->defaultBackgroundSprite) << row->data.id;
        // Without this the comparison above would mean little: if both pictures were the same, a
        // wrong mark would go unnoticed.
        EXPECT_NE(row->currentSprite, row->defaultBackgroundSprite);
        (mine ? own : others) += 1;
    }
    // The player is in the list exactly once. The others have just a lower bound, because the
    // number of rows drawn depends on how many fit into the view.
    EXPECT_EQ(own, 1);
    EXPECT_GE(others, 1);

    ASSERT_TRUE(client->Run({"press groupsTabButtonTabButton"}));
    auto& search = *Find<Group::GroupsTab>().groupSearch;
    ASSERT_TRUE(client->StepUntil([&] { return search.scrollController->data() && search.scrollController->data()->size() == 6; }));
    client->t.Step(3);
    int ownGroups = 0, otherGroups = 0;
    for (auto* row : client->t.scene().FindObjectsOfType<Group::GroupItemView>()) {
        if (!row->gameObject().activeInHierarchy()) continue;
        ASSERT_NE(row->memberContainer, nullptr);
        // The own group is told by its title, the one the edit dialog also shows for the demo
        // group.
        const bool mine = row->groupInfoView->title() == "شب‌گردها";
        EXPECT_EQ(row->memberContainer->sprite(), mine ? row->currentMemberSprite : row->defaultMemberSprite)
            << row->groupInfoView->title();
        EXPECT_NE(row->currentMemberSprite, row->defaultMemberSprite);
        (mine ? ownGroups : otherGroups) += 1;
    }
    EXPECT_EQ(ownGroups, 1);
    EXPECT_GE(otherGroups, 1);
}

// Checks the rules by calling them directly, so it needs no client and no fixture.
TEST(GroupMemberActions, FollowTheRanks) {
    using A = Dialogs::GroupMemberDialogBox::Action;
    // The viewer's role is optional: nullopt stands for someone with no role in the group, who may
    // do nothing. The allowed actions are compared as vectors, so their order counts as well.
    struct Case {
        std::optional<GroupRole> me;
        GroupRole target;
        std::vector<A> allowed;
    };
    const std::vector<Case> cases = {
        {GroupRole::Leader, GroupRole::Member, {A::PromoteToCoLeader, A::Kick}},
        {GroupRole::Leader, GroupRole::CoLeader, {A::PromoteToLeader, A::Demote, A::Kick}},
        {GroupRole::Leader, GroupRole::Leader, {}},
        {GroupRole::CoLeader, GroupRole::Member, {A::Kick}},
        {GroupRole::CoLeader, GroupRole::CoLeader, {}},
        {GroupRole::CoLeader, GroupRole::Leader, {}},
        {GroupRole::Member, GroupRole::Member, {}},
        {std::nullopt, GroupRole::Member, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dialogs::GroupMemberDialogBox::AllowedActions(c.me, c.target), c.allowed)
            << (c.me ? static_cast<int>(*c.me) : -1) << " on " << static_cast<int>(c.target);
    // Deleting another's message: a strictly higher rank.
    EXPECT_TRUE(Group::Scroller::OutranksForDelete(GroupRole::Leader, GroupRole::CoLeader));
    EXPECT_FALSE(Group::Scroller::OutranksForDelete(GroupRole::CoLeader, GroupRole::CoLeader));
    EXPECT_FALSE(Group::Scroller::OutranksForDelete(std::nullopt, GroupRole::Member));
}

// Goes through a declined demotion, an accepted one, a removal the server refuses, one that
// succeeds, and the way to the member's profile. Later steps build on earlier ones, since the list
// changes on the way.
TEST_F(GroupRoads, MemberActionsAskFirstAndARefusalFetchesTheGroupAgain) {
    Arrive(true);
    ASSERT_TRUE(client->Run({"press profileTabButtonTabButton"}));
    auto& profile = *Find<Group::GroupProfileTab>().groupProfile;
    ASSERT_TRUE(client->StepUntil([&] { return profile.groupData.members.size() == 6; }));
    // Reads the profile's present list at each call and returns a copy, so it follows the changes.
    // For an id that is not listed it returns a default Member, whose id is 0; the checks on
    // removed and kept members rest on that.
    auto member = [&](std::int64_t id) {
        for (const auto& m : profile.groupData.members)
            if (m.id == id) return m;
        return Profile::Member{};
    };
    // A co-leader: promote to leader, demote, remove, profile.
    profile.OpenGroupMemberDialogBox(member(9002), GroupRole::Leader);
    ASSERT_TRUE(client->WaitForScreen("demoteButton"));
    const auto screen = client->Screen();
    // Member 9002 is a co-leader at this stage, so the dialog offers the step up to leader and not
    // the one to co-leader.
    EXPECT_NE(screen.find("promoteToLeaderButton"), std::string::npos);
    EXPECT_EQ(screen.find("promoteToCoLeaderButton"), std::string::npos);
    // "No" leaves the member as they are.
    ASSERT_TRUE(client->Run({"press demoteButton"}));
    ASSERT_TRUE(client->WaitForScreen("مطمئنی؟"));
    ASSERT_TRUE(client->Run({"press button2"}));
    ASSERT_TRUE(Settled());
    // The box is gone and no request was made: the answer "no" ends the matter in the client.
    EXPECT_EQ(client->RequestsTo("Groups/ChangeGroupRole"), 0U);
    // "Yes": the member is demoted in the list.
    profile.OpenGroupMemberDialogBox(member(9002), GroupRole::Leader);
    ASSERT_TRUE(client->Run({"press demoteButton", "press button1"}));
    // The list is read again through the helper, so the wait ends when the profile has taken the
    // new role and not merely when the request was sent.
    ASSERT_TRUE(client->StepUntil([&] { return member(9002).role == GroupRole::Member; }));
    EXPECT_NE(LastBody("Groups/ChangeGroupRole").find("\"role\":2"), std::string::npos);
    // The server refuses to remove 9004: the group is fetched again, the member stays.
    const auto fetched = client->RequestsTo("Groups/GetDetails");
    profile.OpenGroupMemberDialogBox(member(fakeserver::DemoGroupRoad::kProtectedMember), GroupRole::Leader);
    ASSERT_TRUE(client->Run({"press kickButton", "press button1"}));
    ASSERT_TRUE(client->StepUntil([&] { return client->RequestsTo("Groups/GetDetails") == fetched + 1; }));
    // A member who had been dropped from the list would come back from the helper with id 0 and
    // fail here.
    EXPECT_EQ(member(fakeserver::DemoGroupRoad::kProtectedMember).id, fakeserver::DemoGroupRoad::kProtectedMember);
    // Removing a member takes them off the list.
    profile.OpenGroupMemberDialogBox(member(9003), GroupRole::Leader);
    ASSERT_TRUE(client->Run({"press kickButton", "press button1"}));
    ASSERT_TRUE(client->StepUntil([&] { return member(9003).id == 0; }));
    // The profile action opens that member's profile, filled with the member's statistics.
    client->server.AddHandler("GET", "/api/v1/Users/GetStats", [](const fakeserver::RecordedRequest& r) {
        // The reply is built from the id asked for, so each member has a code of their own: 9002
        // gets "U-9002" and level 2, 9005 gets "U-9005" and level 5.
        const auto id = r.queryValue("UserId").value_or("");
        return fakeserver::Reply{.body = Envelope(R"({"displayName":"عضو)" + id + R"(","uniqueCode":"U-)" + id +
                                                  R"(","userId":)" + id + R"(,"level":)" + std::to_string(std::stoll(id) % 100) + "}")};
    });
    // Two members in turn, so that a profile still filled with the first one's data would fail the
    // wait for the second one's code.
    for (const std::int64_t id : {9002, 9005}) {
        profile.OpenGroupMemberDialogBox(member(id), GroupRole::Leader);
        ASSERT_TRUE(client->Run({"press profileButton"}));
        ASSERT_TRUE(client->WaitForScreen("_uniqueCodeText: U-" + std::to_string(id))) << client->Screen();
        EXPECT_NE(client->Screen().find("=== Profile ==="), std::string::npos);
        ASSERT_TRUE(client->Run({"back"}));
        ASSERT_TRUE(client->WaitForScreen(kPanel));
    }
}

// A finger on a chat bubble's author (avatar or name) or on a member row's avatar or name
// reaches the row's button: each opens the member's dialog.
TEST_F(GroupRoads, AChatBubbleAndAMemberRowTakeATapOnTheirAvatarAndName) {
    // Uses pointer taps in place of the press command, so a picture that lies over the button and
    // swallows the touch would be found out.
    Arrive(true);
    // Taps the middle of the given object, whatever lies on top there, and steps two frames for
    // the tap to be handled.
    const auto tapOn = [&](engine::GameObject& picture) {
        engine::ui::InputDriver(client->engine()).Tap(engine::ui::InputDriver::CenterOf(picture));
        client->t.Step(2);
    };
    const auto popupOpens = [&] {
        return client->StepUntil([&] { return client->Screen().find("--- popup") != std::string::npos; });
    };
    auto& list = Find<Group::Scroller::GroupChatScrollController>();
    ASSERT_TRUE(client->StepUntil([&] { return list.data() && !list.data()->empty(); }));
    Group::Scroller::TextMessageGroupEventView* bubble = nullptr;
    // Looks among the bubbles in view for one from another member, told by the name of its object.
    // If several fit, the last one is kept.
    for (auto* cell : list.scroller()->activeCells())
        if (auto* text = dynamic_cast<Group::Scroller::TextMessageGroupEventView*>(cell);
            text && text->userItemView && text->gameObject().name().find("OtherUser") != std::string::npos)
            bubble = text;
    ASSERT_NE(bubble, nullptr) << client->Screen();
    for (engine::GameObject* part :
         {&bubble->userItemView->avatarItemView()->gameObject(), bubble->userItemView->gameObject().Find("displayName")}) {
        ASSERT_NE(part, nullptr);
        SCOPED_TRACE(part->path());
        tapOn(*part);
        ASSERT_TRUE(popupOpens()) << client->Screen();
        ASSERT_TRUE(client->Run({"back"}));
        // The dialog has to be gone before the next part is tapped: an old popup would cover the
        // bubble and would also satisfy the check for a new one at once.
        ASSERT_TRUE(Settled()) << client->Screen();
    }

    ASSERT_TRUE(client->Run({"press profileTabButtonTabButton"}));
    using Mafia::Presentation::Main::GroupProfilePage::GroupMemeberItemView;
    GroupMemeberItemView* row = nullptr;
    // The rows appear some frames after the tab is opened, so the lookup is repeated until it
    // finds one. The row is set inside the condition and used after the wait.
    ASSERT_TRUE(client->StepUntil([&] {
        const auto rows = client->t.scene().FindObjectsOfType<GroupMemeberItemView>();
        row = rows.empty() ? nullptr : rows.front();
        return row != nullptr;
    })) << client->Screen();
    // The same two parts as on the bubble, now on a member row, with the dialog closed in between
    // for the same reason.
    for (engine::GameObject* part :
         {&row->userItemView->avatarItemView()->gameObject(), row->userItemView->gameObject().Find("displayName")}) {
        ASSERT_NE(part, nullptr);
        SCOPED_TRACE(part->path());
        tapOn(*part);
        ASSERT_TRUE(popupOpens()) << client->Screen();
        ASSERT_TRUE(client->Run({"back"}));
        ASSERT_TRUE(Settled()) << client->Screen();
    }
}

}  // namespace
