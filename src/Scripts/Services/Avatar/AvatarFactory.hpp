#pragma once
// The avatar-view factory over a template (a layout's prefab). A template whose root has no
// AvatarItemView is a composition fault: Create throws std::logic_error and destroys what it
// made.

#include "Scripts/Services/Avatar/IAvatarFactory.hpp"
#include "engine/Container.hpp"

namespace Mafia::Services::Avatar {

class AvatarFactory final : public IAvatarFactory {
public:
    AvatarFactory(engine::DiContainer& container, engine::Prefab prefab);
    Presentation::Main::User::AvatarItemView& Create() override;

private:
    engine::DiContainer& _container;
    engine::Prefab _prefab;
};

}  // namespace Mafia::Services::Avatar
