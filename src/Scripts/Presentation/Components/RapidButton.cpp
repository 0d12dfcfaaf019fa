#include "Scripts/Presentation/Components/RapidButton.hpp"

#include "engine/Engine.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Mafia::Presentation::Components {

double DefaultRapidRate(double secondsHeld) {
    const double u = std::clamp(secondsHeld / 5.0, 0.0, 1.0);
    return 1.0 + 4.0 * (3.0 * u * u - 2.0 * u * u * u);
}

void RapidButton::OnPointerDown(engine::ui::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    if (eventData.button != engine::ui::PointerEventData::InputButton::Left) return;
    // A button that cannot be clicked does not repeat either.
    if (!IsActive() || !IsInteractable()) return;
    _pointerDownTime = static_cast<float>(engine().time().time);
    _elpasedTime = 0;
    _nextClickTime = 0;
    _isHoldDown = true;
    Fire();
}

void RapidButton::OnPointerUp(engine::ui::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    Release();
}

void RapidButton::OnPointerExit(engine::ui::PointerEventData& eventData) {
    Button::OnPointerExit(eventData);
    Release();
}

void RapidButton::OnDisable() {
    Button::OnDisable();
    Release();  // the release of a hidden button never arrives
}

void RapidButton::Release() {
    _isHoldDown = false;
    _pointerDownTime = 0;
}

void RapidButton::Update() {
    if (!_isHoldDown) return;
    engine().KeepAwake();
    _elpasedTime = static_cast<float>(engine().time().time) - _pointerDownTime;
    if (_nextClickTime <= _elpasedTime) Fire();
}

void RapidButton::Fire() {
    onRapidClick.Invoke();
    const double rate = speedCurve ? speedCurve(_elpasedTime) : 1.0;
    // A curve at 0 or below (or not a number) means no further step while held.
    if (!(rate > 0)) {
        _nextClickTime = std::numeric_limits<float>::infinity();
        return;
    }
    _nextClickTime += static_cast<float>(1.0 / rate);
}

}  // namespace Mafia::Presentation::Components
