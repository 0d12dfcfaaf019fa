/*
 * Turns a rank into digits and picks one of three stored sprites as its medal.
 */
#include "Scripts/Presentation/Main/User/RankView.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::User {

void RankView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("rank", _rankText);
    binder.Bind("icon", _iconImage);
}

void RankView::set_rank(int value) {
    _rank = value;
    if (_iconImage) {
        const std::string* medal = value == 1 ? &_firstSprite : value == 2 ? &_secondSprite : value == 3 ? &_thirdSprite : nullptr;
        // Ranks 1 to 3 show the icon; others, such as 0 or 4, hide its whole object, and a later
        // medal rank shows it again.
        _iconImage->gameObject().SetActive(medal != nullptr);
        if (medal) _iconImage->set_sprite(*medal);
    }
    if (_rankText) _rankText->set_persianText(std::to_string(value));
}

}  // namespace Mafia::Presentation::Main::User
