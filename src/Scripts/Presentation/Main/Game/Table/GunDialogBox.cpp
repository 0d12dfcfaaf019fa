/*
 * Runs the dialog that gives a player a gun with a real or blank bullet, or takes it back. Init
 * stores the target player and sets which choices can be pressed. A bullet's click then passes its
 * _hasBullet through onClick to GiveGun, while the cancel button leads to Cancell. Both send the
 * stored player id through the mode's virtual calls and then hide the dialog, so Init has to run
 * before each showing for a new player.
 */
#include "Scripts/Presentation/Main/Game/Table/GunDialogBox.hpp"

#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Mafia::Presentation::Main::Game::Table {

// ---- one bullet ----------------------------------------------------------------------------

void GunButtonDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind(".", _button);
    binder.Bind(".", _image);
}

void GunButtonDialogBox::Awake() {
    if (_button)
        _click = _button->onClick.SubscribeScoped([this] {
            // The state is checked again here, so a click on a bullet that Deactive switched off
            // sends nothing.
            if (!clickable()) return;
            if (onClick) onClick(_hasBullet);
            // Runs after the callback, when GiveGun has already hidden the dialog; the bullet
            // stays pressable until the next Init or ResetValues.
            Select();
        });
}

bool GunButtonDialogBox::clickable() const { return _button && _button->interactable(); }

void GunButtonDialogBox::Active() {
    // An empty sprite name keeps the current picture; only the interactable state changes.
    if (_image && !_selectedSprite.empty()) _image->set_sprite(_selectedSprite);
    if (_button) _button->set_interactable(true);
}

void GunButtonDialogBox::Deactive() {
    if (_image && !_deselectedSprite.empty()) _image->set_sprite(_deselectedSprite);
    if (_button) _button->set_interactable(false);
}

// ---- the dialog ----------------------------------------------------------------------------

void GunDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    _places.Bind(binder);
    binder.Bind("_cancellButton", _cancellButton);
    binder.Bind("_dialogBox", _dialogBox);
    engine::GameObject* buttons = nullptr;
    binder.Bind("_gunButtons", buttons);
    _gunButtons = buttons ? buttons->GetComponentsInChildren<GunButtonDialogBox>(true) : std::vector<GunButtonDialogBox*>{};
}

void GunDialogBox::Awake() {
    for (auto* b : _gunButtons) b->onClick = [this](bool hasBullet) { GiveGun(hasBullet); };
    if (_cancellButton) _cancellButton->onClick = [this] { Cancell(); };
}

GunButtonDialogBox* GunDialogBox::Bullet(bool hasBullet) const {
    // The first match wins, and null means that no bound bullet has this kind.
    for (auto* b : _gunButtons)
        if (b->_hasBullet == hasBullet) return b;
    return nullptr;
}

void GunDialogBox::GiveGun(bool hasBullet) {
    SendGiveGun(_playerId, hasBullet);
    SetActive(false);
}

void GunDialogBox::Cancell() {
    // The flag from Init decides here, not the button's look.
    if (!_cancellOffered) return;
    SendTakeGun(_playerId);
    SetActive(false);
}

void GunDialogBox::Init(int count, std::int64_t playerId, int number, bool setActiveCancellButton,
                        bool setActiveRealBullet, bool setActiveFakeBullet) {
    // The count goes first because set_number and set_place both read it.
    _count = count;
    _playerId = playerId;
    set_number(number);
    set_place(number);
    _cancellOffered = setActiveCancellButton;
    if (_cancellButton) {
        if (setActiveCancellButton)
            _cancellButton->Active();
        else
            _cancellButton->Deactive();
    }
    for (bool hasBullet : {true, false})
        if (auto* b = Bullet(hasBullet)) {
            // With real false and fake true, the real bullet is switched off and the blank stays
            // pressable.
            if (hasBullet ? setActiveRealBullet : setActiveFakeBullet)
                b->Active();
            else
                b->Deactive();
        }
}

void GunDialogBox::set_number(int value) {
    _number = value;
    _places.ShowArrow(_count, _number);
}

void GunDialogBox::set_place(int value) {
    _place = value;
    if (_dialogBox) _places.MoveVertically(_dialogBox->gameObject(), _count, _place);
}

void GunDialogBox::ResetValues() {
    // The cancel button and its offered flag keep their state until the next Init.
    for (auto* b : _gunButtons) b->Deactive();
}

}  // namespace Mafia::Presentation::Main::Game::Table
