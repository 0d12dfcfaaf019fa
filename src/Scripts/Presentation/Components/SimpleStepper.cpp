/*
 * Connects plain button clicks to the shared stepper value, one step per click; either button may
 * be absent.
 */
#include "Scripts/Presentation/Components/SimpleStepper.hpp"

#include "engine/ui/Button.hpp"


namespace Mafia::Presentation::Components {

void SimpleStepper::Configure(int minValue, int maxValue, int stepValue, int value) {
    _maxValue = maxValue;
    _minValue = minValue;
    _constraintMinValue = true;
    _constraintMaxValue = true;
    _stepValue = stepValue;
    // The bounds must be in place first, as they clamp this value: Configure(2, 8, 1, 12) stores
    // 8.
    SetValueSilently(value);
}

void SimpleStepper::Start() {
    if (_decreaseButton) _decreaseClicked = _decreaseButton->onClick.SubscribeScoped([this] { DecreaseValue(); });
    if (_increaseButton) _increaseClicked = _increaseButton->onClick.SubscribeScoped([this] { IncreaseValue(); });
}

}  // namespace Mafia::Presentation::Components
