/*
 * Combines group settings by walking from an object up through its parents; the three queries
 * share that walk and differ only in what they gather from each enabled group. Setting alpha
 * clamps it first and signals a change only when the clamped value differs.
 */
#include "engine/ui/CanvasGroup.hpp"

#include <algorithm>

namespace engine::ui {

void CanvasGroup::set_alpha(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == _alpha) return;
    _alpha = value;
    MarkChanged(true);
}

namespace {
// Visits the enabled groups from the object upwards until one ignores its parents.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (auto* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            visit(*group);
            // The walk stops only after this object's other groups are visited, so they still
            // count.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    // Two groups at 0.5 give 0.25; no groups give 1.
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts(); });
    return allowed;
}

}  // namespace engine::ui
