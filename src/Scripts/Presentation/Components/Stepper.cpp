/*
 * Connects two repeating buttons to the shared stepper value, so each rapid click is one step.
 */
#include "Scripts/Presentation/Components/Stepper.hpp"

namespace Mafia::Presentation::Components {

void Stepper::Start() {
    // The callbacks hold a reference that yields null once the stepper is gone, so late clicks do
    // nothing.
    const auto self = engine::MakeRef(*this);
    if (_decreaseButton) {
        // Replaces the button's own curve, so the stepper decides the repeat rate.
        _decreaseButton->speedCurve = _speedCurve;
        _subscriptions.push_back(_decreaseButton->onRapidClick.SubscribeScoped([self] {
            if (auto* s = self.Get()) s->DecreaseValue();
        }));
    }
    if (_increaseButton) {
        _increaseButton->speedCurve = _speedCurve;
        _subscriptions.push_back(_increaseButton->onRapidClick.SubscribeScoped([self] {
            if (auto* s = self.Get()) s->IncreaseValue();
        }));
    }
}

}  // namespace Mafia::Presentation::Components
