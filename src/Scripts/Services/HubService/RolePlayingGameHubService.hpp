#pragma once
// The RolePlaying game hub's service: one connection to "/signalr/CustomGame" at a time, on the pattern of every
// hub service.

#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/HubService/HubServiceOf.hpp"

namespace Mafia::Services::HubService {

class RolePlayingGameHubService final : public HubServiceOf<IRolePlayingGameHubService, "/signalr/CustomGame"> {
public:
    using HubServiceOf::HubServiceOf;

    // Raised for "UnmarkedAsSelectPlayersByNostradamus"; not part of the interface.
    engine::Event<> unmarkedAsSelectPlayersByNostradamus;
};

// Makes the service's hub with the hub's table of messages.
std::shared_ptr<HubBase> CreateTableHub(IRolePlayingGameHubService& service, HubServiceBase& base,
                                        const std::string& address, const std::string& deviceId,
                                        AccessTokenSource accessToken);

}  // namespace Mafia::Services::HubService
