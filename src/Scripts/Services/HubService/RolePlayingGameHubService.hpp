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

private:
    std::shared_ptr<HubBase> CreateHub(const std::string& address, const std::string& deviceId,
                                       AccessTokenSource accessToken) override;
};

}  // namespace Mafia::Services::HubService
