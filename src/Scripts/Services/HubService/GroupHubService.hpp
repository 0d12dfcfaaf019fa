#pragma once
// The group hub's service: one connection to "/signalr/group" at a time, on the pattern of
// every hub service. It makes no calls.

#include "Scripts/Services/HubService/HubServiceOf.hpp"
#include "Scripts/Services/HubService/IGroupHubService.hpp"

namespace Mafia::Services::HubService {

class GroupHubService final : public HubServiceOf<IGroupHubService, "/signalr/group"> {
public:
    using HubServiceOf::HubServiceOf;
};

// Makes the service's hub with the hub's table of messages.
std::shared_ptr<HubBase> CreateTableHub(IGroupHubService& service, HubServiceBase& base,
                                        const std::string& address, const std::string& deviceId,
                                        AccessTokenSource accessToken);

}  // namespace Mafia::Services::HubService
