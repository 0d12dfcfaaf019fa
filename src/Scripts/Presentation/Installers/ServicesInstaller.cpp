#include "Scripts/Presentation/Installers/ServicesInstaller.hpp"

#include "Scripts/Presentation/Installers/DialogsInstaller.hpp"
#include "Scripts/Presentation/Installers/DomainServicesInstaller.hpp"
#include "Scripts/Presentation/Installers/HubsInstaller.hpp"
#include "Scripts/Presentation/Installers/PagesInstaller.hpp"
#include "Scripts/Presentation/Installers/PlatformServicesInstaller.hpp"
#include "Scripts/Presentation/Installers/RestClientInstaller.hpp"
#include "Scripts/Presentation/Installers/StorageInstaller.hpp"

#include <atomic>

namespace Mafia::Presentation::Installers {

namespace {
std::atomic<engine::DiContainer*> g_container{nullptr};

// Forgets the static reference when its container ends, so nothing reaches a dead one.
class ContainerRelease final : public engine::IDisposable {
public:
    explicit ContainerRelease(engine::DiContainer* container) : _container(container) {}
    void Dispose() override {
        auto* expected = _container;
        g_container.compare_exchange_strong(expected, nullptr);
    }

private:
    engine::DiContainer* _container;
};
}  // namespace

engine::DiContainer* ServicesInstaller::container() { return g_container.load(); }
void ServicesInstaller::set_container(engine::DiContainer* container) { g_container.store(container); }

void ServicesInstaller::InstallBindings(engine::DiContainer& container) {
    set_container(&container);
    container.BindInterfacesTo<ContainerRelease>().FromInstance(std::make_shared<ContainerRelease>(&container));
    if (_scope == Scope::MainThreadOnly) {
        PlatformServicesInstaller::InstallMainThreadServices(container);
        return;
    }
    PlatformServicesInstaller().InstallBindings(container);
    StorageInstaller().InstallBindings(container);
    RestClientInstaller().InstallBindings(container);
    DomainServicesInstaller().InstallBindings(container);
    HubsInstaller().InstallBindings(container);
    if (!_client) return;
    DialogsInstaller(*_client).InstallBindings(container);
    PagesInstaller(*_client).InstallBindings(container);
}

}  // namespace Mafia::Presentation::Installers
