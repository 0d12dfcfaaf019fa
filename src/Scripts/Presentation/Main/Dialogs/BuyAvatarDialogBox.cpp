/*
 * Fills the purchase confirmation for one shop item and passes a buy click back to the caller.
 * Services arrive by injection and widgets by binding; the binding must come before SetData, which
 * uses the widgets without checking them. SetData picks the title and preview by item type, writes
 * the price and shows the button whose currency matches. No purchase is made here: a click only
 * runs the caller's function with the item.
 */
#include "Scripts/Presentation/Main/Dialogs/BuyAvatarDialogBox.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Descriptors/AvatarDescriptor.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "engine/Container.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::Dialogs {

using Services::Shops::Models::AvatarType;
using Services::Shops::Models::Currency;

void BuyAvatarDialogBox::InjectServices(std::shared_ptr<Descriptors::AvatarDescriptor> avatarDescriptor,
                                        std::shared_ptr<Services::Account::IAccountService> accountService) {
    _avatarDescriptor = std::move(avatarDescriptor);
    _accountService = std::move(accountService);
}

void BuyAvatarDialogBox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    // SetData checks both pointers before use, so the dialog still fills when either service is
    // null.
    InjectServices(container.TryResolve<Descriptors::AvatarDescriptor>(), container.TryResolve<Services::Account::IAccountService>());
}

void BuyAvatarDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_avatarItemView", _avatarItemView);
    binder.Bind("_crownImage", _crownImage);
    binder.Bind("_titleText", _titleText);
    binder.Bind("_coinButton", _coinButton);
    binder.Bind("_coinText", _coinText);
    binder.Bind("_gemButton", _gemButton);
    binder.Bind("_gemText", _gemText);
    // Both fields are inherited from DialogBox, and a layout may leave these parts out.
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

// Writes the same number to both labels, so the price is right whichever currency button is shown.
void BuyAvatarDialogBox::set_cost(int value) {
    _cost = value;
    _coinText->set_persianText(std::to_string(value));
    _gemText->set_persianText(std::to_string(value));
}

BuyAvatarDialogBox& BuyAvatarDialogBox::SetData(const Item& model, AvatarType avatarType,
                                                std::function<void(const Item&)> buyOnClick) {
    const auto account = _accountService ? _accountService->data() : nullptr;
    // With no account data the preview falls back to a default-constructed look.
    const auto look = account ? account->avatarDetails() : Core::Utilities::AvatarDetailsModel{};
    switch (avatarType) {
    case AvatarType::Crown: {
        _titleText->set_persianText(CrownTitle);
        const auto* crown = _avatarDescriptor ? _avatarDescriptor->FindCrown(model.modelId) : nullptr;
        // An id the descriptor doesn't know gets its crownNotSupport sprite; with no descriptor at
        // all the sprite is an empty string.
        _crownImage->set_sprite(crown ? crown->sprite : (_avatarDescriptor ? _avatarDescriptor->crownNotSupport : std::string()));
        _crownImage->gameObject().SetActive(true);
        _avatarItemView->gameObject().SetActive(false);
        break;
    }
    case AvatarType::Frame:
        _titleText->set_persianText(FrameTitle);
        _avatarItemView->gameObject().SetActive(true);
        // Only the frame comes from the item. For a player wearing avatar 3 and frame 5, frame
        // item 8 previews as avatar 3 with frame 8 and crown 0.
        _avatarItemView->SetAvatar({.avatar = look.avatar, .crown = 0, .frame = model.modelId});
        _crownImage->gameObject().SetActive(false);
        break;
    case AvatarType::Avatar:
        _titleText->set_persianText(AvatarTitle);
        _avatarItemView->gameObject().SetActive(true);
        // The mirror case: avatar item 7 for that same player previews as avatar 7 inside frame 5.
        _avatarItemView->SetAvatar({.avatar = model.modelId, .crown = 0, .frame = look.frame});
        _crownImage->gameObject().SetActive(false);
        break;
    }
    set_cost(model.cost);
    // Captures copies of the item and the callback, because the click comes after SetData has
    // returned and its reference parameter may no longer be valid.
    auto buy = [model, buyOnClick] {
        if (buyOnClick) buyOnClick(model);
    };
    // Assigning the scoped subscriptions replaces those of an earlier SetData, so a reused dialog
    // doesn't also buy the previous item.
    _coinClicked = _coinButton->onClick.SubscribeScoped(buy);
    _gemClicked = _gemButton->onClick.SubscribeScoped(buy);
    // A currency other than Coin or Gem hides both buttons.
    _coinButton->gameObject().SetActive(model.currency == Currency::Coin);
    _gemButton->gameObject().SetActive(model.currency == Currency::Gem);
    return *this;
}

}  // namespace Mafia::Presentation::Main::Dialogs
