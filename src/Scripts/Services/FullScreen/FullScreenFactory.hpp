#pragma once
// The overlay factory over a template. A template whose root lacks a FullScreenComponent
// is a composition fault: Create throws std::logic_error (the made object is destroyed).

#include "Scripts/Services/FullScreen/IFullScreenFactory.hpp"
#include "engine/Container.hpp"

namespace Mafia::Services::FullScreen {

class FullScreenFactory final : public IFullScreenFactory {
public:
    // The name of the shipped overlay template.
    static constexpr const char* kTemplateName = "Common/FullScreen";

    FullScreenFactory(engine::DiContainer& container, engine::Prefab prefab);
    Presentation::Components::FullScreenComponent& Create() override;

private:
    engine::DiContainer& _container;
    engine::Prefab _prefab;
};

}  // namespace Mafia::Services::FullScreen
