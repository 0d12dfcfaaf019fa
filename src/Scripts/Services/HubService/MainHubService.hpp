#pragma once
// The main hub's service: one connection to "/signalr/main" at a time. Besides the pattern of
// every hub service it keeps the last voice data, stored before its event is raised, and
// writes an error line to the log whenever its connection closes or fails.

#include "Scripts/Services/HubService/HubServiceOf.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"

namespace Mafia::Services::HubService {

class MainHubService final : public HubServiceOf<IMainHubService, "/signalr/main"> {
public:
    using HubServiceOf::HubServiceOf;
};

// Makes the service's hub with the hub's table of messages.
std::shared_ptr<HubBase> CreateTableHub(IMainHubService& service, HubServiceBase& base,
                                        const std::string& address, const std::string& deviceId,
                                        AccessTokenSource accessToken);

}  // namespace Mafia::Services::HubService
