/*
 * Works out how a graphic appears and whether a world point hits it. A hit must pass the graphic's
 * own rectangle first and then the masks found on the way up to the root.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace engine::ui {

float Graphic::effectiveAlpha() const { return _color.a * CanvasGroup::EffectiveAlpha(gameObject()); }

void Graphic::CrossFadeColor(Color target, float /*duration*/, bool /*ignoreTimeScale*/, bool useAlpha) {
    // The tint changes at once, without a fade. Without useAlpha the present tint's alpha is kept.
    _tint = useAlpha ? target : Color{target.r, target.g, target.b, _tint.a};
    MarkChanged();
}

bool Graphic::Raycast(Vector2 worldPoint) const {
    const auto* rect = RectTransform::Of(gameObject());
    if (!rect || !rect->ContainsWorldPoint(worldPoint)) return false;
    return RectMask2D::PassesMasks(gameObject(), worldPoint);
}

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool RectMask2D::PassesMasks(const GameObject& object, Vector2 worldPoint) {
    // Starts at the object itself, so a mask on the graphic's own object clips it too. One failing
    // mask is enough to reject the point.
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (auto* mask : o->GetComponents<RectMask2D>()) {
            if (!mask->enabled()) continue;
            const auto* rect = RectTransform::Of(*o);
            if (rect && !rect->ContainsWorldPoint(worldPoint)) return false;
        }
    }
    return true;
}

}  // namespace engine::ui
