/*
 * Stores a level and writes it as text, passing the own-player flag on to the background where one
 * is bound.
 */
#include "Scripts/Presentation/Main/User/LevelView.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/User/UserBackgroundView.hpp"

#include <string>

namespace Mafia::Presentation::Main::User {

void LevelView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("level", _levelText);
    binder.BindOptional("background", _backgroundView);
}

void LevelView::set_level(int value) {
    _level = value;
    if (_levelText) _levelText->set_persianText(std::to_string(value));
}

void LevelView::SetLevel(int level, bool isMyUser) {
    set_level(level);
    // Only this overload touches the background; set_level alone leaves the last picture showing.
    if (_backgroundView) _backgroundView->set_isFirstType(isMyUser);
}

}  // namespace Mafia::Presentation::Main::User
