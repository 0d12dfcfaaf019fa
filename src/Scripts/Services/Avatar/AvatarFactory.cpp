/*
 * Builds avatar views by copying a template into the container's scene and injecting services into
 * the copy. The container is held by reference, so it must outlive the factory.
 */
#include "Scripts/Services/Avatar/AvatarFactory.hpp"

#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"

#include <stdexcept>

namespace Mafia::Services::Avatar {

AvatarFactory::AvatarFactory(engine::DiContainer& container, engine::Prefab prefab)
    : _container(container), _prefab(std::move(prefab)) {
    // Tests the member, because the parameter has already been moved from.
    if (!_prefab) throw std::invalid_argument("AvatarFactory needs the avatar-view template");
}

Presentation::Main::User::AvatarItemView& AvatarFactory::Create() {
    engine::GameObject& made = _prefab(*_container.scene(), nullptr);
    auto* view = made.GetComponent<Presentation::Main::User::AvatarItemView>();
    // Checked before injection, so a copy without the view is destroyed before any service reaches
    // it.
    if (!view) {
        made.engine().Destroy(made);
        throw std::logic_error("The avatar-view template has no AvatarItemView on its root");
    }
    _container.InjectGameObject(made);
    return *view;
}

}  // namespace Mafia::Services::Avatar
