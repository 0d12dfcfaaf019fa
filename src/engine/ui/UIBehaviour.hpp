#pragma once
// The base of UI components: a component whose object has a RectTransform.

#include "engine/Object.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

class UIBehaviour : public Component {
public:
    // The object's RectTransform, added on first use when the object has none.
    RectTransform& rectTransform() const { return RequireRectTransform(gameObject()); }
    // Active in the hierarchy and enabled.
    bool IsActive() const { return isActiveAndEnabled(); }
};

}  // namespace engine::ui
