/*
 * Ties a badge's active state and text to one number.
 */
#include "Scripts/Presentation/Components/Counter.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"

#include <string>

namespace Mafia::Presentation::Components {

void Counter::set_intValue(int value) {
    _intValue = value;
    gameObject().SetActive(value > 0);
    if (value > 0 && _valueText) _valueText->set_persianText(std::to_string(value));
}

// Applies the value held so far, so an unset badge (0) hides itself.
void Counter::Start() { gameObject().SetActive(_intValue > 0); }

}  // namespace Mafia::Presentation::Components
