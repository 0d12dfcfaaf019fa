#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingGunDialogBox.hpp"

#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

// ---- one bullet ----------------------------------------------------------------------------

void RolePlayingGunButtonDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind(".", _button);
    binder.Bind(".", _image);
}

void RolePlayingGunButtonDialogBox::Awake() {
    if (_button)
        _click = _button->onClick.SubscribeScoped([this] {
            if (!clickable()) return;
            if (onClick) onClick(_hasBullet);
            Active();
        });
}

bool RolePlayingGunButtonDialogBox::clickable() const { return _button && _button->interactable(); }

void RolePlayingGunButtonDialogBox::Active() {
    if (_image && !_selectedSprite.empty()) _image->set_sprite(_selectedSprite);
    if (_button) _button->set_interactable(true);
}

void RolePlayingGunButtonDialogBox::Deactive() {
    if (_image && !_deselectedSprite.empty()) _image->set_sprite(_deselectedSprite);
    if (_button) _button->set_interactable(false);
}

// ---- the dialog ----------------------------------------------------------------------------

void RolePlayingGunDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    _places.Bind(binder);
    binder.Bind("_cancellButton", _cancellButton);
    binder.Bind("_dialogBox", _dialogBox);
    engine::GameObject* buttons = nullptr;
    binder.Bind("_gunButtons", buttons);
    _gunButtons = buttons ? buttons->GetComponentsInChildren<RolePlayingGunButtonDialogBox>(true)
                          : std::vector<RolePlayingGunButtonDialogBox*>{};
}

void RolePlayingGunDialogBox::InjectDependencies(engine::DiContainer& container) {
    _gameHubService = container.TryResolve<Services::HubService::IRolePlayingGameHubService>();
}

void RolePlayingGunDialogBox::Awake() {
    for (auto* b : _gunButtons) b->onClick = [this](bool hasBullet) { GiveGun(hasBullet); };
    if (_cancellButton) _cancellButton->onClick = [this] { Cancell(); };
}

RolePlayingGunButtonDialogBox* RolePlayingGunDialogBox::Bullet(bool hasBullet) const {
    for (auto* b : _gunButtons)
        if (b->_hasBullet == hasBullet) return b;
    return nullptr;
}

void RolePlayingGunDialogBox::GiveGun(bool hasBullet) {
    if (_gameHubService) _gameHubService->MarkAsGiveGun(_playerId, hasBullet);
    SetActive(false);
}

void RolePlayingGunDialogBox::Cancell() {
    if (!_cancellOffered) return;
    if (_gameHubService) _gameHubService->UnMarkAsGiveGun(_playerId);
    SetActive(false);
}

void RolePlayingGunDialogBox::Init(int count, std::int64_t playerId, int number, bool setActiveCancellButton,
                                   bool setActiveRealBullet, bool setActiveFakeBullet) {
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
            if (hasBullet ? setActiveRealBullet : setActiveFakeBullet)
                b->Active();
            else
                b->Deactive();
        }
}

void RolePlayingGunDialogBox::set_number(int value) {
    _number = value;
    _places.ShowArrow(_count, _number);
}

void RolePlayingGunDialogBox::set_place(int value) {
    _place = value;
    if (_dialogBox) _places.MoveVertically(_dialogBox->gameObject(), _count, _place);
}

void RolePlayingGunDialogBox::ResetValues() {
    for (auto* b : _gunButtons) b->Deactive();
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
