/*
 * Puts one player's avatar and name into the two bound widgets and keeps the shown name current.
 * Values arrive through Set or set_displayName, are stored, and go on to whichever widgets are
 * bound. A second path starts at the account object: its name event reaches OnDisplayNameChanged,
 * which ends in set_displayName when the ids match.
 */
#include "Scripts/Presentation/Main/User/UserItemView.hpp"

#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "engine/Container.hpp"

namespace Mafia::Presentation::Main::User {

void UserItemView::InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService) {
    _accountService = std::move(accountService);
    FollowAccount();
}

void UserItemView::InjectDependencies(engine::DiContainer& container) {
    container.Call(*this, &UserItemView::InjectServices);
}

void UserItemView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("avatarView", _avatarItemView);
    binder.Bind("displayName", _displayNameText);
}

void UserItemView::FollowAccount() {
    if (!_accountService) return;
    auto account = _accountService->data();
    // Every Set comes through here, so an account that is already followed is left alone; only a
    // different account object leads to a new subscription.
    if (!account || account == _followed.lock()) return;
    _followed = account;
    _displayNameSubscription = account->onDisplayNameChanged.SubscribeScoped(
        [this](const std::string&, const std::string& newName) { OnDisplayNameChanged(newName); });
}

void UserItemView::OnDisplayNameChanged(const std::string& newName) {
    // The id is compared when the event arrives, because Set or set_userId may have pointed the
    // line at another player since the subscription was made.
    auto account = _followed.lock();
    if (account && account->userId == _userId) set_displayName(newName);
}

void UserItemView::Set(std::int64_t userId, const Core::Utilities::AvatarDetailsModel& avatarDetails,
                       const std::string& displayName, bool isMyUser) {
    FollowAccount();
    // The id and the flag are stored even when the name is empty, since a later set_displayName
    // passes them to the text.
    _userId = userId;
    _isMyUser = isMyUser;
    if (!displayName.empty()) {
        _displayName = displayName;
        if (_displayNameText) _displayNameText->SetDisplayName(displayName, isMyUser, userId);
    }
    if (_avatarItemView) _avatarItemView->SetAvatar(avatarDetails);
}

void UserItemView::set_displayName(const std::string& value) {
    _displayName = value;
    if (_displayNameText) _displayNameText->SetDisplayName(value, _isMyUser, _userId);
}

void UserItemView::OnDestroy() {
    // The handler captures a bare `this`, so the subscription must end before the component is
    // gone.
    _displayNameSubscription.Reset();
    _followed.reset();
}

}  // namespace Mafia::Presentation::Main::User
