#include "Scripts/Presentation/Components/Stepper.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"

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

bool Stepper::SetValue(int value) {
    if (_constraintMaxValue && value > _maxValue) value = _maxValue;
    if (_constraintMinValue && value < _minValue) value = _minValue;
    const bool changed = value != _intValue;
    _intValue = value;
    if (_valueText) _valueText->set_persianText(std::to_string(_intValue));
    return changed;
}

void Stepper::set_intValue(int value) {
    if (SetValue(value)) onValueChange.Invoke(_intValue);
}

void Stepper::IncreaseValue() { set_intValue(Saturated(static_cast<long long>(_intValue) + _stepValue)); }

void Stepper::DecreaseValue() { set_intValue(Saturated(static_cast<long long>(_intValue) - _stepValue)); }

bool Stepper::SetValueSilently(int value) { return SetValue(value); }

void Stepper::Awake() { set_intValue(_defaultValue); }

void Stepper::Start() {
    const auto self = engine::MakeRef(*this);
    if (_decreaseButton) {
        _decreaseButton->speedCurve = _speedCurve;
        _decreaseButton->onRapidClick.Subscribe([self] {
            if (auto* s = self.Get()) s->DecreaseValue();
        });
    }
    if (_increaseButton) {
        _increaseButton->speedCurve = _speedCurve;
        _increaseButton->onRapidClick.Subscribe([self] {
            if (auto* s = self.Get()) s->IncreaseValue();
        });
    }
}

}  // namespace Mafia::Presentation::Components
