// Group events decoded from their content text: each kind into its class, the keys applied in
// the order of the text, and a history that keeps every record that decodes, ordered by id.

#include "Scripts/Presentation/Settings/AppSettings.hpp"
#include "Scripts/Services/Debugger/DebuggerService.hpp"
#include "Scripts/Services/Groups/GroupEventsService.hpp"
#include "engine/Log.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Mafia::Services::Groups;
using namespace Mafia::Services::Groups::Models::Events;
using Mafia::Domain::Enums::GroupEventType;
using Mafia::WebApi::Groups::Models::GroupEventApiOutput;

// An absent event means the record carries no content at all, which is a different case from the
// text null. The cast of the type checks no range, so kinds such as 9, -1 and 12 can be handed to
// the service.
GroupEventApiOutput Record(int type, std::optional<std::string> event, std::int64_t id = 1) {
    GroupEventApiOutput record;
    record.eventType = static_cast<GroupEventType>(type);
    record.event = std::move(event);
    record.id = id;
    return record;
}

// Keeps an absent user apart from a user without a name: a null pointer gives none, while a user
// with id 2 and no name gives 2:null.
std::string User(const std::shared_ptr<GroupUser>& user) {
    if (!user) return "none";
    return std::to_string(user->id) + ":" + user->displayName.value_or("null");
}

// The decoded event in one line: its class and every field.
std::string Describe(const GroupEvent& event) {
    // The casts are tried in turn and the class name leads the line, so a kind decoded into a
    // different class fails the comparison even when its fields agree.
    if (const auto* m = dynamic_cast<const MessageGroupEvent*>(&event)) {
        const auto& u = *m->user;
        return "Message " + User(m->user) + " avatar=" + std::to_string(u.avatar) + " frame=" + std::to_string(u.frame) +
               " crown=" + std::to_string(u.crown) + " level=" + std::to_string(u.level) +
               " role=" + std::to_string(static_cast<int>(u.role)) + " message=" + m->message.value_or("null");
    }
    if (const auto* r = dynamic_cast<const RequestJoiningGroupEvent*>(&event))
        return "RequestJoining " + User(r->user) + " message=" + r->message.value_or("null");
    if (const auto* j = dynamic_cast<const JoiningResultGroupEvent*>(&event))
        return "JoiningResult " + User(j->user) + " status=" + std::to_string(static_cast<int>(j->status));
    if (const auto* c = dynamic_cast<const ChangeRoleGroupEvent*>(&event))
        return "ChangeRole " + User(c->user) + " new=" + std::to_string(static_cast<int>(c->newGroupRole)) +
               " old=" + std::to_string(static_cast<int>(c->oldGroupRole));
    if (const auto* k = dynamic_cast<const KickGroupEvent*>(&event))
        return "Kick " + User(k->user) + " kicked=" + User(k->kickedUser) + " kicker=" + User(k->kickerUser);
    return "Group " + User(event.user);
}

class GroupEvents : public ::testing::Test {
protected:
    // Declared before the service because members are built in the order of declaration and the
    // service takes this log. googletest makes a new fixture for each test, so the log holds the
    // lines of one test.
    std::shared_ptr<engine::EngineLog> log = std::make_shared<engine::EngineLog>();
    GroupEventsService service{std::make_shared<Mafia::Services::Debugger::DebuggerService>(
        std::make_shared<Mafia::Presentation::Settings::AppSettings>(), nullptr, log)};
};

// Each row is decoded alone and compared as one line of text. A nested user replaces the whole
// user built so far, while a flat key writes its one field. So the flat pair Flat and 1 followed
// by a nested user Nested and 2 gives 2:Nested, and userId 1 after that nested user gives
// 1:Nested.
TEST_F(GroupEvents, EachKindDecodesIntoItsClassWithTheLaterKeyWinning) {
    struct Case {
        const char* name;
        int type;
        const char* text;
        const char* decoded;
    };
    // acceptedJoining writes the status as well: true gives 0, false gives 1 and null leaves it
    // alone, so status 2 followed by false ends as 1. A nested user that comes last also resets
    // the flat fields it lacks: userLevel 20 and crown 9 both end as 0 in the row of kind 8.
    const std::vector<Case> cases = {
        {"request, flat keys", 0, R"({"message":"لطفا","userDisplayName":"علی","userId":5})", "RequestJoining 5:علی message=لطفا"},
        {"request, nested user after the flat keys", 0, R"({"userDisplayName":"Flat","userId":1,"user":{"displayName":"Nested","id":2}})",
         "RequestJoining 2:Nested message=null"},
        {"request, flat key after the nested user", 0, R"({"user":{"displayName":"Nested","id":2},"userId":1})",
         "RequestJoining 1:Nested message=null"},
        {"nested user without a name feeds null", 2, R"({"userDisplayName":"Flat","user":{"id":2}})", "Group 2:null"},
        {"keys of any case, nulls and unknown keys passed over", 3, R"({"UserId":6,"userDisplayName":null,"extra":{"a":[1]},"user":null})",
         "Group 6:null"},
        {"edited", 7, R"({"userId":8,"userDisplayName":"x"})", "Group 8:x"},
        {"accepted", 1, R"({"userId":1,"acceptedJoining":true})", "JoiningResult 1:null status=0"},
        {"rejected", 1, R"({"userId":1,"acceptedJoining":false})", "JoiningResult 1:null status=1"},
        {"neither acceptedJoining nor status", 1, R"({"userId":1})", "JoiningResult 1:null status=0"},
        {"acceptedJoining null keeps the status", 1, R"({"status":3,"acceptedJoining":null})", "JoiningResult 0:null status=3"},
        {"acceptedJoining after the status", 1, R"({"status":2,"acceptedJoining":false})", "JoiningResult 0:null status=1"},
        {"status after acceptedJoining", 1, R"({"acceptedJoining":true,"status":3})", "JoiningResult 0:null status=3"},
        {"message from the nested user only", 4, R"({"message":"hi","user":{"displayName":"U","id":3,"avatar":4,"frame":5,"crown":6,"groupRole":1,"level":12}})",
         "Message 3:U avatar=4 frame=5 crown=6 level=12 role=1 message=hi"},
        {"message, flat keys after the nested user", 4, R"({"user":{"id":3,"groupRole":1,"level":12,"avatar":4},"userLevel":20,"userRole":2,"avatar":7})",
         "Message 3:null avatar=7 frame=0 crown=0 level=20 role=2 message=null"},
        {"message, nested user after the flat keys", 8, R"({"userLevel":20,"userRole":2,"crown":9,"user":{"id":3}})",
         "Message 3:null avatar=0 frame=0 crown=0 level=0 role=0 message=null"},
        {"role change", 5, R"({"user":{"id":4,"displayName":"m","groupRole":2},"newGroupRole":1})", "ChangeRole 4:m new=1 old=2"},
        {"role change, flat old role after the user", 5, R"({"user":{"id":4,"groupRole":2},"oldGroupRole":0,"newGroupRole":1})",
         "ChangeRole 4:null new=1 old=0"},
        {"kick", 6, R"({"kickedUser":{"displayName":"a","id":1},"kickerUserId":2,"kickerUserDisplayName":"b"})", "Kick none kicked=1:a kicker=2:b"},
        {"kick, flat pair after the nested one", 6, R"({"kickerUser":{"displayName":"b","id":2},"kickerUserId":3})", "Kick none kicked=0:null kicker=3:b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // The id 77 differs from Record's fallback of 1, so the id check below shows that the
        // record's id is carried over.
        auto decoded = service.DeserializeGroupEvent(Record(c.type, c.text, 77), &error);
        ASSERT_TRUE(decoded) << error;
        EXPECT_EQ(Describe(*decoded->data), c.decoded);
        EXPECT_EQ(decoded->id, 77);
        EXPECT_EQ(static_cast<int>(decoded->type), c.type);
    }
}

TEST_F(GroupEvents, AMessageHoldsItsAuthorAsTheSameObjectInBothPlaces) {
    auto decoded = service.DeserializeGroupEvent(Record(4, R"({"user":{"id":3,"groupRole":1,"level":12}})"));
    ASSERT_TRUE(decoded);
    const auto& message = dynamic_cast<const MessageGroupEvent&>(*decoded->data);
    // Compares addresses, not contents: the class and its base each have a member named user, and
    // two equal copies would drift apart once one of them is changed.
    EXPECT_EQ(message.user.get(), message.GroupEvent::user.get());
    EXPECT_EQ(message.user->level, 12);
}

TEST_F(GroupEvents, ARecordThatDoesNotDecodeSaysWhy) {
    struct Case {
        int type;
        std::optional<std::string> text;
        const char* error;  // the start of the reason
    };
    // Missing content, the text null and content that is no object each have their own reason. The
    // empty start marks the broken JSON, whose wording is left open. A bad value is reported under
    // its outermost key, so a wrong level inside user starts with user.
    const std::vector<Case> cases = {
        {9, "{}", "Invalid group event type 9"},
        {-1, "{}", "Invalid group event type -1"},
        {2, std::nullopt, "the event has no content"},
        {2, "null", "the event's content is null"},
        {4, "[1]", "the event's content is not an object"},
        {4, R"({"message":)", ""},
        {0, R"({"userId":"five"})", "userId: "},
        {4, R"({"user":{"level":"high"}})", "user: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("(absent)"));
        std::string error;
        EXPECT_FALSE(service.DeserializeGroupEvent(Record(c.type, c.text), &error));
        EXPECT_FALSE(error.empty());
        // rfind from position 0 matches at the start of the text or not at all. An empty start
        // matches any text, which is why the reason is also checked for not being empty.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST_F(GroupEvents, AHistoryKeepsWhatDecodesOrderedByIdAndLogsWhatItLeavesOut) {
    // Kind 12 is unknown and the text of id 6 is no JSON, so ids 4 and 6 drop out. The two records
    // with id 3 both stay, in the order they were given.
    const auto events = service.DeserializeGroupEvents({
        Record(2, R"({"userId":70})", 7),
        Record(2, R"({"userId":30})", 3),
        Record(12, "{}", 4),
        Record(2, R"({"userId":50})", 5),
        Record(4, "not json", 6),
        Record(3, R"({"userId":31})", 3),
    });
    std::vector<std::string> seen;
    for (const auto& e : events) seen.push_back(std::to_string(e.id) + "/" + User(e.data->user));
    EXPECT_EQ(seen, (std::vector<std::string>{"3/30:null", "3/31:null", "5/50:null", "7/70:null"}));
    const auto errors = log->Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u) << "logged whatever the debug switch";
    EXPECT_EQ(errors[0], "Group event 4 left out: Invalid group event type 12");
    EXPECT_EQ(errors[1].rfind("Group event 6 left out: ", 0), 0u);
    EXPECT_TRUE(service.DeserializeGroupEvents({}).empty());
}

}  // namespace
