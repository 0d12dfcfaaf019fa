/*
 * Adds press scaling and sounds on top of the base button's pointer handling. The handlers share
 * _pointerIsDown, which tells whether the press is still on, and _initialScale, the resting scale
 * that each animation starts from or returns to. AnimateTo keeps at most one scale tween in
 * _scaleTween by killing the old one first.
 */
#include "Scripts/Presentation/Components/CustomButton.hpp"

#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "engine/Engine.hpp"
#include "engine/anim/TweenDriver.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Mafia::Presentation::Components {

using engine::ui::Vector3;

engine::ui::RectTransform& CustomButton::Target() const {
    return animationTarget ? *animationTarget : rectTransform();
}

void CustomButton::OnEnable() {
    Button::OnEnable();
    // Read on each enable, so a scale changed while disabled becomes the new resting scale.
    _initialScale = Target().localScale();
    _pointerIsDown = false;
}

void CustomButton::OnDisable() {
    Button::OnDisable();
    KillTween();
    // Without this a button disabled in mid-press would stay shrunk, and the next OnEnable would
    // take that as its resting scale.
    Target().set_localScale(_initialScale);
    _pointerIsDown = false;
}

void CustomButton::OnDestroy() { KillTween(); }

void CustomButton::OnPointerDown(engine::ui::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    if (!CanPress()) return;
    _pointerIsDown = true;
    // The goal comes from the resting scale, not the current one, so quick presses do not add up:
    // 1.0 with factor 0.8 gives 0.8 each time.
    if (scalable) AnimateTo(_initialScale * scaleFactor);
    PlaySound(pointerDown);
}

void CustomButton::OnPointerUp(engine::ui::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    // Kept before clearing: after an exit the flag is already false, so a release outside plays no
    // pointerUp.
    const bool wasDown = _pointerIsDown;
    _pointerIsDown = false;
    if (scalable) AnimateTo(_initialScale);
    if (wasDown && CanPress()) PlaySound(pointerUp);
}

void CustomButton::OnPointerExit(engine::ui::PointerEventData& eventData) {
    Button::OnPointerExit(eventData);
    if (!_pointerIsDown) return;
    _pointerIsDown = false;
    if (scalable) AnimateTo(_initialScale);
    PlaySound(pointerExit);
}

void CustomButton::OnPointerEnter(engine::ui::PointerEventData& eventData) {
    Button::OnPointerEnter(eventData);
    // Only a press that began on this object counts, so dragging in from elsewhere does not shrink
    // it.
    if (eventData.pointerPress() != &gameObject() || !CanPress()) return;
    _pointerIsDown = true;
    if (scalable) AnimateTo(_initialScale * scaleFactor);
}

void CustomButton::AnimateTo(Vector3 goal) {
    KillTween();
    auto& target = Target();
    engine::anim::Property<Vector3> scale{[&target] { return target.localScale(); },
                                          [&target](Vector3 v) { target.set_localScale(v); }};
    auto tween = engine::anim::Tweens(engine()).Scale<Vector3>(target, std::move(scale), goal, animationDuration);
    tween->SetEase(engine::anim::Ease::OutBack).SetUnscaled(true);
    // The tween ends with its target; the button may go first, so reach it through a weak reference.
    tween->OnKill([button = engine::MakeRef(*this), made = std::weak_ptr<engine::anim::Tween>(tween)] {
        auto* b = button.Get();
        // Clears the member only if it still holds this tween, not a newer one. The weak pointer
        // keeps the tween from owning itself through its own callback.
        if (b && b->_scaleTween == made.lock()) b->_scaleTween.reset();
    });
    _scaleTween = std::move(tween);
}

void CustomButton::KillTween() {
    if (!_scaleTween) return;
    // The member is emptied before Kill, so the kill callback finds nothing to reset.
    auto tween = std::move(_scaleTween);
    _scaleTween.reset();
    tween->Kill();
}

void CustomButton::PlaySound(const std::string& name) {
    if (name.empty()) return;
    if (auto* player = Audios::AudioPlayer::instance()) player->Play(name);
}

}  // namespace Mafia::Presentation::Components
