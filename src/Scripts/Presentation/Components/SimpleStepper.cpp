#include "Scripts/Presentation/Components/SimpleStepper.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "engine/ui/Button.hpp"

#include <limits>
#include <string>

namespace Mafia::Presentation::Components {

namespace {
// value + step without wrapping past the ends of int.
int Saturated(long long value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
}  // namespace

bool SimpleStepper::SetValue(int value) {
    if (_constraintMaxValue && value > _maxValue) value = _maxValue;
    if (_constraintMinValue && value < _minValue) value = _minValue;
    const bool changed = value != _intValue;
    _intValue = value;
    if (_valueText) _valueText->set_persianText(std::to_string(_intValue));
    return changed;
}

void SimpleStepper::set_intValue(int value) {
    if (SetValue(value)) onValueChange.Invoke(_intValue);
}

void SimpleStepper::IncreaseValue() { set_intValue(Saturated(static_cast<long long>(_intValue) + _stepValue)); }

void SimpleStepper::DecreaseValue() { set_intValue(Saturated(static_cast<long long>(_intValue) - _stepValue)); }

bool SimpleStepper::SetValueSilently(int value) { return SetValue(value); }

void SimpleStepper::Configure(int minValue, int maxValue, int stepValue, int value) {
    _maxValue = maxValue;
    _minValue = minValue;
    _constraintMinValue = true;
    _constraintMaxValue = true;
    _stepValue = stepValue;
    SetValue(value);
}

void SimpleStepper::Awake() { set_intValue(_defaultValue); }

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
