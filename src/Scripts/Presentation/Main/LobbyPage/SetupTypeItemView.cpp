/*
 * Draws a game mode from stored state and reports clicks to one replaceable handler. SetSetupType
 * stores the title and then calls set_setupType, which writes the text and picks the icon through
 * the table of modes. Sprite setters only store names, so a sprite shows at the next call that
 * draws it. AllSetupType shares the highlight and click scheme but has no mode, so its handler
 * takes no argument.
 */
#include "Scripts/Presentation/Main/LobbyPage/SetupTypeItemView.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/DisplayNameAttributeExtentions.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::LobbyPage {

using Domain::Enums::SetupType;

void SetupTypeItemView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_button", _button);
    binder.Bind("_nameText", _nameText);
    binder.Bind("_iconImage", _iconImage);
    binder.BindOptional("_backgroundImage", _backgroundImage);
}

void SetupTypeItemView::Awake() {
    _subscriptions.push_back(_button->onClick.SubscribeScoped([this] {
        // The view passes itself, so one handler can serve several views and tell which was
        // clicked.
        if (onClick) onClick(*this);
    }));
}

void SetupTypeItemView::set_setupType(SetupType value) {
    _setupType = value;
    if (_nameText)
        _nameText->set_persianText(_setupTypeTitle
                                       ? *_setupTypeTitle
                                       : Core::Extensions::DisplayNameAttributeExtentions::GetDisplayName(value)
                                             .value_or(""));
    if (!_iconImage) return;
    // The table row gives the icon's slot. An unknown mode has no row, and the index is never
    // read.
    if (const auto* mode = Game::Table::FindGameMode(value)) _iconImage->set_sprite(_icons[mode->index]);
}

void SetupTypeItemView::SetIcon(SetupType mode, std::string sprite) {
    // An icon for a mode that is not in the table is dropped.
    if (const auto* row = Game::Table::FindGameMode(mode)) _icons[row->index] = std::move(sprite);
}

void SetupTypeItemView::SetSetupType(SetupType value, std::optional<std::string> title) {
    // The title must be stored first, because set_setupType reads it to choose the text. A call
    // without a title therefore brings back the display name.
    _setupTypeTitle = std::move(title);
    set_setupType(value);
}

void SetupTypeItemView::SetActiveHighLight(bool on) {
    // The flag is kept even without a background image, so highlighted() still answers correctly.
    _highlighted = on;
    if (_backgroundImage) _backgroundImage->set_sprite(on ? _highLightSprite : _normalSprite);
}

void AllSetupType::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_button", _button);
    binder.BindOptional("_backgroundImage", _backgroundImage);
}

void AllSetupType::Awake() {
    _subscriptions.push_back(_button->onClick.SubscribeScoped([this] {
        if (onClick) onClick();
    }));
}

void AllSetupType::SetActiveHighLight(bool on) {
    _highlighted = on;
    // The sprite is chosen at this moment; changing either sprite afterwards needs another call to
    // show.
    if (_backgroundImage) _backgroundImage->set_sprite(on ? _highLightSprite : _normalSprite);
}

}  // namespace Mafia::Presentation::Main::LobbyPage
