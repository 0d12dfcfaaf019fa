/*
 * Pairs the group hub's message names with service events, then builds hubs from that table and
 * links their events to the service. The string is the name bound on the connection and may differ
 * from the member: "OnGroupEdited" goes to groupEdited.
 */
#include "Scripts/Services/HubService/GroupHubService.hpp"

#include "Scripts/Services/HubService/HubMessageTable.hpp"

namespace Mafia::Services::HubService {

namespace {

using I = IGroupHubService;

// In the hub's declaration order.
constexpr auto kMessages = std::tuple{
    HubMessage("OnlineMemberCountChanges", &I::onlineMemberCountChanges),
    HubMessage("MessageReceived", &I::messageReceived),
    HubMessage("MessageDeleted", &I::messageDeleted),
    HubMessage("MemberCountChanged", &I::memberCountChanged),
    HubMessage("OnGroupEdited", &I::groupEdited),
    HubMessage("OnGroupDeleted", &I::groupDeleted),
};

class GroupHub final : public TableHub<GroupHub, kMessages> {
public:
    using TableHub::TableHub;
};

}  // namespace

// The type of the first argument selects this overload among the hub services' CreateTableHub
// functions.
std::shared_ptr<HubBase> CreateTableHub(IGroupHubService& service, HubServiceBase& base,
                                        const std::string& address, const std::string& deviceId,
                                        AccessTokenSource accessToken) {
    auto hub = std::make_shared<GroupHub>(address, deviceId, std::move(accessToken), base.hubDependencies());
    // Done before the hub is returned, while no connection exists yet to deliver a message.
    RaiseServiceEvents(kMessages, hub->events, service, base.lifetime());
    return hub;
}

}  // namespace Mafia::Services::HubService
