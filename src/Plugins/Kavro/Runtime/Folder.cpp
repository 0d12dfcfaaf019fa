/*
 * Resets the folder's rect in each late update, so an earlier move, turn or scaling does not last;
 * without a RectTransform the reset does nothing.
 */
#include "Plugins/Kavro/Runtime/Folder.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Plugins::Kavro::Runtime {

void Folder::LateUpdate() {
    if (auto* rect = gameObject().GetComponent<engine::ui::RectTransform>()) {
        rect->set_position({0, 0, 0});
        rect->set_rotationZ(0);
        rect->set_localScale({1, 1, 1});
    }
}

void Folder::Flatten() {
    auto& folder = gameObject();
    for (auto* child : folder.children()) {
        child->set_name(folder.name() + "/" + child->name());
        child->SetParent(folder.parent());
    }
    // Destroyed last, because the loop reads the folder's name and parent.
    engine().Destroy(folder);
}

}  // namespace Plugins::Kavro::Runtime
