/*
 * Shows one sprite of a list on its image; replacing the list redraws nothing until
 * set_spriteIndex is called again.
 */
#include "Scripts/Presentation/Main/User/UserBackgroundView2.hpp"

#include "engine/ui/Image.hpp"

#include <stdexcept>

namespace Mafia::Presentation::Main::User {

void UserBackgroundView2::BindFields(engine::ui::FieldBinder& binder) {
    if (binder.viewObject().GetComponent<engine::ui::Image>())
        binder.Bind(".", _background);
    else
        binder.Bind("background", _background);
}

void UserBackgroundView2::set_spriteIndex(int index) {
    // With two sprites, 0 and 1 pass while -1 and 2 throw; an empty list refuses every index, 0
    // included.
    if (index < 0 || static_cast<std::size_t>(index) >= _sprites.size())
        throw std::out_of_range("UserBackgroundView2: picture " + std::to_string(index) + " of " +
                                std::to_string(_sprites.size()));
    _spriteIndex = index;
    if (_background) _background->set_sprite(_sprites[static_cast<std::size_t>(index)]);
}

}  // namespace Mafia::Presentation::Main::User
