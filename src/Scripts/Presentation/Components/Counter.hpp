#pragma once
// A number badge: shown only while its value is above 0, the number written then.

#include "engine/Object.hpp"

namespace Plugins::PersianSupport {
class PersianText;
}

namespace Mafia::Presentation::Components {

class Counter : public engine::Component {
public:
    Plugins::PersianSupport::PersianText* _valueText = nullptr;

    int intValue() const { return _intValue; }
    // 0 or less hides the badge and leaves the old text.
    void set_intValue(int value);

protected:
    void Start() override;

private:
    int _intValue = 0;
};

}  // namespace Mafia::Presentation::Components
