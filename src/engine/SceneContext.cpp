/*
 * Builds a scene's container once, passes the component's frame updates on to it and disposes of
 * it when the component is destroyed.
 */
#include "engine/SceneContext.hpp"

#include "engine/Engine.hpp"

namespace engine {

void SceneContext::Compose() {
    if (_container) return;
    _container = std::make_unique<DiContainer>(&scene());
    auto& c = *_container;
    c.Bind<Engine>().FromInstance(engine());
    c.Bind<EngineLog>().FromInstance(engine().logShared());
    c.Bind<MainThreadQueue>().FromInstance(engine().mainThreadShared());
    c.Bind<JobScheduler>().FromInstance(engine().jobs());
    c.Bind<net::HttpClient>().FromInstance(engine().http());
    c.Bind<Scene>().FromInstance(scene());
    // Installers run after the engine's bindings and before any injection, so objects can receive
    // what either has bound.
    for (auto& installer : _installers) installer->InstallBindings(c);
    // Listed after the installers have run, so roots they add to this scene are injected too.
    std::vector<GameObject*> roots = scene().roots();
    for (auto* root : roots) c.InjectGameObject(*root);
    c.Start();
}

DiContainer* SceneContext::Of(const Engine& engine) {
    auto* context = engine.FindObjectOfType<SceneContext>(true);
    return context ? context->container() : nullptr;
}

void SceneContext::Update() {
    if (_container) _container->Tick();
}

void SceneContext::LateUpdate() {
    if (_container) _container->LateTick();
}

void SceneContext::OnDestroy() {
    // The container is still reachable through container() while it disposes.
    if (_container) _container->Dispose();
    _container.reset();
}

}  // namespace engine
