/*
 * Builds an overlay by copying the template into the container's scene, injecting the copy and
 * then looking up its FullScreenComponent.
 */
#include "Scripts/Services/FullScreen/FullScreenFactory.hpp"

#include "Scripts/Presentation/Components/FullScreenComponent.hpp"
#include "engine/Engine.hpp"

#include <stdexcept>

namespace Mafia::Services::FullScreen {

// The container is kept by reference, so it has to outlive the factory.
FullScreenFactory::FullScreenFactory(engine::DiContainer& container, engine::Prefab prefab)
    : _container(container), _prefab(std::move(prefab)) {}

Presentation::Components::FullScreenComponent& FullScreenFactory::Create() {
    // Tested before the copy is made, so this failure leaves nothing to destroy.
    if (!_container.scene()) throw std::logic_error("The full-screen factory's container has no scene");
    engine::GameObject& object = _prefab(*_container.scene(), nullptr);
    _container.InjectGameObject(object);
    auto* made = object.GetComponent<Presentation::Components::FullScreenComponent>();
    if (!made) {
        object.engine().Destroy(object);
        throw std::logic_error("The full-screen template has no FullScreenComponent");
    }
    return *made;
}

}  // namespace Mafia::Services::FullScreen
