/*
 * Answers size queries by reducing an object's layout elements to one number, and turns a change
 * of a LayoutElement into queued rebuilds. The size getters choose a property by axis, 0 for width
 * and anything else for height, and hand it to one shared routine, so the same priority rules
 * apply to all. Nothing is cached: each query walks the components again.
 */
#include "engine/ui/LayoutUtility.hpp"

#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <limits>

namespace engine::ui {

namespace {
template <class Getter>
float LayoutProperty(const RectTransform& rect, Getter get, float fallback) {
    float value = fallback;
    int bestPriority = std::numeric_limits<int>::min();
    for (auto* element : rect.gameObject().GetComponents<ILayoutElement>()) {
        const auto* component = dynamic_cast<const Component*>(element);
        if (component && !component->enabled()) continue;
        const float v = get(*element);
        // Skipped before its priority is read, so an unset value cannot hide a lower priority.
        // With -1 at priority 5, 50 and 80 at priority 1 and 200 at priority 0, the result is 80.
        if (v < 0) continue;
        const int priority = element->layoutPriority();
        if (priority > bestPriority) {
            bestPriority = priority;
            value = v;
        } else if (priority == bestPriority && v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                                      : LayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    // A minimum of 100 with a preferred size of 60 gives 100.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (auto* ignorer : rect.gameObject().GetComponents<ILayoutIgnorer>()) {
        const auto* component = dynamic_cast<const Component*>(ignorer);
        if (component && component->enabled() && ignorer->ignoreLayout()) return true;
    }
    return false;
}

void LayoutElement::MarkDirty() {
    if (LayoutRebuilder::isRebuilding()) return;
    // The parent is marked separately because the walk up from this rect passes through layout
    // groups only; a parent with another kind of controller would be missed. Where the parent is a
    // group, both marks reach the same root, which is queued once.
    if (auto* parent = rectTransform().parent()) LayoutRebuilder::MarkLayoutForRebuild(*parent);
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine::ui
