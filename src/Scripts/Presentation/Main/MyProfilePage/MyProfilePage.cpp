/*
 * Fills the own profile's header from the account cached by the controller's account service and
 * hands the button clicks to the controller or the navigation service. Injection has to come
 * before Awake, because Awake reaches the account through the controller to listen for renames.
 * Each opening then refreshes the header and reopens the remembered tab, while a rename in between
 * updates the name alone.
 */
#include "Scripts/Presentation/Main/MyProfilePage/MyProfilePage.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/GroupWidgets.hpp"
#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Components/Strings.hpp"
#include "Scripts/Presentation/Components/TabController.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"

#include <stdexcept>

namespace Mafia::Presentation::Main::MyProfilePage {

// Only the tab bar is required, and Awake and OnOpen use it unchecked; the other parts may stay
// null, so each use of them is guarded.
void MyProfilePage::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_tabController", _tabController);
    binder.BindOptional("_uniqueCodeText", _uniqueCodeText);
    binder.BindOptional("_groupTitleText", _groupTitleText);
    binder.BindOptional("_displayName", _displayName);
    binder.BindOptional("_avatar", _avatar);
    binder.BindOptional("_group", _group);
    binder.BindOptional("_groupBadge", _groupBadge);
    binder.BindOptional("_changeDisplayNameButton", _changeDisplayNameButton);
    binder.BindOptional("_copyUniqcodeButton", _copyUniqcodeButton);
}

void MyProfilePage::InjectDependencies(engine::DiContainer& container) {
    Page::InjectDependencies(container);
    container.Call(*this, &MyProfilePage::Inject);
}

void MyProfilePage::Awake() {
    // The handlers capture this page, so their subscriptions are kept in a member and end with it.
    _wiring.push_back(_tabController->onSelectTabButton.SubscribeScoped([this](int index) { SelectTabButtons(index); }));
    if (_avatar) _avatar->onClick = [this](User::AvatarItemView&) { OpenShopAvatar(); };
    if (_copyUniqcodeButton)
        _wiring.push_back(_copyUniqcodeButton->onClick.SubscribeScoped([this] {
            if (_controller) _controller->CopyTextToClipboard();
        }));
    if (_changeDisplayNameButton)
        _wiring.push_back(_changeDisplayNameButton->onClick.SubscribeScoped([this] { ShowChangeDisplayNameDialogBox(); }));
    // This subscription needs an account that is already cached when the page wakes; without one,
    // the name changes at the next opening, through SetAccountData.
    const auto account = _controller && _controller->accountService() ? _controller->accountService()->data() : nullptr;
    if (account)
        _wiring.push_back(account->onDisplayNameChanged.SubscribeScoped(
            [this](const std::string& oldName, const std::string& newName) { OnDisplayNameChanged(oldName, newName); }));
}

void MyProfilePage::OnOpen() {
    SetAccountData();
    _tabController->Initialize(true, _lastIndex);
}

void MyProfilePage::SetAccountData() {
    const auto account = _controller && _controller->accountService() ? _controller->accountService()->data() : nullptr;
    if (!account) return;
    if (_avatar) _avatar->SetAvatar(account->avatarDetails());
    if (_uniqueCodeText) _uniqueCodeText->set_persianText(account->uniqueCode);
    if (_displayName) _displayName->SetDisplayName(account->displayName(), false, account->userId);
    // A player without a group gets the whole group block hidden; its title and badge keep their
    // old content, which nobody sees then.
    if (_group) _group->SetActive(account->group.has_value());
    if (account->group && _groupTitleText) _groupTitleText->set_persianText(account->group->title);
    if (account->group && _groupBadge) _groupBadge->SetBadge(account->group->badge);
}

void MyProfilePage::SelectTabButtons(int index) {
    // OnOpen passes this index back to the tab bar, which is how the last choice survives closing
    // the page.
    _lastIndex = index;
    // The three tabs are 0, 1 and 2; an index such as -1 or 3 is logged.
    if (index < 0 || index > 2) engine().log().Error(IndexNotFound);
}

void MyProfilePage::OpenShopAvatar() {
    if (auto* player = Audios::AudioPlayer::instance()) player->Play(Components::Strings::ClickAudioSFX);
    try {
        navigationService->Open(Services::Enums::PageType::Avatar);
    } catch (const std::out_of_range&) {
        engine().log().Error("The page Avatar is not in the scene");
    }
}

void MyProfilePage::ShowChangeDisplayNameDialogBox() {
    if (auto* player = Audios::AudioPlayer::instance()) player->Play(Components::Strings::ClickAudioSFX);
    if (_controller) _controller->ShowChangeDisplayNameDialogBox();
}

void MyProfilePage::OnDisplayNameChanged(const std::string&, const std::string& newName) {
    if (_displayName) _displayName->SetDisplayName(newName, false, 0);
}

}  // namespace Mafia::Presentation::Main::MyProfilePage
