/*
 * Builds a clickable object from a template in a fixed order: copy under the UI root, inject, then
 * look up the ClickableUI that the caller gets.
 */
#include "Scripts/Services/UIFactory/UIFactoryService.hpp"

#include "Scripts/Presentation/Components/ClickableUI.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Mafia::Services::UIFactory {

UIFactoryService::UIFactoryService(std::shared_ptr<engine::DiContainer> container,
                                   std::shared_ptr<engine::ui::RectTransform> uiParent)
    : _container(std::move(container)), _uiParent(std::move(uiParent)) {}

Presentation::Components::ClickableUI* UIFactoryService::Create(const engine::Prefab& prefab) {
    engine::GameObject& parent = _uiParent->gameObject();
    engine::GameObject& object = prefab(parent.scene(), &parent);
    // Injection comes before the lookup, so a returned ClickableUI already has its dependencies.
    _container->InjectGameObject(object);
    auto* clickable = object.GetComponent<Presentation::Components::ClickableUI>();
    if (!clickable) {
        // Logged before Destroy, because the message takes its path from the object.
        object.engine().log().Error("The template made as '" + object.path() + "' has no ClickableUI");
        object.engine().Destroy(object);
    }
    return clickable;
}

}  // namespace Mafia::Services::UIFactory
