/*
 * Shows a lobby's level by using the number as an index into the sprite list, and passes a click
 * on the optional button on to the owner's callback.
 */
#include "Scripts/Presentation/Main/LobbyPage/LobbyLevelItemView.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::LobbyPage {

void LobbyLevelItemView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_levelContainer", _levelContainer);
    binder.Bind("_levelImage", _levelImage);
    binder.BindOptional("_button", _button);
}

void LobbyLevelItemView::Awake() {
    if (_button)
        _subscriptions.push_back(_button->onClick.SubscribeScoped([this] {
            // The callback is read at click time, so the owner may set or replace it after Awake.
            if (onClick) onClick();
        }));
}

void LobbyLevelItemView::set_Level(std::int32_t value) {
    _level = value;
    if (_levelContainer) _levelContainer->SetActive(value != 0);
    // The sign test comes before the cast, since a negative level would turn into a huge index.
    if (_levelImage && value >= 0 && static_cast<std::size_t>(value) < _levelSprites.size())
        _levelImage->set_sprite(_levelSprites[static_cast<std::size_t>(value)]);
}

}  // namespace Mafia::Presentation::Main::LobbyPage
