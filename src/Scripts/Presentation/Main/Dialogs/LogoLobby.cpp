/*
 * Shows one selectable logo and reports its id when pressed. The mark and the button are optional
 * parts, so a layout may use it for display only.
 */
#include "Scripts/Presentation/Main/Dialogs/LogoLobby.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::Dialogs {

void LogoLobby::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_image", _image);
    binder.BindOptional("_selectedMark", _selectedMark);
    binder.BindOptional("_button", _button);
}

void LogoLobby::Awake() {
    if (_button) _clicked = _button->onClick.SubscribeScoped([this] {
        if (onClick) onClick(_id);
    });
}

void LogoLobby::set_id(std::int32_t value) {
    // A sprite's name is its path's last part: "logos/3" is logo 3.
    const auto wanted = std::to_string(value);
    for (const auto& sprite : _sprites) {
        const auto slash = sprite.find_last_of('/');
        // The whole last part is compared, so "logos/13" does not match 3; a path without a slash
        // is compared as it is.
        if ((slash == std::string::npos ? sprite : sprite.substr(slash + 1)) == wanted) {
            if (_image) _image->set_sprite(sprite);
            break;
        }
    }
    // Stored even when no sprite matched; the picture then stays as it was.
    _id = value;
}

void LogoLobby::set_selected(bool value) {
    _selected = value;
    if (_selectedMark) _selectedMark->SetActive(value);
}

}  // namespace Mafia::Presentation::Main::Dialogs
