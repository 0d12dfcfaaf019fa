#pragma once
// Makes click catchers: Create copies a template under the UI root (the rectangle bound
// under the id "UIRoot"), lets the container inject its components, and returns its
// ClickableUI.

#include "engine/Container.hpp"

#include <memory>

namespace engine::ui {
class RectTransform;
}
namespace Mafia::Presentation::Components {
class ClickableUI;
}

namespace Mafia::Services::UIFactory {

class UIFactoryService {
public:
    static constexpr const char* kUiRootId = "UIRoot";

    using Inject = engine::Inject<engine::DiContainer, engine::Named<engine::ui::RectTransform, "UIRoot">>;
    UIFactoryService(std::shared_ptr<engine::DiContainer> container, std::shared_ptr<engine::ui::RectTransform> uiParent);

    // The copy's ClickableUI; null (logged, the copy destroyed) when the template's root has none.
    Presentation::Components::ClickableUI* Create(const engine::Prefab& prefab);

private:
    std::shared_ptr<engine::DiContainer> _container;
    std::shared_ptr<engine::ui::RectTransform> _uiParent;
};

}  // namespace Mafia::Services::UIFactory
