/*
 * Shows the player's look and keeps it in step with the account, leaving the tabs to their own
 * controller. Injection and binding come before OnOpen, which resets the tabs, draws the look once
 * and then subscribes for later changes.
 */
#include "Scripts/Presentation/Main/AvatarPage/AvatarPage.hpp"

#include "Scripts/Presentation/Components/TabController.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "engine/Container.hpp"

namespace Mafia::Presentation::Main::AvatarPage {

AvatarPage::AvatarPage() { type = Services::Enums::PageType::Avatar; }

void AvatarPage::InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService) {
    _accountService = std::move(accountService);
}

void AvatarPage::InjectDependencies(engine::DiContainer& container) {
    // The override replaces the base version, so the base's own dependencies are taken here first.
    Page::InjectDependencies(container);
    container.Call(*this, &AvatarPage::InjectServices);
}

void AvatarPage::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("mainAvatar", _mainAvatar);
    _tab = binder.viewObject().GetComponentInChildren<Components::TabController>(true);
}

void AvatarPage::SetMainAvatar() {
    const auto account = _accountService ? _accountService->data() : nullptr;
    // Without account data the avatar keeps what it last drew.
    if (account && _mainAvatar) _mainAvatar->SetAvatar(account->avatarDetails());
}

void AvatarPage::OnOpen() {
    if (_tab) _tab->Initialize(true, 0);
    SetMainAvatar();
    const auto account = _accountService ? _accountService->data() : nullptr;
    // Without account data an earlier subscription, if there is one, stays as it was.
    if (!account) return;
    // Replaced on every opening: one listener, which outlives the closing (it only redraws).
    _avatarChanged = account->onAvatarChanged.SubscribeScoped([this](const Core::Utilities::AvatarDetailsModel&) { SetMainAvatar(); });
}

}  // namespace Mafia::Presentation::Main::AvatarPage
