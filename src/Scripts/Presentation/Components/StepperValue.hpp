#pragma once
// The value every numeric stepper keeps: bounds whose constraint is on, a step, and the text
// that shows the value (rewritten on every set, also when the value did not change). Setting
// intValue raises onValueChange only when the value changed. The steppers add their buttons.

#include "engine/Event.hpp"
#include "engine/Object.hpp"

namespace Plugins::PersianSupport {
class PersianText;
}

namespace Mafia::Presentation::Components {

class StepperValue : public engine::Component {
public:
    int _defaultValue = 0;
    int _minValue = 0;
    int _maxValue = 10;
    bool _constraintMinValue = false;
    bool _constraintMaxValue = false;
    int _stepValue = 1;
    Plugins::PersianSupport::PersianText* _valueText = nullptr;
    engine::Event<int> onValueChange;

    int intValue() const { return _intValue; }
    void set_intValue(int value);
    int minValue() const { return _minValue; }
    void set_minValue(int value) { _minValue = value; }
    int maxValue() const { return _maxValue; }
    void set_maxValue(int value) { _maxValue = value; }

    void IncreaseValue();
    void DecreaseValue();
    // True when the value changed; no event.
    bool SetValueSilently(int value);

protected:
    void Awake() override;

private:
    int _intValue = 0;
};

}  // namespace Mafia::Presentation::Components
