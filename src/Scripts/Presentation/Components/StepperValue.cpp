/*
 * Clamps, stores and displays a stepper's number. Steps and the default value go through
 * set_intValue, which relies on SetValueSilently to report whether an event is due.
 */
#include "Scripts/Presentation/Components/StepperValue.hpp"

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

bool StepperValue::SetValueSilently(int value) {
    if (_constraintMaxValue && value > _maxValue) value = _maxValue;
    // The minimum is applied last, so it wins if the bounds cross: minimum 5 and maximum 3 give 5.
    if (_constraintMinValue && value < _minValue) value = _minValue;
    const bool changed = value != _intValue;
    _intValue = value;
    if (_valueText) _valueText->set_persianText(std::to_string(_intValue));
    return changed;
}

void StepperValue::set_intValue(int value) {
    // Listeners receive the stored, clamped value, not the requested one.
    if (SetValueSilently(value)) onValueChange.Invoke(_intValue);
}

// The sum is formed in long long so it cannot overflow. With value 9, step 3 and a constrained
// maximum of 10, 12 becomes 10 and raises an event; the next call raises none.
void StepperValue::IncreaseValue() { set_intValue(Saturated(static_cast<long long>(_intValue) + _stepValue)); }

void StepperValue::DecreaseValue() { set_intValue(Saturated(static_cast<long long>(_intValue) - _stepValue)); }

void StepperValue::Awake() { set_intValue(_defaultValue); }

}  // namespace Mafia::Presentation::Components
