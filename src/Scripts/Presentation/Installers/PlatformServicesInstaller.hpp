#pragma once
// The platform area: the main-thread primitives (debugger, scene executor, dispatcher) and the
// services that stand for the device and the process (serializer, platform facts, cryptography,
// permissions, system information, audio, analytics, the application, external links and
// external navigation).

#include "engine/SceneContext.hpp"

namespace Mafia::Presentation::Installers {

class PlatformServicesInstaller : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
    // Only the main-thread primitives, for compositions that bring the rest themselves.
    static void InstallMainThreadServices(engine::DiContainer& container);
};

}  // namespace Mafia::Presentation::Installers
