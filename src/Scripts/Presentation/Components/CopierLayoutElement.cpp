/*
 * Reports preferred sizes taken from another rectangle and keeps the layout in step with it. The
 * size getters read the source live through Copied, while LateUpdate compares the target's size
 * with the last one seen and calls SetDirty when it differs.
 */
#include "Scripts/Presentation/Components/CopierLayoutElement.hpp"

#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Mafia::Presentation::Components {

// Axis 0 is the width, any other value the height.
float CopierLayoutElement::Copied(int axis) const {
    const FitMode mode = axis == 0 ? horizontal : vertical;
    const auto& source = copyTarget && mode == FitMode::Constrained ? *copyTarget : rectTransform();
    return axis == 0 ? source.rect().width : source.rect().height;
}

float CopierLayoutElement::preferredWidth() const { return m_preferedWidth > 0 ? m_preferedWidth : Copied(0); }

float CopierLayoutElement::preferredHeight() const { return m_preferedHeight > 0 ? m_preferedHeight : Copied(1); }

void CopierLayoutElement::SetDirty() {
    // A request made during a rebuild is dropped, so a rebuild cannot queue another from within
    // itself.
    if (engine::ui::LayoutRebuilder::isRebuilding()) return;
    if (auto* parent = rectTransform().parent()) engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*parent);
    engine::ui::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void CopierLayoutElement::OnEnable() { SetDirty(); }

void CopierLayoutElement::OnDisable() { SetDirty(); }

void CopierLayoutElement::LateUpdate() {
    // Follow the target: a copied size that changed needs the layout laid out again.
    if (!copyTarget) return;
    const auto size = copyTarget->rect().size();
    if (size == _seenTargetSize) return;
    // Remembered before marking, so one change queues one rebuild. The initial (-1, -1) makes a
    // target's first ordinary size count as a change.
    _seenTargetSize = size;
    SetDirty();
}

}  // namespace Mafia::Presentation::Components
