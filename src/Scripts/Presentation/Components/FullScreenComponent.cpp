/*
 * Moves an overlay under the canvas found by tag. If the lookup fails, the error is logged and the
 * object is left untouched.
 */
#include "Scripts/Presentation/Components/FullScreenComponent.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Mafia::Presentation::Components {

bool FullScreenComponent::SetParentAsCanvas() {
    auto* canvas = engine().FindWithTag(kCanvasTag);
    if (!canvas) {
        engine().log().Error(std::string("No object is tagged ") + kCanvasTag + " for " + gameObject().path());
        return false;
    }
    gameObject().SetParent(canvas);
    // Scale and offsets are relative to the parent, so they are reset only after the move.
    auto& rect = rectTransform();
    rect.set_localScale({1, 1, 1});
    rect.set_offsetMin({0, 0});
    rect.set_offsetMax({0, 0});
    return true;
}

}  // namespace Mafia::Presentation::Components
