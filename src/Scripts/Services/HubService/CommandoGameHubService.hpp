#pragma once
// The Commando game hub's service: one connection to "/signalr/commandoGame" at a time, on the pattern of every
// hub service.

#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "Scripts/Services/HubService/HubServiceOf.hpp"

namespace Mafia::Services::HubService {

class CommandoGameHubService final : public HubServiceOf<ICommandoGameHubService, "/signalr/commandoGame"> {
public:
    using HubServiceOf::HubServiceOf;

private:
    std::shared_ptr<HubBase> CreateHub(const std::string& address, const std::string& deviceId,
                                       AccessTokenSource accessToken) override;
};

}  // namespace Mafia::Services::HubService
