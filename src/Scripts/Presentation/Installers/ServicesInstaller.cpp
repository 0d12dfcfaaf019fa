#include "Scripts/Presentation/Installers/ServicesInstaller.hpp"

#include "Scripts/Services/Debugger/DebuggerService.hpp"
#include "Scripts/Services/Dispatcher/DispatcherService.hpp"
#include "Scripts/Services/SceneExecutor/SceneExecutorService.hpp"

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
    InstallServices(container);
}

void ServicesInstaller::InstallServices(engine::DiContainer& container) {
    using namespace Mafia::Services;
    container.Bind<Debugger::IDebuggerService>().To<Debugger::DebuggerService>().AsSingle();
    container.Bind<SceneExecutor::ISceneExecutorService>()
        .FromNewComponentOnNewGameObject<SceneExecutor::SceneExecutorService>("_CoroutineRunner")
        .AsSingle();
    container.BindInterfacesTo<Dispatcher::DispatcherService, Dispatcher::IDispatcherService>().AsSingle();
}

}  // namespace Mafia::Presentation::Installers
