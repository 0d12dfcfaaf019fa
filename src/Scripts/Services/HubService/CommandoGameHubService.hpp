#pragma once
// The Commando game hub's service: one connection to "/signalr/commandoGame" at a time, on the pattern of every
// hub service.

#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "Scripts/Services/HubService/HubServiceOf.hpp"

namespace Mafia::Services::HubService {

class CommandoGameHubService final : public HubServiceOf<ICommandoGameHubService, "/signalr/commandoGame"> {
public:
    using HubServiceOf::HubServiceOf;
};

// Makes the service's hub with the hub's table of messages.
std::shared_ptr<HubBase> CreateTableHub(ICommandoGameHubService& service, HubServiceBase& base,
                                        const std::string& address, const std::string& deviceId,
                                        AccessTokenSource accessToken);

}  // namespace Mafia::Services::HubService
