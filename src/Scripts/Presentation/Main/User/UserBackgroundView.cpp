/*
 * Swaps one image between two stored sprites by a flag.
 */
#include "Scripts/Presentation/Main/User/UserBackgroundView.hpp"

#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::User {

void UserBackgroundView::BindFields(engine::ui::FieldBinder& binder) {
    // An image on the view's own object takes precedence; otherwise the part named "background" is
    // bound.
    if (binder.viewObject().GetComponent<engine::ui::Image>())
        binder.Bind(".", _background);
    else
        binder.Bind("background", _background);
}

void UserBackgroundView::set_isFirstType(bool value) {
    _isFirstType = value;
    if (_background) _background->set_sprite(value ? _firstTypeSprite : _secondTypeSprite);
}

}  // namespace Mafia::Presentation::Main::User
