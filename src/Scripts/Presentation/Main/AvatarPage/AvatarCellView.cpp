/*
 * Draws one grid place from an item, a look type and the account, and reports taps on it. The
 * parts must be bound before the first Set with an item, which uses the images and buttons
 * unchecked. Nothing here listens to the account, so a change in it shows after the next Set or
 * Refresh.
 */
#include "Scripts/Presentation/Main/AvatarPage/AvatarCellView.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Descriptors/AvatarDescriptor.hpp"
#include "Scripts/Presentation/Main/AvatarPage/LookPurchase.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::AvatarPage {

using Services::Shops::Models::Currency;

// The member takes its copy of the descriptor before the parameter is moved on to the avatar view;
// in the reverse order it would be left empty.
void AvatarCellView::InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService,
                                    std::shared_ptr<Descriptors::AvatarDescriptor> avatarDescriptor) {
    _accountService = std::move(accountService);
    _avatarDescriptor = avatarDescriptor;
    if (_avatarItemView) _avatarItemView->InjectServices(std::move(avatarDescriptor));
}

void AvatarCellView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_avatarItemView", _avatarItemView);
    binder.Bind("_crownImage", _crownImage);
    binder.Bind("_backgroundImage", _backgroundImage);
    binder.Bind("_activeContainer", _activeContainer);
    binder.Bind("_coinBuyButton", _coinBuyButton);
    binder.Bind("_gemBuyButton", _gemBuyButton);
    binder.Bind("_selectButton", _selectButton);
    binder.Bind("_button", _button);
    binder.Bind("_coinText", _coinText);
    binder.Bind("_gemText", _gemText);
}

// The handler reads the model at the moment of the tap, so a reused place reports the item it
// shows now. _clicked has one slot for each button in the array, and a button added here needs a
// slot of its own.
void AvatarCellView::Awake() {
    engine::ui::Button* const buttons[] = {_button, _selectButton, _coinBuyButton, _gemBuyButton};
    for (std::size_t i = 0; i < std::size(buttons); ++i)
        if (buttons[i]) _clicked[i] = buttons[i]->onClick.SubscribeScoped([this] {
            if (model && onClick) onClick(*model);
        });
}

void AvatarCellView::set_cost(int value) {
    _cost = value;
    if (_coinText) _coinText->set_persianText(std::to_string(value));
    if (_gemText) _gemText->set_persianText(std::to_string(value));
}

void AvatarCellView::Set(const std::optional<Item>& item, AvatarType type) {
    // Stored before the early return, so a tap on an empty place finds no item and Refresh hides
    // it again. Refresh passes this very member, which makes the assignment one to itself.
    model = item;
    avatarType = type;
    if (!item) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    set_cost(item->cost);
    const auto account = _accountService ? _accountService->data() : nullptr;
    const auto look = account ? account->avatarDetails() : Core::Utilities::AvatarDetailsModel{};
    if (type == AvatarType::Crown) {
        _crownImage->gameObject().SetActive(true);
        _avatarItemView->gameObject().SetActive(false);
        const auto* crown = _avatarDescriptor ? _avatarDescriptor->FindCrown(item->modelId) : nullptr;
        _crownImage->set_sprite(crown ? crown->sprite : (_avatarDescriptor ? _avatarDescriptor->crownNotSupport : std::string()));
    } else {
        _avatarItemView->gameObject().SetActive(true);
        _crownImage->gameObject().SetActive(false);
        // The item replaces its own part of the worn look: with avatar 5 and frame 2 worn, avatar
        // item 9 is drawn as avatar 9 in frame 2, and frame item 9 as avatar 5 in frame 9.
        if (type == AvatarType::Avatar)
            _avatarItemView->SetAvatar({.avatar = item->modelId, .crown = 0, .frame = look.frame});
        else
            _avatarItemView->SetAvatar({.avatar = look.avatar, .crown = 0, .frame = item->modelId});
    }
    const bool worn = account && LookPurchase::Worn(*account, type) == item->modelId;
    bool owned = false;
    if (account) {
        const auto& inventory = LookPurchase::Inventory(*account, type);
        owned = std::find(inventory.begin(), inventory.end(), item->modelId) != inventory.end();
    }
    // Worn outranks owned: an item that is both gets the selected background and the active mark,
    // but no select or buy button. Without account data both flags are false and the item counts
    // as for sale.
    const bool forSale = !worn && !owned;
    _backgroundImage->set_sprite(worn ? selectedSprite : owned ? deactiveSprite : activeSprite);
    _activeContainer->SetActive(worn);
    _selectButton->gameObject().SetActive(!worn && owned);
    _coinBuyButton->gameObject().SetActive(forSale && item->currency == Currency::Coin);
    _gemBuyButton->gameObject().SetActive(forSale && item->currency == Currency::Gem);
}

}  // namespace Mafia::Presentation::Main::AvatarPage
