#pragma once
// The installer of the application's services.

#include "engine/SceneContext.hpp"

namespace Mafia::Presentation::Installers {

class ServicesInstaller : public engine::Installer {
public:
    // What to bind: every service (the application), or only the main-thread primitives
    // (dispatcher, debugger, scene executor) for compositions that bring the rest themselves.
    enum class Scope { Everything, MainThreadOnly };
    explicit ServicesInstaller(Scope scope = Scope::Everything) : _scope(scope) {}

    void InstallBindings(engine::DiContainer& container) override;

    // The container the installer last ran in: for code that the container does not make.
    static engine::DiContainer* container();
    static void set_container(engine::DiContainer* container);

private:
    void InstallMainThreadServices(engine::DiContainer& container);
    void InstallServices(engine::DiContainer& container);

    Scope _scope;
};

}  // namespace Mafia::Presentation::Installers
