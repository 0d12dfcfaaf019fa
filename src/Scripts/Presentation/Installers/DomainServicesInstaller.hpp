#pragma once
// The services area: the domain services over the REST areas and the start-up chain's services
// (version, account, the service response handler and its global reactions, start-up,
// reachability, client, sign-in, shop, badges), the games and lobbies, the social services, and
// the voice chat with its network client.

#include "engine/SceneContext.hpp"

namespace Mafia::Presentation::Installers {

class DomainServicesInstaller : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace Mafia::Presentation::Installers
