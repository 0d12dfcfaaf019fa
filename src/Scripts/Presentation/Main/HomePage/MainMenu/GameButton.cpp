/*
 * Shows the entry price on the button and passes its clicks on to a replaceable callback.
 */
#include "Scripts/Presentation/Main/HomePage/MainMenu/GameButton.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "engine/ui/Button.hpp"

#include <string>

namespace Mafia::Presentation::Main::HomePage {

void GameButton::set_coin(std::int32_t value) {
    _coin = value;
    if (_coinText) _coinText->set_persianText(std::to_string(value));
}

void GameButton::Awake() {
    if (!_button) return;
    // The callback is looked up at click time, so onClick may be set after Awake.
    _clicked = _button->onClick.SubscribeScoped([this] {
        if (onClick) onClick();
    });
}

}  // namespace Mafia::Presentation::Main::HomePage
