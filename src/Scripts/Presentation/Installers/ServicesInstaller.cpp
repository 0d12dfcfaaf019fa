/*
 * Fills one container area by area, calling the other installers in a fixed order; the narrow
 * scope or the absence of settings cuts the list short.
 */
#include "Scripts/Presentation/Installers/ServicesInstaller.hpp"

#include "Scripts/Presentation/Installers/AreaInstallers.hpp"

namespace Mafia::Presentation::Installers {

void ServicesInstaller::InstallBindings(engine::DiContainer& container) {
    if (_scope == Scope::MainThreadOnly) {
        PlatformServicesInstaller::InstallMainThreadServices(container);
        return;
    }
    PlatformServicesInstaller().InstallBindings(container);
    StorageInstaller().InstallBindings(container);
    RestClientInstaller().InstallBindings(container);
    DomainServicesInstaller().InstallBindings(container);
    HubsInstaller().InstallBindings(container);
    // Both remaining installers dereference the optional settings, so they must stay below this
    // return.
    if (!_client) return;
    DialogsInstaller(*_client).InstallBindings(container);
    PagesInstaller(*_client).InstallBindings(container);
}

}  // namespace Mafia::Presentation::Installers
