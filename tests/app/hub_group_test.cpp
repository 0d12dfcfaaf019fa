// The group hub's service: every server message raises its own event with its arguments
// decoded; the group event goes on exactly as received, whatever its type.

#include "hub_services_support.hpp"

#include "Scripts/Services/HubService/GroupHubService.hpp"

namespace {

using namespace hubtest;
using Mafia::Services::HubService::GroupHubService;
constexpr const char* kPath = "/signalr/group";

TEST_F(HubServices, ThreadedGroupHubEveryMessageRaisesItsOwnEventWithItsArguments) {
    auto hub = Make<GroupHubService>(kPath);
    journal.Watch("groupDeleted", hub->groupDeleted);
    journal.Watch("groupEdited", hub->groupEdited);
    journal.Watch("memberCountChanged", hub->memberCountChanged);
    journal.Watch("messageDeleted", hub->messageDeleted);
    journal.Watch("messageReceived", hub->messageReceived);
    journal.Watch("onlineMemberCountChanges", hub->onlineMemberCountChanges);
    ASSERT_TRUE(Connect(*hub, kPath));
    ExpectRaised(kPath, {
        {"OnlineMemberCountChanges", "[12]", "onlineMemberCountChanges(12)"},
        {"MessageReceived", R"([{"id":41,"eventType":4,"createdDate":"2026-12-27T18:00:00Z","event":"{\"message\":\"سلام\",\"user\":{\"id\":3}}"}])",
         "messageReceived", {R"("event":"{\"message\":\"سلام\",\"user\":{\"id\":3}}")", R"("eventType":4,"id":41)"}},
        // A type the decoder rejects is still passed on as it came.
        {"MessageReceived", R"([{"id":42,"eventType":9,"event":"{}"}])", "messageReceived", {R"("eventType":9,"id":42)"}},
        {"MessageDeleted", "[9007199254740993]", "messageDeleted(9007199254740993)"},
        {"MemberCountChanged", "[30]", "memberCountChanged(30)"},
        {"OnGroupEdited", R"([{"title":"گروه","description":"a\u200cb","badge":"{\"iconId\":2}","joiningStatus":1,"minLevelToJoin":5,"minScoreToJoin":100,"province":3}])",
         "groupEdited", {R"("badge":"{\"iconId\":2}")", "\"description\":\"a\u200cb\"", R"("joiningStatus":1,"minLevelToJoin":5,"minScoreToJoin":100,"province":3,"title":"گروه")"}},
        {"OnGroupDeleted", R"(["گروه حذف شد"])", R"(groupDeleted("گروه حذف شد"))"},
    });
    ExpectInvoked(kPath, {});
}

}  // namespace
