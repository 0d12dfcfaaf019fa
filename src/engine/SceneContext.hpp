#pragma once
// The composition of a scene: a component that holds the scene's installers. When the
// scene has been built, the engine composes every context: a new container, the engine's
// own facilities bound, each installer's bindings in order, every object of the scene
// injected, then the container started. Its per-frame hooks run in this component's
// Update and LateUpdate; the container ends with the component.

#include "engine/Container.hpp"
#include "engine/Object.hpp"

#include <memory>
#include <vector>

namespace engine {

class Engine;

class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

class SceneContext : public Component {
public:
    void AddInstaller(std::shared_ptr<Installer> installer) { _installers.push_back(std::move(installer)); }
    template <class T, class... Args>
    T& AddInstaller(Args&&... args) {
        auto installer = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *installer;
        _installers.push_back(std::move(installer));
        return ref;
    }

    void Compose();
    DiContainer* container() const { return _container.get(); }
    // The container of the engine's loaded scene (its first context), null before it is composed:
    // for the program's entry point and tests, which start from the engine. Application code gets
    // what it needs injected instead.
    static DiContainer* Of(const Engine& engine);

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<Installer>> _installers;
    std::unique_ptr<DiContainer> _container;
};

}  // namespace engine
