#pragma once
// The Interrogator game hub's service: one connection to "/signalr/interrogatorGame" at a time, on the pattern of every
// hub service.

#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "Scripts/Services/HubService/HubServiceOf.hpp"

namespace Mafia::Services::HubService {

class InterrogatorGameHubService final : public HubServiceOf<IInterrogatorGameHubService, "/signalr/interrogatorGame"> {
public:
    using HubServiceOf::HubServiceOf;

private:
    std::shared_ptr<HubBase> CreateHub(const std::string& address, const std::string& deviceId,
                                       AccessTokenSource accessToken) override;
};

}  // namespace Mafia::Services::HubService
