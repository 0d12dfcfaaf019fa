/*
 * Sizes a rectangle, one axis at a time, to the minimum or preferred size that LayoutUtility
 * reports for it, while a changed fit mode only marks the layout for a rebuild.
 */
#include "engine/ui/ContentSizeFitter.hpp"

#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/LayoutUtility.hpp"

namespace engine::ui {

void ContentSizeFitter::set_horizontalFit(FitMode mode) {
    if (mode == _horizontal) return;
    _horizontal = mode;
    SetDirty();
}

void ContentSizeFitter::set_verticalFit(FitMode mode) {
    if (mode == _vertical) return;
    _vertical = mode;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    // A mode changed while a rebuild runs marks nothing, so a layout pass cannot queue another one
    // through here.
    if (isActiveAndEnabled() && !LayoutRebuilder::isRebuilding()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::HandleSelfFitting(int axis) {
    const FitMode mode = axis == 0 ? _horizontal : _vertical;
    // An unconstrained axis keeps the size it has, whatever the other axis does.
    if (mode == FitMode::Unconstrained) return;
    auto& rect = rectTransform();
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine::ui
