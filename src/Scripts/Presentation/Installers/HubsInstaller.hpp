#pragma once
// The hubs area: what every hub is made with (HubDependencies) and the hub services, one per
// hub of the game server. Their wait box (the dialogs' wait overlay) is bound with the dialogs;
// without it a hub starts without one.

#include "engine/SceneContext.hpp"

namespace Mafia::Presentation::Installers {

class HubsInstaller : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace Mafia::Presentation::Installers
