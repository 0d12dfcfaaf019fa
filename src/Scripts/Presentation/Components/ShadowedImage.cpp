/*
 * Copies another image's placement from a job started in LateUpdate, once pending layout work has
 * drained.
 */
#include "Scripts/Presentation/Components/ShadowedImage.hpp"

#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Mafia::Presentation::Components {

void ShadowedImage::FollowTarget() {
    if (!target) return;
    const auto& source = target->rectTransform();
    auto& own = rectTransform();
    // With size 8 the margin is 40, so the shadow is 80 units wider and higher than its target.
    const float margin = static_cast<float>(size + kMargin);
    own.set_anchorMin(source.anchorMin());
    own.set_anchorMax(source.anchorMax());
    own.set_offsetMin(source.offsetMin() - engine::ui::Vector2{margin, margin});
    own.set_offsetMax(source.offsetMax() + engine::ui::Vector2{margin, margin});
    // Set last, because changing the offsets also moves the anchored position.
    own.set_anchoredPosition(source.anchoredPosition() + offset);
}

void ShadowedImage::LateUpdate() {
    // A job still waiting for layout is left to finish instead of being joined by a second one.
    if (!target || (_follow && !_follow->IsDone())) return;
    _follow = StartJob(Follow());
}

engine::Job ShadowedImage::Follow() {
    while (engine::ui::LayoutRebuilder::isRebuilding() || engine::ui::LayoutRebuilder::pendingCount() > 0)
        co_await engine::NextFrame();
    FollowTarget();
}

}  // namespace Mafia::Presentation::Components
