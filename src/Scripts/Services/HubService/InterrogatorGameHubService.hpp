#pragma once
// The Interrogator game hub's service: one connection to "/signalr/interrogatorGame" at a time, on the pattern of every
// hub service.

#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "Scripts/Services/HubService/HubServiceOf.hpp"

namespace Mafia::Services::HubService {

class InterrogatorGameHubService final : public HubServiceOf<IInterrogatorGameHubService, "/signalr/interrogatorGame"> {
public:
    using HubServiceOf::HubServiceOf;
};

// Makes the service's hub with the hub's table of messages.
std::shared_ptr<HubBase> CreateTableHub(IInterrogatorGameHubService& service, HubServiceBase& base,
                                        const std::string& address, const std::string& deviceId,
                                        AccessTokenSource accessToken);

}  // namespace Mafia::Services::HubService
