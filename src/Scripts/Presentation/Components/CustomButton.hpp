#pragma once
// A button that shrinks while pressed and plays a sound on press, release and exit.
//
// A press (on an active, interactable button) scales the animation target to its resting
// scale times scaleFactor and plays `pointerDown`; the release scales it back and plays
// `pointerUp` when the press was still on; leaving while pressed scales back and plays
// `pointerExit`; coming back onto the button the press began on shrinks it again without a
// sound. Scale animations ease out-back on real time, so a paused game does not freeze
// them. Sounds go through the live audio player; empty names and a missing player play
// nothing.

#include "engine/anim/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Geometry.hpp"

#include <memory>
#include <string>

namespace engine::ui {
class RectTransform;
}

namespace Mafia::Presentation::Components {

class CustomButton : public engine::ui::Button {
public:
    bool scalable = true;
    float scaleFactor = 0.8f;
    float animationDuration = 0.2f;
    engine::ui::RectTransform* animationTarget = nullptr;  // the button itself when null
    std::string pointerDown = "ClickAudioSFX";
    std::string pointerUp;
    std::string pointerExit;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;

    bool pointerIsDown() const { return _pointerIsDown; }
    bool isAnimating() const { return _scaleTween != nullptr; }
    engine::ui::Vector3 initialScale() const { return _initialScale; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::ui::RectTransform& Target() const;
    bool CanPress() const { return IsActive() && IsInteractable(); }
    void AnimateTo(engine::ui::Vector3 goal);
    void KillTween();
    static void PlaySound(const std::string& name);

    engine::ui::Vector3 _initialScale{1, 1, 1};
    std::shared_ptr<engine::anim::Tween> _scaleTween;
    bool _pointerIsDown = false;
};

}  // namespace Mafia::Presentation::Components
