#pragma once
// A button that repeats while held: a press fires onRapidClick at once, and while the
// pointer stays down it fires again whenever the next scheduled time is reached (at most
// once a frame). The gap after each step is 1 / speedCurve(seconds held), counted from the
// previous scheduled time, so late frames add no drift. The default curve eases from one
// step a second at the press to five a second after five seconds. Release or exit stops it.

#include "engine/Event.hpp"
#include "engine/ui/Button.hpp"

#include <functional>

namespace Mafia::Presentation::Components {

// Steps per second against seconds held.
using RateCurve = std::function<double(double)>;

// 1 at 0 s to 5 at 5 s with flat ends: 1 + 4 (3u^2 - 2u^3), u = t / 5 within [0, 1].
double DefaultRapidRate(double secondsHeld);

class RapidButton : public engine::ui::Button {
public:
    engine::Event<> onRapidClick;
    RateCurve speedCurve = DefaultRapidRate;

    bool isHoldDown() const { return _isHoldDown; }

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Fire();
    void Release();

    float _pointerDownTime = 0;
    float _elpasedTime = 0;
    float _nextClickTime = 0;
    bool _isHoldDown = false;
};

}  // namespace Mafia::Presentation::Components
