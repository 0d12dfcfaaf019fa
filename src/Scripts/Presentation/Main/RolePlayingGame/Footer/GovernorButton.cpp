/*
 * Passes a button's click on to onClick only while voting is allowed. SetCanVote stores the flag
 * the click handler reads and swaps the background to match.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/GovernorButton.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Footer {

void GovernorButton::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_button", _button);
    binder.BindOptional("_background", _background);
}

void GovernorButton::Awake() {
    if (!_button) return;
    _clicked = _button->onClick.SubscribeScoped([this] {
        // Both are tested at click time, so onClick may be assigned after Awake.
        if (_canVote && onClick) onClick();
    });
}

void GovernorButton::SetCanVote(bool canVote) {
    _canVote = canVote;
    if (_background) _background->set_sprite(canVote ? _activeBackgroundSprite : _deactiveBackgroundSprite);
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Footer
