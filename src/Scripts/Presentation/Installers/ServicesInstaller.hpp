#pragma once
// The installer of the application's services.

#include "engine/SceneContext.hpp"

namespace Mafia::Presentation::Installers {

class ServicesInstaller : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;

    // The container the installer last ran in: for code that the container does not make.
    static engine::DiContainer* container();
    static void set_container(engine::DiContainer* container);

private:
    void InstallServices(engine::DiContainer& container);
};

}  // namespace Mafia::Presentation::Installers
