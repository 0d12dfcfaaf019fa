// The group service against the fake game server: the request of every operation (the
// settings, bounds and province the player chose; the badge as text; the zero-width
// non-joiner of a description as a space), the player's group built from a fetch or a join
// and kept through failures of the fetch, the new group of a creation with its gem price, the
// members changed through the members setter (role hand-over, kicks), history entries dropped
// by id, the account's hasGroup, and every change made before the callback.

#include "services_support.hpp"

#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Services/Account/AccountService.hpp"
#include "Scripts/Services/Badge/BadgeService.hpp"
#include "Scripts/Services/Groups/GroupService.hpp"
#include "Scripts/WebApi/Account/AccountApi.hpp"
#include "Scripts/WebApi/Groups/GroupApi.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace ServicesTest;
using Mafia::Domain::Enums::GroupJoiningState;
using Mafia::Domain::Enums::GroupRole;
using Mafia::Domain::Enums::Province;
using Mafia::Services::Badge::BadgeModel;
using svc::Groups::GroupService;
using svc::Groups::IGroupService;
namespace out = svc::Groups::Models;
using Journal = std::vector<std::string>;
using Group = IGroupService::Group;

// Keeps of a history only the ids and types, in id order: the group service keeps the decoded
// list and drops entries by id; what an entry holds is the decoder's own business.
class IdOrderEvents final : public svc::Groups::IGroupEventsService {
public:
    // Succeeds for any record and ignores the error text, so no entry is lost to decoding in these
    // tests. The data is null, so nothing may read through it.
    std::optional<out::GroupEventServiceOutput> DeserializeGroupEvent(
        const Mafia::WebApi::Groups::Models::GroupEventApiOutput& record, std::string*) override {
        return out::GroupEventServiceOutput{
            .createdDate = record.createdDate, .data = nullptr, .id = record.id, .type = record.eventType};
    }
    // A stable sort keeps entries with equal ids in the order of the reply. The history of kGroup
    // arrives as 9, 3, 5 and leaves as 3, 5, 9.
    std::vector<out::GroupEventServiceOutput> DeserializeGroupEvents(
        const std::vector<Mafia::WebApi::Groups::Models::GroupEventApiOutput>& records) override {
        std::vector<out::GroupEventServiceOutput> events;
        // The result is dereferenced unchecked because the override above returns a value for any
        // record.
        for (const auto& record : records) events.push_back(*DeserializeGroupEvent(record, nullptr));
        std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        return events;
    }
};

// The game data as the start-up service holds it after its first reply.
class GameDataHolder final : public svc::Startup::IStartupService {
public:
    // Null stands for game data that has not arrived yet. The fixture fills it directly, without a
    // request.
    std::shared_ptr<svc::Startup::Models::GetGameDataServiceOutput> held;
    std::shared_ptr<svc::Startup::Models::GetGameDataServiceOutput> data() const override { return held; }
    void set_data(std::shared_ptr<svc::Startup::Models::GetGameDataServiceOutput> value) override { held = value; }
    // This and the two requests below start nothing and do not call back, so a test must not wait
    // for an answer from them.
    engine::Job GetGameData(ServiceCallback<std::shared_ptr<svc::Startup::Models::GetGameDataServiceOutput>>) override {
        return {};
    }
    engine::Job GetStartupData(ServiceCallback<svc::Startup::Models::GetStartupDataServiceOutput>) override { return {}; }
    engine::Job SetNotificationToken(std::string, ServiceCallback<>) override { return {}; }
};

// The player (user 100, leader) with a co-leader and a member; history entries 9, 3 and 5.
const char* const kGroup = R"({"badge":"{\"iconId\":4,\"backgroundId\":2}","id":77,"onlineMemberCount":2,"title":"شیرها",
  "events":[{"id":9,"eventType":4,"event":"{}","createdDate":"2026-03-01T09:00:00Z"},
            {"id":3,"eventType":0,"event":"{}","createdDate":"2026-03-01T08:00:00Z"},
            {"id":5,"eventType":2,"event":"{}","createdDate":"2026-03-01T08:30:00Z"}],
  "members":[{"id":100,"role":0,"displayName":"من","level":7,"rank":1,"score":900,"isOnline":true,
              "avatarDetails":{"avatar":3,"frame":4,"crown":5}},
             {"id":101,"role":1,"displayName":"دوم"},{"id":102,"role":2,"displayName":"سوم"}]})";

// The reply text the API expects around a model. An empty model leaves the key out altogether:
// code 0 alone gives {"code":0}, while the model [] gives {"code":0,"model":[]}. The tests rely on
// this difference between no model and an empty list.
std::string Envelope(int code, const std::string& model = "") {
    return R"({"code":)" + std::to_string(code) + (model.empty() ? "" : R"(,"model":)" + model) + "}";
}

class GroupServiceTest : public ServiceFixture {
protected:
    // The base set-up comes first, since the APIs and services made here take its handler,
    // reachability and tokens. What is made here serves the whole test, while Fresh replaces the
    // account data, the game data and the group service.
    void SetUp() override {
        ServiceFixture::SetUp();
        api = std::make_shared<Mafia::WebApi::Groups::GroupApi>(bundle());
        auto accountApi = std::make_shared<Mafia::WebApi::Account::AccountApi>(bundle());
        account = std::make_shared<svc::Account::AccountService>(accountApi, handler, reachability, tokens);
        // The aliasing constructor with an empty owner gives a shared_ptr that points at the
        // engine's log without owning it. Nothing is deleted when the last copy goes, so the log
        // has to outlive the badge service.
        badges = std::make_shared<svc::Badge::BadgeService>(
            serializer, std::shared_ptr<engine::EngineLog>(std::shared_ptr<void>(), &engine().log()));
        Fresh();
    }

    // A new service without a group, a new account (user 100, 200 gems, no group) and game data
    // that prices a group at 50 gems.
    void Fresh(bool priced = true) {
        journal.clear();
        // The starting values are set before the subscriptions below, so they leave no entries in
        // the journal. Subscribing first would put a change of gems to 200 in front of what a test
        // expects.
        data = std::make_shared<svc::Startup::Models::AccountDetailsServiceOutput>();
        data->userId = 100;
        data->set_displayName("من");
        data->set_level(7);
        data->set_score(900);
        data->set_gems(200);
        data->set_avatarDetails({.avatar = 3, .crown = 5, .frame = 4});
        // The account gets the same object that the fixture keeps, so a test can change the player
        // through data, as the role test does with userId 999.
        account->set_data(data);
        // Entries read old>new, so a group bought for 50 out of 200 gems is written as gems
        // 200>150.
        data->onGemsChanged.Subscribe([this](std::int32_t a, std::int32_t b) {
            journal.push_back("gems " + std::to_string(a) + ">" + std::to_string(b));
        });
        data->onHasGroupChanged.Subscribe([this](bool v) { journal.push_back("hasGroup " + std::to_string(v)); });
        startup = std::make_shared<GameDataHolder>();
        // Without a price the holder stays empty, which is the state of a player who creates a
        // group before the game data has come.
        if (priced) {
            startup->held = std::make_shared<svc::Startup::Models::GetGameDataServiceOutput>();
            // One object in both places, as the account and the game data have to agree on the
            // player's gems.
            startup->held->accountDetails = data;
            startup->held->settings = std::make_shared<svc::Startup::Models::SettingsServiceOutput>();
            startup->held->settings->creatingGroupGem = 50;
        }
        // The group held and the attempted flag live in the service, so a new service is what
        // clears them. It is built last because it takes the startup holder made just above.
        groups = std::make_shared<GroupService>(api, account, std::make_shared<IdOrderEvents>(), handler, reachability,
                                                startup, badges);
    }

    // The player's group loaded by a join that succeeded, its events written to the journal.
    Group Load() {
        // A join is used instead of a fetch because it leaves attemptedGroupData false, which the
        // test of fetch replies asserts before it starts. The join also sets hasGroup to true.
        Answer("POST", "Groups/Join", 0, std::string(kGroup));
        EXPECT_TRUE(RunToEnd(groups->Join(77, nullptr)));
        Group group = groups->currentGroup();
        EXPECT_NE(group, nullptr);
        // EXPECT_NE lets the function go on, and the ASSERT forms cannot be used in a function
        // that returns a value, so a missing group is guarded against by hand here.
        if (group) Watch(*group);
        // Drops what the join itself wrote, such as hasGroup 1, so a test compares just the
        // entries of its own operation.
        journal.clear();
        return group;
    }

    // The subscriptions belong to this one group object. When a later fetch puts a new object in
    // its place, changes of the new one are not written to the journal.
    void Watch(out::GroupDataServiceOutput& group) {
        group.badgeChanged.Subscribe([this](BadgeModel a, BadgeModel b) {
            journal.push_back("badge " + std::to_string(a.iconId) + ">" + std::to_string(b.iconId));
        });
        group.memberCountChanged.Subscribe([this](std::int32_t a, std::int32_t b) {
            journal.push_back("memberCount " + std::to_string(a) + ">" + std::to_string(b));
        });
        // Just the sizes are written, so a change of roles reads members 3>3. What changed inside
        // the list is checked through Roles.
        group.membersChanged.Subscribe([this](const auto& a, const auto& b) {
            journal.push_back("members " + std::to_string(a.size()) + ">" + std::to_string(b.size()));
        });
        group.titleChanged.Subscribe([this](const auto& a, const auto& b) {
            journal.push_back("title " + a.value_or("-") + ">" + b.value_or("-"));
        });
    }

    // A callback that writes the player's group as it stood then.
    auto NoteGroup() {
        // The generic parameter lets one callback fit the response type of any operation. Its
        // entry goes into the same journal as the change events, so its place in the journal shows
        // which changes came before it. It reads the service and the account at the moment of the
        // call, not the response.
        return [this](const auto&) {
            const Group g = groups->currentGroup();
            journal.push_back("callback " + (g ? std::to_string(g->id) : std::string("none")) +
                              " hasGroup=" + std::to_string(data->hasGroup()));
        };
    }

    // "id:role" of every member, in order.
    static std::string Roles(const out::GroupDataServiceOutput& group) {
        // Roles print as numbers: 0 is the leader, 1 a co-leader and 2 a member. The group of
        // kGroup therefore reads 100:0 101:1 102:2.
        std::string text;
        for (const auto& m : group.members()) {
            text += (text.empty() ? "" : " ") + std::to_string(m.id) + ":" + std::to_string(static_cast<int>(m.role));
        }
        return text;
    }
    // Keeps the order of the history, so a comparison checks the sorting as well as the content.
    static std::vector<std::int64_t> EventIds(const out::GroupDataServiceOutput& group) {
        std::vector<std::int64_t> ids;
        for (const auto& e : group.events) ids.push_back(e.id);
        return ids;
    }

    std::shared_ptr<Mafia::WebApi::Groups::GroupApi> api;
    std::shared_ptr<svc::Account::AccountService> account;
    std::shared_ptr<svc::Badge::BadgeService> badges;
    // Shared with the account service, and with the game data when Fresh sets a price. Fresh
    // replaces it, so subscriptions made on an earlier object do not carry over.
    std::shared_ptr<svc::Startup::Models::AccountDetailsServiceOutput> data;
    std::shared_ptr<GameDataHolder> startup;
    // Replaced by Fresh. A caller that keeps a reference to the service, as the list from
    // Operations does, must not use it after another Fresh.
    std::shared_ptr<GroupService> groups;
    // Changes and callbacks in the order they happened. Comparing the whole list also catches an
    // event that is raised twice or not expected.
    Journal journal;
};

// Each row holds a name, the request expected (method, path and body) and a function that starts
// the operation. The functions keep a reference to the service, which must outlive the list, but
// copy settings and search, since those are locals that end with this function.
std::vector<ServiceOperation> Operations(GroupService& s) {
    // The bytes E2 80 8C are the UTF-8 form of the zero-width non-joiner. It stands twice in the
    // description, once between the words and once before the exclamation mark, so the expected
    // body has a space in both places.
    const out::CreateGroupServiceInput settings{.badge = {.iconId = 6, .backgroundId = 3},
                                                .description = "گروه\xE2\x80\x8Cما\xE2\x80\x8C!",
                                                .joiningState = GroupJoiningState::RequestOnly,
                                                .minLevelToJoin = 5,
                                                .minScoreToJoin = 50,
                                                .province = Province::Tehran,
                                                .title = "شیرها"};
    // Shared by the create and edit rows. The badge is JSON text inside a JSON string, hence the
    // escaped quotes. The joining state travels as joiningStatus with RequestOnly as 1, and Tehran
    // as 29.
    const std::string settingsBody =
        R"({"badge":"{\"iconId\":6,\"backgroundId\":3}","description":"گروه ما !","joiningStatus":1,)"
        R"("minLevelToJoin":5,"minScoreToJoin":50,"province":29,"title":"شیرها"})";
    // Bounds for both levels and member counts, so that a swapped minimum and maximum would show
    // in the body. The row without bounds sends canJoin alone, which means that unset bounds are
    // left out and not sent as 0.
    const out::SearchGroupServiceInput search{.canJoin = true,
                                              .maxMemberCount = 30,
                                              .maxLevel = 40,
                                              .minMemberCount = 2,
                                              .minLevel = 10,
                                              .province = Province::Fars,
                                              .title = "شیر"};
    // Defaults are sent where they have a value: an empty create input still gives a badge of 0
    // and 0, joiningStatus 0, a minimum level of 1 and a score of 0, while description, province
    // and title are left out. The fetches carry their input in the path and have no body, and
    // leaving posts a single space.
    return {
        {"role", "POST", "Groups/ChangeGroupRole", R"({"role":1,"userId":102})",
         [&s](auto& seen) { return s.ChangeGroupRole(GroupRole::CoLeader, 102, Recorder(seen)); }},
        {"create", "POST", "Groups/Create", settingsBody, [&s, settings](auto& seen) { return s.Create(settings, Recorder(seen)); }},
        {"create without description or province", "POST", "Groups/Create",
         R"({"badge":"{\"iconId\":0,\"backgroundId\":0}","joiningStatus":0,"minLevelToJoin":1,"minScoreToJoin":0})",
         [&s](auto& seen) { return s.Create({}, Recorder(seen)); }},
        {"delete", "POST", "Groups/DeleteMessage", R"({"groupEventId":9})",
         [&s](auto& seen) { return s.DeleteMessage(9, Recorder(seen)); }},
        {"edit", "POST", "Groups/Edit", settingsBody, [&s, settings](auto& seen) { return s.Edit(settings, Recorder(seen)); }},
        {"own group", "GET", "Groups/GetGroupData", "", [&s](auto& seen) { return s.GetData(Recorder(seen)); }},
        {"details", "GET", "Groups/GetDetails?groupId=77", "",
         [&s](auto& seen) { return s.GetDetails(77, Recorder(seen)); }},
        {"random", "GET", "Groups/GetRandomGroups", "", [&s](auto& seen) { return s.GetRandomGroups(Recorder(seen)); }},
        {"join", "POST", "Groups/Join", R"({"groupId":77})", [&s](auto& seen) { return s.Join(77, Recorder(seen)); }},
        {"kick", "POST", "Groups/Kick", R"({"userId":102})", [&s](auto& seen) { return s.Kick(102, Recorder(seen)); }},
        {"leave", "POST", "Groups/Leave", " ", [&s](auto& seen) { return s.Leave(Recorder(seen)); }},
        {"report", "POST", "Groups/ReportChat", R"({"groupEventId":9})",
         [&s](auto& seen) { return s.ReportMessage(9, Recorder(seen)); }},
        {"ask to join", "POST", "Groups/RequestJoining", R"({"groupId":77,"message":"سلام"})",
         [&s](auto& seen) { return s.RequestJoining(77, "سلام", Recorder(seen)); }},
        {"search", "POST", "Groups/Search",
         R"({"canJoin":true,"maxMemberCount":30,"maxLevel":40,"minMemberCount":2,"minLevel":10,"province":7,"title":"شیر"})",
         [&s, search](auto& seen) { return s.Search(search, Recorder(seen)); }},
        {"search without bounds", "POST", "Groups/Search", R"({"canJoin":false})",
         [&s](auto& seen) { return s.Search({}, Recorder(seen)); }},
        {"message", "POST", "Groups/SendMessage", R"({"message":"درود"})",
         [&s](auto& seen) { return s.SendMessage("درود", Recorder(seen)); }},
        {"notification", "POST", "Groups/SendNotification", R"({"message":"جلسه"})",
         [&s](auto& seen) { return s.SendNotification("جلسه", Recorder(seen)); }},
        {"answer", "POST", "Groups/SetJoiningResult", R"({"accepted":true,"groupEventId":3})",
         [&s](auto& seen) { return s.SetJoiningResult(true, 3, Recorder(seen)); }},
    };
}

TEST_F(GroupServiceTest, EveryOperationSendsWhatThePlayerChose) { ExpectRequests(Operations(*groups)); }

TEST_F(GroupServiceTest, WithoutInternetNothingIsSentOrChanged) {
    // A group is loaded first so that there is something to lose. Being offline must leave the
    // object, its members, its history and the gems as they were, with no event raised.
    const Group group = Load();
    ExpectOfflineAnswers(Operations(*groups));
    EXPECT_EQ(groups->currentGroup(), group);
    EXPECT_EQ(Roles(*group), "100:0 101:1 102:2");
    EXPECT_EQ(EventIds(*group), (std::vector<std::int64_t>{3, 5, 9}));
    EXPECT_EQ(data->gems(), 200);
    EXPECT_TRUE(data->hasGroup());
    EXPECT_TRUE(journal.empty());
}

TEST_F(GroupServiceTest, AFetchedGroupIsBuiltWholeAndHeldBeforeTheCallback) {
    Answer("GET", "Groups/GetGroupData", 0, std::string(kGroup));
    // Filled inside the callback from the service, not from the response, so it shows what the
    // service holds at that moment.
    Group inCallback;
    std::vector<Seen> seen;
    ASSERT_TRUE(RunToEnd(groups->GetData([&](const ServiceResponse<Group>& r) {
        inCallback = groups->currentGroup();
        Recorder(seen)(r);
        ASSERT_TRUE(r.output.has_value());
        // Compares pointers: the output and the held group are one object, so later changes to the
        // group are visible to the caller as well.
        EXPECT_EQ(*r.output, inCallback) << "the caller gets the group held";
    })));
    ASSERT_NE(inCallback, nullptr);
    const out::GroupDataServiceOutput& g = *inCallback;
    EXPECT_EQ(g.id, 77);
    EXPECT_EQ(g.badge(), (BadgeModel{.iconId = 4, .backgroundId = 2}));
    EXPECT_EQ(g.title(), "شیرها");
    // Taken from the reply and not counted from the members. Just one entry of kGroup has isOnline
    // set, so counting would give 1.
    EXPECT_EQ(g.onlineMemberCount(), 2);
    // The reply has no member count, so 3 is the size of its member list.
    EXPECT_EQ(g.memberCount(), 3);
    EXPECT_EQ(Roles(g), "100:0 101:1 102:2");
    EXPECT_EQ(g.members()[0].avatarDetails->crown, 5);
    EXPECT_EQ(g.members()[0].displayName, "من");
    EXPECT_TRUE(g.members()[0].isOnline);
    EXPECT_EQ(EventIds(g), (std::vector<std::int64_t>{3, 5, 9})) << "the history in id order";
    // Found by looking for the account's user 100 among the members, whose role there is 0.
    EXPECT_EQ(groups->currentGroupUserRole(), GroupRole::Leader);
    EXPECT_TRUE(groups->attemptedGroupData());

    // A reply with nothing but an id gives a new group in place of the old one, with empty lists
    // and the default badge instead of null values or leftovers of group 77.
    Answer("GET", "Groups/GetGroupData", 0, R"({"id":78})");
    ASSERT_TRUE(RunToEnd(groups->GetData(nullptr)));
    ASSERT_NE(groups->currentGroup(), nullptr);
    EXPECT_EQ(groups->currentGroup()->memberCount(), 0) << "missing lists are empty";
    EXPECT_TRUE(groups->currentGroup()->events.empty());
    EXPECT_EQ(groups->currentGroup()->badge(), (BadgeModel{.iconId = 1, .backgroundId = 1})) << "no badge: the default";
    EXPECT_FALSE(groups->currentGroupUserRole().has_value()) << "the player is not among the members";
}

// Live events pushed while a fetch was on its way (newer than its history) stay, once; an
// older one the history lacks (deleted meanwhile) goes, and another group keeps none.
TEST_F(GroupServiceTest, AFetchKeepsTheLiveEventsNewerThanItsHistory) {
    const Group held = Load();
    // The fetched history is 3, 5 and 9, so its newest id is 9. Event 12 is newer and stays. Event
    // 9 is already in the history and must not appear twice. Event 4 is older than 9 and missing
    // from the history, so it goes.
    for (const std::int64_t id : {4, 9, 12}) {
        out::GroupEventServiceOutput event;
        event.id = id;
        held->events.push_back(event);
    }
    Answer("GET", "Groups/GetGroupData", 0, std::string(kGroup));
    ASSERT_TRUE(RunToEnd(groups->GetData(nullptr)));
    // The fetch made a new object, so event 12 was carried over into it and is not merely left in
    // the old list.
    ASSERT_NE(groups->currentGroup(), held);
    EXPECT_EQ(EventIds(*groups->currentGroup()), (std::vector<std::int64_t>{3, 5, 9, 12}));

    out::GroupEventServiceOutput later;
    // Id 40 is newer than anything fetched, yet it belongs to group 77 and the next reply is group
    // 78, so it must not move across.
    later.id = 40;
    groups->currentGroup()->events.push_back(later);
    Answer("GET", "Groups/GetGroupData", 0, R"({"id":78})");
    ASSERT_TRUE(RunToEnd(groups->GetData(nullptr)));
    EXPECT_TRUE(groups->currentGroup()->events.empty());
}

// (reply to the fetch) -> the group held, hasGroup, attemptedGroupData, the output.
TEST_F(GroupServiceTest, OnlyASuccessOrNotFoundReplacesTheGroupHeld) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        const char* held;  // "old", "new" or "none"
        bool hasGroup;
        bool attempted;
        bool output;
    };
    // Two replies leave no group but differ in hasGroup: a success without a model keeps it true,
    // while not found (code 2) sets it to false. The first three rows count as an attempt. The
    // others keep the old group and leave the attempt open, whether the failure is a code, an HTTP
    // status or a body that cannot be read.
    const std::vector<Case> cases = {
        {"success with a group", 200, Envelope(0, R"({"id":78,"members":[{"id":100,"role":2}]})"), "new", true, true, true},
        {"success without a group", 200, Envelope(0), "none", true, true, false},
        {"not found", 200, Envelope(2), "none", false, true, false},
        {"refused", 200, Envelope(40), "old", true, false, false},
        {"general error (handled)", 200, Envelope(1), "old", true, false, false},
        {"unauthorised (handled)", 401, "", "old", true, false, false},
        {"server error", 500, "", "old", true, false, false},
        {"not an envelope", 200, "{", "old", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The attempted flag stays set in a service once a fetch has succeeded, so each row needs
        // a new service before it can check the flag.
        Fresh();
        const Group old = Load();
        ASSERT_TRUE(data->hasGroup());
        ASSERT_FALSE(groups->attemptedGroupData());
        // The route is added by hand because the rows need HTTP statuses and broken bodies of
        // their own.
        server.AddRoute("GET", "/api/v1/Groups/GetGroupData", {.status = c.status, .body = c.body});
        std::vector<Seen> seen;
        ASSERT_TRUE(RunToEnd(groups->GetData(Recorder(seen))));
        const Group held = groups->currentGroup();
        // Told apart by address, so a new object counts as new even if it held the same data.
        const std::string heldName = held == old ? "old" : held ? "new" : "none";
        EXPECT_EQ(heldName, c.held);
        EXPECT_EQ(data->hasGroup(), c.hasGroup);
        EXPECT_EQ(groups->attemptedGroupData(), c.attempted);
        // The callback comes once whatever the reply, including the failures that keep the old
        // group.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].hasOutput, c.output);
    }
}

// (reply to a join or a join request) -> the group held and hasGroup, both before the callback.
TEST_F(GroupServiceTest, AJoinOrAnEarlierAcceptedRequestGivesThePlayerAGroup) {
    struct Case {
        const char* name;
        bool request;  // RequestJoining instead of Join
        std::string body;
        Journal expected;
    };
    // Code 25 says that the player is in a group already: hasGroup turns true but no group is
    // held, as the reply brings none. With code 40 a group in the body is ignored. A request that
    // was merely sent changes nothing, since joining still waits for an answer.
    const std::vector<Case> cases = {
        {"joined", false, Envelope(0, kGroup), {"hasGroup 1", "callback 77 hasGroup=1"}},
        {"in another group", false, Envelope(25), {"hasGroup 1", "callback none hasGroup=1"}},
        {"refused", false, Envelope(40), {"callback none hasGroup=0"}},
        {"refused with a group", false, Envelope(40, kGroup), {"callback none hasGroup=0"}},
        {"request: in another group", true, Envelope(25), {"hasGroup 1", "callback none hasGroup=1"}},
        {"request sent", true, Envelope(0), {"callback none hasGroup=0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        server.AddRoute("POST", c.request ? "/api/v1/Groups/RequestJoining" : "/api/v1/Groups/Join",
                        {.status = 200, .body = c.body});
        // The conditional picks the operation that matches the route added above. An empty message
        // is enough, because what is sent is checked in the request table.
        ASSERT_TRUE(RunToEnd(c.request ? groups->RequestJoining(77, "", NoteGroup()) : groups->Join(77, NoteGroup())));
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(GroupServiceTest, ACreatedGroupHoldsOnlyThePlayerAsLeaderAndCostsItsPrice) {
    const out::CreateGroupServiceInput input{.badge = {.iconId = 6, .backgroundId = 3}, .title = "تازه"};
    struct Case {
        const char* name;
        bool priced;
        std::string body;
        Journal expected;
    };
    // The price of 50 is taken from 200 gems first, then hasGroup changes, then the callback runs.
    // Without game data there is no price to take, so the group is made and no gems entry is
    // written. A refusal costs nothing, even when its body has an id.
    const std::vector<Case> cases = {
        {"created", true, Envelope(0, R"({"id":88,"uniqueId":"G-88"})"),
         {"gems 200>150", "hasGroup 1", "callback 88 hasGroup=1"}},
        {"created before the game data arrived", false, Envelope(0, R"({"id":88,"uniqueId":"G-88"})"),
         {"hasGroup 1", "callback 88 hasGroup=1"}},
        {"refused", true, Envelope(40), {"callback none hasGroup=0"}},
        {"refused with an answer", true, Envelope(40, R"({"id":88})"), {"callback none hasGroup=0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.priced);
        server.AddRoute("POST", "/api/v1/Groups/Create", {.status = 200, .body = c.body});
        ASSERT_TRUE(RunToEnd(groups->Create(input, NoteGroup())));
        EXPECT_EQ(journal, c.expected);
    }

    const Group g = groups->currentGroup();  // the last success
    Fresh();
    Answer("POST", "Groups/Create", 0, R"({"id":88,"uniqueId":"G-88"})");
    Answers<out::CreateGroupServiceOutput> answers;
    ASSERT_TRUE(RunToEnd(groups->Create(input, answers.Callback())));
    ASSERT_TRUE(answers.only().output.has_value());
    // The unique id is handed to the caller in the output. The group itself is built from the
    // input, the new id and the account.
    EXPECT_EQ(answers.only().output->uniqueId, "G-88");
    const Group created = groups->currentGroup();
    ASSERT_NE(created, nullptr);
    EXPECT_NE(created, g) << "a new group object";
    EXPECT_EQ(created->id, 88);
    EXPECT_EQ(created->badge(), input.badge);
    EXPECT_EQ(created->title(), "تازه");
    EXPECT_EQ(created->memberCount(), 1);
    // The creator counts as online here, although the member entry compared below has isOnline
    // false.
    EXPECT_EQ(created->onlineMemberCount(), 1);
    EXPECT_TRUE(created->events.empty());
    ASSERT_EQ(created->members().size(), 1u);
    // Compares the whole entry, so a field that is not copied from the account shows up. Name,
    // level, score and avatar come from the account's data, and the rank starts at 0.
    EXPECT_EQ(created->members()[0], (out::GroupDetailsMemberServiceOutput{.avatarDetails = data->avatarDetails(),
                                                                          .displayName = "من",
                                                                          .id = 100,
                                                                          .level = 7,
                                                                          .rank = 0,
                                                                          .role = GroupRole::Leader,
                                                                          .score = 900,
                                                                          .isOnline = false}));
    EXPECT_EQ(groups->currentGroupUserRole(), GroupRole::Leader);
}

// (operation, reply) -> the members afterwards and the group's events, raised through the
// members setter.
TEST_F(GroupServiceTest, RoleChangesAndKicksGoThroughTheMembersSetter) {
    struct Case {
        const char* name;
        // Takes the service as a parameter because Fresh makes a new one for each row, after the
        // table has been built.
        std::function<engine::Job(GroupService&)> start;
        const char* path;
        int code;
        std::string roles;
        Journal events;
    };
    // Handing over the leadership changes two entries: 101 becomes 0 and the player drops from 0
    // to 1, so the group keeps one leader. Code 12 means the member has gone, and the entry is
    // removed for a role change and a kick alike. A kick of user 555, who is not in the list,
    // succeeds without raising an event.
    const std::vector<Case> cases = {
        {"leadership handed over", [](GroupService& s) { return s.ChangeGroupRole(GroupRole::Leader, 101, nullptr); },
         "Groups/ChangeGroupRole", 0, "100:1 101:0 102:2", {"members 3>3"}},
        {"member made co-leader", [](GroupService& s) { return s.ChangeGroupRole(GroupRole::CoLeader, 102, nullptr); },
         "Groups/ChangeGroupRole", 0, "100:0 101:1 102:1", {"members 3>3"}},
        {"role change refused", [](GroupService& s) { return s.ChangeGroupRole(GroupRole::Leader, 101, nullptr); },
         "Groups/ChangeGroupRole", 40, "100:0 101:1 102:2", {}},
        {"role of a member gone", [](GroupService& s) { return s.ChangeGroupRole(GroupRole::CoLeader, 102, nullptr); },
         "Groups/ChangeGroupRole", 12, "100:0 101:1", {"memberCount 3>2", "members 3>2"}},
        {"kicked", [](GroupService& s) { return s.Kick(102, nullptr); }, "Groups/Kick", 0, "100:0 101:1",
         {"memberCount 3>2", "members 3>2"}},
        {"kick of a member gone", [](GroupService& s) { return s.Kick(101, nullptr); }, "Groups/Kick", 12, "100:0 102:2",
         {"memberCount 3>2", "members 3>2"}},
        {"kick refused", [](GroupService& s) { return s.Kick(102, nullptr); }, "Groups/Kick", 40, "100:0 101:1 102:2",
         {}},
        {"kick of a stranger", [](GroupService& s) { return s.Kick(555, nullptr); }, "Groups/Kick", 0,
         "100:0 101:1 102:2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const Group group = Load();
        Answer("POST", c.path, c.code);
        ASSERT_TRUE(RunToEnd(c.start(*groups)));
        // Reads the group loaded before the operation, so the change has to be made on that object
        // and not on a replacement.
        EXPECT_EQ(Roles(*group), c.roles);
        // The count has its own event, raised before that of the members, and must agree with the
        // list after each operation.
        EXPECT_EQ(group->memberCount(), static_cast<std::int32_t>(group->members().size()));
        EXPECT_EQ(journal, c.events);
    }
}

// (operation, reply) -> the history left.
TEST_F(GroupServiceTest, DeletingReportingAndAnsweringDropAHistoryEntryById) {
    struct Case {
        const char* name;
        std::function<engine::Job(GroupService&)> start;
        const char* path;
        int status;
        int code;
        std::vector<std::int64_t> left;
    };
    // Code 2 means the entry no longer exists on the server, so it is dropped here just as after a
    // success. Reporting differs: a success keeps the message in the history, and just code 2
    // drops it. Other failures leave the history alone.
    const std::vector<Case> cases = {
        {"deleted", [](GroupService& s) { return s.DeleteMessage(9, nullptr); }, "Groups/DeleteMessage", 200, 0, {3, 5}},
        {"delete: already gone", [](GroupService& s) { return s.DeleteMessage(9, nullptr); }, "Groups/DeleteMessage",
         200, 2, {3, 5}},
        {"delete refused", [](GroupService& s) { return s.DeleteMessage(9, nullptr); }, "Groups/DeleteMessage", 200, 40,
         {3, 5, 9}},
        {"delete of an unknown entry", [](GroupService& s) { return s.DeleteMessage(4, nullptr); },
         "Groups/DeleteMessage", 200, 0, {3, 5, 9}},
        {"reported", [](GroupService& s) { return s.ReportMessage(5, nullptr); }, "Groups/ReportChat", 200, 0, {3, 5, 9}},
        {"report: already gone", [](GroupService& s) { return s.ReportMessage(5, nullptr); }, "Groups/ReportChat", 200,
         2, {3, 9}},
        {"answered", [](GroupService& s) { return s.SetJoiningResult(false, 3, nullptr); }, "Groups/SetJoiningResult",
         200, 0, {5, 9}},
        {"answer: already gone", [](GroupService& s) { return s.SetJoiningResult(true, 3, nullptr); },
         "Groups/SetJoiningResult", 200, 2, {5, 9}},
        {"answer: server error", [](GroupService& s) { return s.SetJoiningResult(true, 3, nullptr); },
         "Groups/SetJoiningResult", 500, 0, {3, 5, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const Group group = Load();
        // The row with status 500 still carries an envelope with code 0, which shows that the HTTP
        // status decides before the code is looked at.
        server.AddRoute("POST", std::string("/api/v1/") + c.path, {.status = c.status, .body = Envelope(c.code)});
        ASSERT_TRUE(RunToEnd(c.start(*groups)));
        EXPECT_EQ(EventIds(*group), c.left);
    }
    Fresh();
    // Fresh left the service without a group, so a successful delete has no history to search and
    // must still run to its end.
    Answer("POST", "Groups/DeleteMessage", 0);
    ASSERT_TRUE(RunToEnd(groups->DeleteMessage(9, nullptr))) << "without a group nothing to drop";
}

TEST_F(GroupServiceTest, EditLeaveDetailsAndTheLocalResetChangeOnlyWhatTheyOwn) {
    const out::EditGroupServiceInput edit{.badge = {.iconId = 8, .backgroundId = 1}, .description = "x", .title = "نو"};
    // Not const, since the test loads the group again after each step that drops it.
    Group group = Load();
    Answer("POST", "Groups/Edit", 40);
    ASSERT_TRUE(RunToEnd(groups->Edit(edit, nullptr)));
    EXPECT_TRUE(journal.empty()) << "a refused edit changes nothing";
    Answer("POST", "Groups/Edit", 0);
    ASSERT_TRUE(RunToEnd(groups->Edit(edit, nullptr)));
    // The edit is written into the held group from the input. Member counts are not part of it and
    // must keep their values, as the next two lines check.
    EXPECT_EQ(journal, (Journal{"badge 4>8", "title شیرها>نو"}));
    EXPECT_EQ(group->memberCount(), 3);
    EXPECT_EQ(group->onlineMemberCount(), 2);

    // The details of another group leave the player's group alone; of the own group they
    // refresh it while the player is a member and drop it once the player is not.
    journal.clear();
    // The id decides: 12 is not the held group 77, so an empty member list must not be taken to
    // mean that the player has left.
    Answer("GET", "Groups/GetDetails", 0, R"({"id":12,"members":[]})");
    ASSERT_TRUE(RunToEnd(groups->GetDetails(12, nullptr)));
    EXPECT_EQ(groups->currentGroup(), group);
    EXPECT_TRUE(journal.empty());
    // The reply is for the held group and still lists user 100, so badge and members are refreshed
    // on the same object. One member is missing and 101 is now a plain member.
    Answer("GET", "Groups/GetDetails", 0,
           R"({"id":77,"badge":"{\"iconId\":9,\"backgroundId\":9}","title":"نو","members":[{"id":100,"role":0},{"id":101,"role":2}],)"
           R"("minScoreToJoin":20,"province":29,"uniqueId":"G-77","memberCapacity":30,"joiningStatus":2})");
    Answers<out::GroupDetailsServiceOutput> details;
    ASSERT_TRUE(RunToEnd(groups->GetDetails(77, details.Callback())));
    ASSERT_TRUE(details.only().output.has_value());
    EXPECT_EQ(details.only().output->minLevelToJoin, 0) << "none sent: 0";
    EXPECT_EQ(details.only().output->minScoreToJoin, 20);
    EXPECT_EQ(details.only().output->province, Province::Tehran);
    EXPECT_EQ(details.only().output->memberCount(), 2);
    // The number 2 of joiningStatus maps to Close, next to 0 for Open and 1 for RequestOnly in the
    // other tests.
    EXPECT_EQ(details.only().output->joiningState, GroupJoiningState::Close);
    EXPECT_EQ(groups->currentGroup(), group);
    EXPECT_EQ(Roles(*group), "100:0 101:2");
    // A setter given the value it already holds raises no event, so the title leaves no entry.
    EXPECT_EQ(journal, (Journal{"badge 8>9", "memberCount 3>2", "members 3>2"})) << "the title was already نو";

    // User 100 is missing from the members of the held group, so the group is dropped. hasGroup is
    // a separate fact and stays true.
    Answer("GET", "Groups/GetDetails", 0, R"({"id":77,"members":[{"id":101,"role":0}]})");
    ASSERT_TRUE(RunToEnd(groups->GetDetails(77, nullptr)));
    EXPECT_EQ(groups->currentGroup(), nullptr) << "the player is no longer a member";
    EXPECT_TRUE(data->hasGroup()) << "left to the hubs' reports";

    group = Load();
    // Not found for the held group has the same effect as a member list without the player.
    Answer("GET", "Groups/GetDetails", 2);
    ASSERT_TRUE(RunToEnd(groups->GetDetails(77, nullptr)));
    EXPECT_EQ(groups->currentGroup(), nullptr);

    group = Load();
    Answer("POST", "Groups/Leave", 40);
    ASSERT_TRUE(RunToEnd(groups->Leave(NoteGroup())));
    Answer("POST", "Groups/Leave", 0);
    ASSERT_TRUE(RunToEnd(groups->Leave(NoteGroup())));
    // Both replies in one journal: the refusal leaves group 77 and hasGroup as they were, and the
    // success clears both before its callback.
    EXPECT_EQ(journal, (Journal{"callback 77 hasGroup=1", "hasGroup 0", "callback none hasGroup=0"}));

    // A fetch is needed here because a join leaves the attempted flag false, and the two resets
    // below differ in that flag.
    Answer("GET", "Groups/GetGroupData", 0, std::string(kGroup));
    ASSERT_TRUE(RunToEnd(groups->GetData(nullptr)));
    // The argument tells whether the attempt is forgotten too. With false the group goes and the
    // flag stays true; with true the flag is cleared as well.
    groups->SetCurrentGroupToNull(false);
    EXPECT_EQ(groups->currentGroup(), nullptr);
    EXPECT_TRUE(groups->attemptedGroupData());
    groups->SetCurrentGroupToNull(true);
    EXPECT_FALSE(groups->attemptedGroupData());
}

TEST_F(GroupServiceTest, ThePlayersRoleIsReadAndWrittenOnItsOwnEntry) {
    EXPECT_FALSE(groups->currentGroupUserRole().has_value());
    groups->set_currentGroupUserRole(GroupRole::Member);  // without a group: nothing
    const Group group = Load();
    // Writes the role straight into the player's entry and not through the members setter, so
    // membersChanged is not raised. A screen that listens for it would not hear of this change.
    groups->set_currentGroupUserRole(GroupRole::Member);
    EXPECT_EQ(groups->currentGroupUserRole(), GroupRole::Member);
    EXPECT_EQ(Roles(*group), "100:2 101:1 102:2");
    EXPECT_TRUE(journal.empty()) << "written in place";
    // The account now names a user who is not in the group. Reading gives no role, and writing
    // must leave the entry of user 100 as it is.
    data->userId = 999;
    EXPECT_FALSE(groups->currentGroupUserRole().has_value());
    groups->set_currentGroupUserRole(GroupRole::Leader);
    EXPECT_EQ(Roles(*group), "100:2 101:1 102:2");
}

TEST_F(GroupServiceTest, GroupRowsAndSentMessagesAreMapped) {
    Answer("POST", "Groups/Search", 0,
           R"([{"badge":"{\"iconId\":2,\"backgroundId\":5}","id":4,"joiningStatus":1,"memberCount":9,"memberCapacity":30,"title":"الف"},)"
           R"({"id":5,"badge":"broken"}])");
    Answers<std::vector<out::GroupServiceOutput>> rows;
    ASSERT_TRUE(RunToEnd(groups->Search({}, rows.Callback())));
    ASSERT_TRUE(rows.only().output.has_value());
    // The second row lacks nearly everything: a badge that cannot be read gives 0 and 0, a missing
    // joining state gives Open, missing counts give 0 and a missing title stays absent. One bad
    // badge does not cost the caller the row or the list.
    EXPECT_EQ(*rows.only().output,
              (std::vector<out::GroupServiceOutput>{{{2, 5}, 4, GroupJoiningState::RequestOnly, 9, 30, "الف"},
                                                    {{0, 0}, 5, GroupJoiningState::Open, 0, 0, std::nullopt}}));
    // A success without a model has no output, while an empty list is an output that holds no
    // rows, so a caller can tell the two apart.
    for (const auto& [body, hasOutput] :
         std::vector<std::pair<std::string, bool>>{{Envelope(0), false}, {Envelope(0, "[]"), true}}) {
        server.AddRoute("GET", "/api/v1/Groups/GetRandomGroups", {.status = 200, .body = body});
        Answers<std::vector<out::GroupServiceOutput>> random;
        ASSERT_TRUE(RunToEnd(groups->GetRandomGroups(random.Callback())));
        EXPECT_EQ(random.only().output.has_value(), hasOutput);
    }
    Answer("POST", "Groups/SendNotification", 0, R"({"groupEventId":321})");
    Answers<out::SendMessageServiceOutput> sent;
    ASSERT_TRUE(RunToEnd(groups->SendNotification("x", sent.Callback())));
    ASSERT_TRUE(sent.only().output.has_value());
    // The reply's groupEventId becomes the output's id.
    EXPECT_EQ(sent.only().output->id, 321);
}

}  // namespace
