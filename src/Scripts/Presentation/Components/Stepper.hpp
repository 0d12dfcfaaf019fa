#pragma once
// A numeric stepper whose two buttons repeat while held (RapidButton). Values are kept
// within the bounds whose constraint is on; the text always shows the value (also when it
// did not change). Setting intValue raises onValueChange only when the value changed.

#include "Scripts/Presentation/Components/RapidButton.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"

namespace Plugins::PersianSupport {
class PersianText;
}

namespace Mafia::Presentation::Components {

class Stepper : public engine::Component {
public:
    int _defaultValue = 0;
    int _minValue = 0;
    int _maxValue = 10;
    bool _constraintMinValue = false;
    bool _constraintMaxValue = false;
    int _stepValue = 1;
    Plugins::PersianSupport::PersianText* _valueText = nullptr;
    RapidButton* _decreaseButton = nullptr;
    RapidButton* _increaseButton = nullptr;
    RateCurve _speedCurve = DefaultRapidRate;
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
    void Start() override;

private:
    bool SetValue(int value);
    int _intValue = 0;
};

}  // namespace Mafia::Presentation::Components
