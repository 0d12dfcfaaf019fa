#include "Scripts/Presentation/Components/SimpleStepper.hpp"

#include "engine/ui/Button.hpp"


namespace Mafia::Presentation::Components {

void SimpleStepper::Configure(int minValue, int maxValue, int stepValue, int value) {
    _maxValue = maxValue;
    _minValue = minValue;
    _constraintMinValue = true;
    _constraintMaxValue = true;
    _stepValue = stepValue;
    SetValueSilently(value);
}

void SimpleStepper::Start() {
    const auto self = engine::MakeRef(*this);
    if (_decreaseButton) {
        _decreaseButton->onClick.UnsubscribeAll();
        _decreaseButton->onClick.Subscribe([self] {
            if (auto* s = self.Get()) s->DecreaseValue();
        });
    }
    if (_increaseButton) {
        _increaseButton->onClick.UnsubscribeAll();
        _increaseButton->onClick.Subscribe([self] {
            if (auto* s = self.Get()) s->IncreaseValue();
        });
    }
}

}  // namespace Mafia::Presentation::Components
