/*
 * Shows one group's profile with its member list and runs the actions on it: join, request, leave,
 * edit, buy capacity and manage members. The view owns groupData, and the scroll controller keeps
 * a pointer to the member vector inside it, so edits to that vector need a list reload. Requests
 * go through RunStep; their callbacks look the view up again through a reference, since it may be
 * gone when the answer arrives. Success updates groupData or calls an owner's handler, while
 * unhandled failures offer a retry. The page hands its own groupData to the view on opening and
 * returns home after a join.
 */
#include "Scripts/Presentation/Main/GroupProfilePage/GroupProfile.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/DisplayNameAttributeExtentions.hpp"
#include "Scripts/Core/Utilities/StringUtils.hpp"
#include "Scripts/Presentation/Main/Dialogs/GroupDialogs.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/GroupWidgets.hpp"
#include "Scripts/Presentation/Main/User/UserItemView.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Enums/PageType.hpp"
#include "Scripts/Services/Groups/IGroupService.hpp"
#include "Scripts/Services/HubService/IGroupHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Shops/IShopService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "engine/Container.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Clipboard.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutLibrary.hpp"

#include <algorithm>
#include <stdexcept>

namespace Mafia::Presentation::Main::GroupProfilePage {

using Core::Extensions::DisplayNameAttributeExtentions;
using Domain::Enums::ApiResultCode;
using Domain::Enums::GroupRole;
using Services::Infrastructure::ServiceResponse;
using ServiceRunners::ErrorCaption;
using ServiceRunners::RunStep;

namespace {

// Text and Shown skip null parts, so Refresh can use them without checking each text and button.
void Text(Plugins::PersianSupport::PersianText* text, const std::string& value) {
    if (text) text->set_persianText(value);
}
void Shown(engine::ui::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

// --- member row

void GroupMemeberItemView::BindFields(engine::ui::FieldBinder& binder) {
    // Awake and Set use the parts bound with Bind without a null check. The four optional ones may
    // stay null, and Set skips their sprites.
    binder.Bind("button", button);
    binder.Bind("userItemView", userItemView);
    binder.Bind("groupRoleText", groupRoleText);
    binder.Bind("rankText", rankText);
    binder.Bind("scoreText", scoreText);
    binder.Bind("isOnlineContainer", isOnlineContainer);
    binder.BindOptional(".", image);
    binder.BindOptional("rankContainer", rankContainer);
    binder.BindOptional("avatarFrameImage", avatarFrameImage);
    binder.BindOptional("scoreContainer", scoreContainer);
}

void GroupMemeberItemView::Awake() {
    // The click is wired once per row, but onClick is read when clicked, so the list can replace
    // the handler each time it reuses the row.
    _clicked = button->onClick.SubscribeScoped([this] {
        if (onClick) onClick(*this);
    });
}

void GroupMemeberItemView::Set(const Member& member, bool isMyUser) {
    data = member;
    // A member without avatar details or a name gets a default avatar model and an empty name, so
    // nothing from the row's previous member remains.
    userItemView->Set(member.id, member.avatarDetails.value_or(Core::Utilities::AvatarDetailsModel{}),
                      member.displayName.value_or(""), false);
    groupRoleText->set_persianText(DisplayNameAttributeExtentions::GetDisplayName(member.role).value_or(""));
    rankText->set_persianText(std::to_string(member.rank));
    scoreText->set_persianText(std::to_string(member.score));
    isOnlineContainer->SetActive(member.isOnline);
    isCurrentUser = isMyUser;
    // Both cases assign a sprite: a row reused for another member must lose the current user's
    // look. Null targets are skipped, which also covers an online container without an Image.
    const auto show = [isMyUser](engine::ui::Image* target, const std::string& current, const std::string& other) {
        if (target) target->set_sprite(isMyUser ? current : other);
    };
    show(image, currentSprite, defaultBackgroundSprite);
    show(rankContainer, currentRankSprite, defaultBackgroundRankSprite);
    show(avatarFrameImage, currentAvatarSprite, defaultAvatarSprite);
    show(scoreContainer, currentScoreSprite, defaultScoreSprite);
    show(isOnlineContainer->GetComponent<engine::ui::Image>(), currentIsOnlineSprite, defaultIsOnlineSprite);
}

// --- member list

void GroupProfileScrollController::InjectDependencies(engine::DiContainer& container) {
    // The container is kept because rows are created later, on demand, and need their own
    // injection. The cell template exists only if the layout library has the cell layout.
    _accountService = container.TryResolve<Services::Account::IAccountService>();
    _container = container.TryResolve<engine::DiContainer>();
    if (auto layouts = container.TryResolve<engine::ui::LayoutLibrary>(); layouts && layouts->Contains(kCellLayout))
        _cellTemplate = std::make_unique<engine::ui::CellTemplate>(engine::ui::CellTemplate{kCellLayout, layouts->PrefabFor(kCellLayout)});
}

void GroupProfileScrollController::Awake() {
    _scroller = gameObject().GetComponent<engine::ui::ListView>();
    if (_scroller) _scroller->set_dataSource(this);
}

int GroupProfileScrollController::GetNumberOfCells(engine::ui::ListView&) {
    // Reporting zero cells while the data or the template is absent keeps GetCellView from
    // dereferencing either of them.
    return _data && _cellTemplate ? static_cast<int>(_data->size()) : 0;
}

float GroupProfileScrollController::GetCellViewSize(engine::ui::ListView&, int) { return kCellSize; }

engine::ui::ListCellView* GroupProfileScrollController::GetCellView(engine::ui::ListView& listView, int dataIndex, int) {
    auto* cell = listView.GetCellView<GroupMemeberItemView>(*_cellTemplate);
    if (!cell) return nullptr;
    // Cells are reused while scrolling, so the flag limits injection to the first time a cell is
    // handed out.
    if (!cell->injected && _container) {
        _container->InjectGameObject(cell->gameObject());
        cell->injected = true;
    }
    auto& member = (*_data)[static_cast<std::size_t>(dataIndex)];
    cell->gameObject().set_name("Id " + std::to_string(member.id));
    // The index is read at click time instead of being captured, because a removal can shift the
    // members under a row. The range check drops a click on an index that no longer exists. The
    // handler receives the live element in the shared vector, not the row's copy.
    cell->onClick = [this](GroupMemeberItemView& row) {
        const int index = row.dataIndex();
        if (onClick && _data && index >= 0 && static_cast<std::size_t>(index) < _data->size())
            onClick((*_data)[static_cast<std::size_t>(index)]);
    };
    // Without a loaded account no row is marked as the current user's.
    const auto account = _accountService ? _accountService->data() : nullptr;
    cell->Set(member, account && member.id == account->userId);
    return cell;
}

// Stores the pointer without copying, so the vector must outlive its use here. GroupProfile passes
// the vector inside its groupData, whose address stays the same when groupData is assigned; the
// contents do change then, which is why a reload has to follow.
void GroupProfileScrollController::Reload(std::vector<Member>* members) {
    _data = members;
    if (_scroller) _scroller->ReloadData(0);
}

// Erases from the owner's vector itself, so the view's groupData loses the member too. An unknown
// id changes nothing and causes no reload.
void GroupProfileScrollController::RemoveItem(std::int64_t memberId) {
    if (!_data) return;
    const auto found = std::find_if(_data->begin(), _data->end(), [memberId](const auto& m) { return m.id == memberId; });
    if (found == _data->end()) return;
    _data->erase(found);
    if (_scroller) _scroller->ReloadDataKeepingPosition();
}

// For changes inside existing members, such as a new role: the rows are filled again without
// losing the scroll position.
void GroupProfileScrollController::RefreshShown() {
    if (_scroller) _scroller->ReloadDataKeepingPosition();
}

// --- the view

void GroupProfile::InjectDependencies(engine::DiContainer& container) {
    // The services sit in a shared object so that request callbacks can hold them and finish their
    // work, such as stopping the hub, even after the view is gone.
    _services = std::make_shared<Dialogs::GroupDialogServices>();
    _services->Resolve(container);
    _dialogService = container.TryResolve<Services::Dialogs::DialogBoxService>();
    _accountService = container.TryResolve<Services::Account::IAccountService>();
    _shopService = container.TryResolve<Services::Shops::IShopService>();
}

void GroupProfile::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("descriptionText", descriptionText);
    binder.Bind("titleText", titleText);
    binder.Bind("memberCountText", memberCountText);
    binder.Bind("memberCapacityText", memberCapacityText);
    binder.Bind("joiningStateText", joiningStateText);
    binder.Bind("minLevelToJoinText", minLevelToJoinText);
    binder.Bind("minScoreToJoinText", minScoreToJoinText);
    binder.Bind("provinceText", provinceText);
    binder.Bind("uniqueIdText", uniqueIdText);
    binder.Bind("badge", badge);
    binder.Bind("addMemberCountButton", addMemberCountButton);
    binder.Bind("editButton", editButton);
    binder.Bind("joinButton", joinButton);
    binder.Bind("uniqIdButton", uniqIdButton);
    binder.Bind("leaveButton", leaveButton);
    binder.Bind("requestJoinButton", requestJoinButton);
    binder.Bind("reportButton", reportButton);
    binder.Bind("scrollController", scrollController);
}

void GroupProfile::Awake() {
    scrollController->onClick = [this](Member& member) {
        // A role is passed on only when the profile shows the player's own group. A role held in
        // one group says nothing about the members of another, so the dialog then gets none.
        const auto role = viewMode() == GroupProfileViewMode::Edit ? _services->groups->currentGroupUserRole() : std::nullopt;
        OpenGroupMemberDialogBox(member, role);
    };
    _clicks.push_back(joinButton->onClick.SubscribeScoped([this] { JoinGroup(); }));
    _clicks.push_back(requestJoinButton->onClick.SubscribeScoped([this] { CheckIfRequestJoinGroup(); }));
    _clicks.push_back(leaveButton->onClick.SubscribeScoped([this] { LeaveGroup(); }));
    _clicks.push_back(editButton->onClick.SubscribeScoped([this] { EditGroup(); }));
    _clicks.push_back(uniqIdButton->onClick.SubscribeScoped([this] { CopyTextToClipboard(); }));
    _clicks.push_back(addMemberCountButton->onClick.SubscribeScoped([this] { ShowAddMemberCountDialogBox(); }));
    _clicks.push_back(reportButton->onClick.SubscribeScoped([this] {
        // The dialog is fetched on each click and given the current title, so a report names the
        // group shown at that moment. If the dialog is unavailable the click does nothing.
        if (auto* dialog = _dialogService ? _dialogService->Get<Dialogs::GroupReportDialogBox>("GroupReportDialogBox") : nullptr) {
            dialog->SetMessage(groupData.title.value_or(""));
            dialog->Show();
        }
    }));
}

// The mode is computed on each call from the service's current group, so a join or leave needs no
// extra state here. A player in no group gets ViewAndJoin; a player in group 7 gets Edit on
// profile 7 and ViewOnly on profile 9.
GroupProfileViewMode GroupProfile::viewMode() const {
    const auto current = _services && _services->groups ? _services->groups->currentGroup() : nullptr;
    if (!current) return GroupProfileViewMode::ViewAndJoin;
    return current->id == groupData.id ? GroupProfileViewMode::Edit : GroupProfileViewMode::ViewOnly;
}

// The details are copied, so later local edits to roles, members or capacity don't reach the
// caller's object.
void GroupProfile::Open(const Details& details) {
    groupData = details;
    Refresh(true);
}

// Rewrites the texts and button states from groupData. Pass false when the member rows are
// unchanged or already reloaded, which keeps the list's scroll position; pass true after groupData
// was replaced.
void GroupProfile::Refresh(bool refreshMemberListView) {
    using Domain::Enums::GroupJoiningState;
    Text(joiningStateText, DisplayNameAttributeExtentions::GetDisplayName(groupData.joiningState).value_or(""));
    Text(minLevelToJoinText, std::to_string(groupData.minLevelToJoin));
    Text(minScoreToJoinText, std::to_string(groupData.minScoreToJoin));
    // The same fallback word serves a group without a province and a province without a display
    // name.
    Text(provinceText, groupData.province ? DisplayNameAttributeExtentions::GetDisplayName(*groupData.province).value_or("نامشخص")
                                          : std::string("نامشخص"));
    Text(uniqueIdText, groupData.uniqueId.value_or(""));
    Text(titleText, groupData.title.value_or(""));
    Text(memberCountText, std::to_string(groupData.memberCount()));
    Text(memberCapacityText, std::to_string(groupData.memberCapacity));
    const auto mode = viewMode();
    const auto data = _services->startup ? _services->startup->data() : nullptr;
    // Missing settings give a maximum of 0, which hides the capacity button. With a maximum of 50,
    // the own group shows it at capacity 45 and hides it at 50.
    const int maxMembers = data && data->settings ? data->settings->groupMaxMember : 0;
    Shown(addMemberCountButton, groupData.memberCapacity < maxMembers && mode == GroupProfileViewMode::Edit);
    Text(descriptionText, Core::Utilities::StringUtils::StripSurrogatePairs(groupData.description).value_or(""));
    badge->SetBadge(groupData.badge);
    if (refreshMemberListView) scrollController->Reload(&groupData.members);
    // The join and request buttons exclude each other, because each needs a different joining
    // state. Any other state shows neither, as does being in a group already.
    Shown(joinButton, mode == GroupProfileViewMode::ViewAndJoin && groupData.joiningState == GroupJoiningState::Open);
    Shown(requestJoinButton, mode == GroupProfileViewMode::ViewAndJoin && groupData.joiningState == GroupJoiningState::RequestOnly);
    Shown(leaveButton, mode == GroupProfileViewMode::Edit);
    Shown(reportButton, mode != GroupProfileViewMode::Edit);
    const auto role = _services->groups ? _services->groups->currentGroupUserRole() : std::nullopt;
    // An empty role also compares unequal to Member, so the button is hidden only for a known
    // plain member.
    Shown(editButton, mode == GroupProfileViewMode::Edit && role != GroupRole::Member);
}

// Returns true if the code is a known refusal and its box was shown. False means nothing was
// shown, and the caller must offer its own retry.
bool GroupProfile::ShowJoinRefusal(ApiResultCode code) {
    auto self = engine::MakeRef(*this);
    auto refetch = [self] {
        if (auto* view = self.Get()) view->UpdateGroupDetails();
    };
    const char* text = nullptr;
    // Most refusals suggest that the shown details are out of date, so the default action fetches
    // them again. NotFound and YouAreInAnotherGroup replace it, since there the owner has to react
    // instead.
    std::function<void()> action = refetch;
    switch (code) {
        case ApiResultCode::NotFound:
            text = "گروه مورد نظر یافت نشد";
            // The id is captured now because the view may show another group by the time the box's
            // action runs.
            action = [self, id = groupData.id] {
                if (auto* view = self.Get(); view && view->onGroupIsMissing) view->onGroupIsMissing(id);
            };
            break;
        case ApiResultCode::Full: text = "ظرفیت این گروه پر شده"; break;
        case ApiResultCode::InsufficientLevel: text = "برای عضویت باید سطحت بالاتر باشه"; break;
        case ApiResultCode::InsufficientScore: text = "برای عضویت باید امتیازت بالاتر باشه"; break;
        case ApiResultCode::YouAreInAnotherGroup:
            text = "درخواست قبلیت برای عضویت به گروه پذیرفته شد";
            action = [self] {
                if (auto* view = self.Get(); view && view->onYouAreInAnotherGroup) view->onYouAreInAnotherGroup();
            };
            break;
        case ApiResultCode::InvalidGroupJoiningStatus: text = "وضعیت ورود در گروه تغییر کرده"; break;
        default: return false;
    }
    _services->messageBoxes->Error(text, ErrorCaption, action);
    return true;
}

void GroupProfile::JoinGroup() {
    using Response = ServiceResponse<Services::Groups::IGroupService::Group>;
    auto self = engine::MakeRef(*this);
    auto services = _services;
    // The request keeps the id of the group shown when it began. A retry goes through JoinGroup
    // again and reads the id afresh.
    const std::int64_t id = groupData.id;
    RunStep<Response>(
        services->runner, "JoinGroup", false, [services, id](auto callback) { return services->groups->Join(id, std::move(callback)); },
        [self, services](const Response& response) {
            auto* view = self.Get();
            if (!view) return;
            if (response.isSucceeded) {
                // The owner is told before the hub starts, and its handler may leave this page.
                // The hub start uses the captured services, so it doesn't depend on the view any
                // more.
                if (view->onJoinedGroup) view->onJoinedGroup();
                if (services->groupHub) services->groupHub->StartHub(nullptr);
            } else if (!view->ShowJoinRefusal(response.resultCode)) {
                // Reached only for codes that ShowJoinRefusal doesn't know, so the player never
                // gets a refusal box and a retry prompt for one answer.
                services->runner->PrompRetryOrCancell(response, [self] {
                    if (auto* v = self.Get()) v->JoinGroup();
                });
            }
        });
}

void GroupProfile::CheckIfRequestJoinGroup() {
    auto* dialog = _dialogService ? _dialogService->Get<Dialogs::RequestJoiningToGroupDialogBox>("RequestJoiningToGroupDialogBox")
                                  : nullptr;
    // If the dialog can't be obtained, no request is sent, because the message comes only from its
    // onSend.
    if (!dialog) return;
    dialog->Show();
    dialog->onSend = [this](const std::string& message) { RequestJoinGroup(message); };
}

void GroupProfile::RequestJoinGroup(const std::string& message) {
    auto self = engine::MakeRef(*this);
    auto services = _services;
    const std::int64_t id = groupData.id;
    RunStep<ServiceResponse<>>(
        services->runner, "RequestJoining", false,
        [services, id, message](auto callback) { return services->groups->RequestJoining(id, message, std::move(callback)); },
        [self, services, message](const ServiceResponse<>& response) {
            auto* view = self.Get();
            if (!view) return;
            if (response.isSucceeded) services->messageBoxes->Simple("انجام شد", "عنوان", "باشه", nullptr, false);
            else if (!view->ShowJoinRefusal(response.resultCode))
                services->runner->PrompRetryOrCancell(response, [self, message] {
                    // The message is captured so that a retry sends the same text without opening
                    // the dialog again.
                    if (auto* v = self.Get()) v->RequestJoinGroup(message);
                });
        });
}

// A leader can't leave while others remain: with two members the error box ends the attempt, with
// one the confirmation opens. The check uses the service's current group, while the wording
// depends on the member list shown here and warns of the group's deletion when one member is left.
void GroupProfile::LeaveGroup() {
    const auto current = _services->groups->currentGroup();
    if (_services->groups->currentGroupUserRole() == GroupRole::Leader && current && current->memberCount() > 1) {
        _services->messageBoxes->Error("تا زمانی که کاربر دیگهای در گروه باشه مدیر گروه نمیتونه از گروه خارج بشه", ErrorCaption,
                                       nullptr);
        return;
    }
    ShowLeaveDialogBox(groupData.members.size() == 1
                           ? "میخوای از این گروه خارج بشی؟ \n در صورتی که خارج بشی گروه به طور کامل حذف میشه"
                           : "میخوای از این گروه خارج بشی؟");
}

void GroupProfile::ShowLeaveDialogBox(const std::string& message) {
    auto* box = _dialogService ? _dialogService->Get<Dialogs::MessageBox>("ColorfulMessageBox") : nullptr;
    if (!box) return;
    auto self = engine::MakeRef(*this);
    // Only the confirming button gets an action; the request is sent from there and not from
    // LeaveGroup.
    box->SetButtons(
        "بله",
        [self] {
            if (auto* view = self.Get()) view->Leave();
        },
        "خیر", nullptr, false);
    box->SetCaption("هشدار");
    box->SetText(message);
    box->Show();
}

void GroupProfile::Leave() {
    auto self = engine::MakeRef(*this);
    auto services = _services;
    RunStep<ServiceResponse<>>(
        services->runner, "LeaveGroup", false, [services](auto callback) { return services->groups->Leave(std::move(callback)); },
        [self, services](const ServiceResponse<>& response) {
            // Success is handled before the view is looked up, because the hub must stop even if
            // the page has closed meanwhile. Only the owner's notification needs the view.
            if (response.isSucceeded) {
                if (services->groupHub) services->groupHub->StopHub(nullptr);
                if (auto* view = self.Get(); view && view->onLeftGroup) view->onLeftGroup();
                return;
            }
            services->runner->PrompRetryOrCancell(response, [self] {
                if (auto* v = self.Get()) v->Leave();
            });
        });
}

void GroupProfile::EditGroup() {
    auto* dialog = _dialogService ? _dialogService->Get<Dialogs::CreateGroupDialogBox>("GroupEditDialogBox") : nullptr;
    if (!dialog) return;
    // The dialog starts from the values shown now, so a field the player leaves alone keeps its
    // present value.
    Services::Groups::Models::EditGroupServiceInput input;
    input.badge = groupData.badge;
    input.description = groupData.description;
    input.joiningState = groupData.joiningState;
    input.title = groupData.title;
    input.province = groupData.province;
    input.minLevelToJoin = groupData.minLevelToJoin;
    input.minScoreToJoin = groupData.minScoreToJoin;
    dialog->Open(input);
    dialog->Show();
    // After an edit the details are fetched again instead of copying the input, so the view shows
    // what the service returns.
    dialog->onEdit = [self = engine::MakeRef(*this)] {
        if (auto* view = self.Get()) view->UpdateGroupDetails();
    };
    // Assigning an empty handler replaces whatever the dialog held, so that event does nothing
    // during an edit.
    dialog->youAreInAnotherGroup = [] {};
}

void GroupProfile::CopyTextToClipboard() {
    engine::ui::Clipboard::set_text(groupData.uniqueId.value_or(""));
    _services->messageBoxes->Simple("شناسه گروه کپی شد", "", "باشه", nullptr, false);
}

void GroupProfile::ShowAddMemberCountDialogBox() {
    // The target is stored in the view because BuyCapacity takes no argument and reads it when the
    // buy button is clicked. As an example, capacity 40 with a step of 5 would offer 45.
    targetCapacity = groupData.memberCapacity + kCapacityStep;
    auto* dialog = _dialogService ? _dialogService->Get<Dialogs::AddMemberCountDialogBox>("AddMemberCountDialogBox") : nullptr;
    if (!dialog) return;
    const auto data = _services->startup ? _services->startup->data() : nullptr;
    dialog->onClickBuyButton = [self = engine::MakeRef(*this)] {
        if (auto* view = self.Get()) view->BuyCapacity();
    };
    dialog->Open(targetCapacity, data && data->settings ? data->settings->buyingGroupMemberCapacityGem : 0);
    dialog->Show();
}

void GroupProfile::BuyCapacity() {
    if (!_shopService) return;
    auto self = engine::MakeRef(*this);
    auto services = _services;
    auto shop = _shopService;
    auto account = _accountService;
    // Copied so that opening the dialog again while the request runs can't change the capacity
    // this purchase sets.
    const std::int32_t target = targetCapacity;
    RunStep<ServiceResponse<>>(
        services->runner, "BuyGroupMemberCapacity", false, [shop](auto callback) { return shop->BuyGroupMemberCapacity(std::move(callback)); },
        [self, services, account, target](const ServiceResponse<>& response) {
            if (response.isSucceeded) {
                const auto data = services->startup ? services->startup->data() : nullptr;
                const int price = data && data->settings ? data->settings->buyingGroupMemberCapacityGem : 0;
                // The local balance is lowered by the price in the startup settings; a price of
                // 100 adds -100. The value is widened to 64 bits before the negation. This happens
                // even if the view is gone, since the purchase went through.
                if (auto me = account ? account->data() : nullptr) me->AddGems(-std::int64_t{price});
                if (auto* view = self.Get()) {
                    // The new capacity is applied locally without another request. The members
                    // didn't change, so the list isn't reloaded, but the refresh can hide the
                    // capacity button once the maximum is reached.
                    view->groupData.memberCapacity = target;
                    view->Refresh(false);
                }
            } else if (response.resultCode == ApiResultCode::Full) {
                services->messageBoxes->Error("ظرفیت این گروه پر شده", ErrorCaption, nullptr);
                // Full contradicts the capacity button being shown, so the details are fetched
                // again.
                if (auto* view = self.Get()) view->UpdateGroupDetails();
            } else {
                services->runner->PrompRetryOrCancell(response, [self] {
                    if (auto* v = self.Get()) v->BuyCapacity();
                });
            }
        });
}

// Replaces the shown details with the service's current ones. It is the common way back to a
// correct view after edits, refusals and denied member actions.
void GroupProfile::UpdateGroupDetails() {
    auto self = engine::MakeRef(*this);
    auto services = _services;
    const std::int64_t id = groupData.id;
    using Response = ServiceResponse<Details>;
    RunStep<Response>(
        services->runner, "GetGroupDetails", false, [services, id](auto callback) { return services->groups->GetDetails(id, std::move(callback)); },
        [self, services, id](const Response& response) {
            auto* view = self.Get();
            if (!view) return;
            // A success without output doesn't count as one: unless its code is NotFound, it ends
            // in the retry prompt and the old details stay.
            if (response.isSucceeded && response.output) {
                view->groupData = *response.output;
                // The assignment replaced the member vector's contents, so the list must reload in
                // full; rows filled earlier describe the old members.
                view->Refresh(true);
            } else if (response.resultCode == ApiResultCode::NotFound) {
                if (view->onGroupIsMissing) view->onGroupIsMissing(id);
            } else {
                services->runner->PrompRetryOrCancell(response, [self] {
                    if (auto* v = self.Get()) v->UpdateGroupDetails();
                });
            }
        });
}

void GroupProfile::OpenGroupMemberDialogBox(const Member& member, std::optional<GroupRole> myRole) {
    auto* dialog = _dialogService ? _dialogService->Get<Dialogs::GroupMemberDialogBox>("GroupMemberDialogBox") : nullptr;
    if (!dialog) return;
    dialog->Open(myRole, member.displayName.value_or(""), member.id, member.role);
    auto self = engine::MakeRef(*this);
    // The id is copied because member refers into groupData.members, where an update or removal
    // can invalidate the reference before the dialog's callbacks run.
    const std::int64_t memberId = member.id;
    // Serves promotion and demotion alike by writing the new role into the member list. If leader
    // 3 hands the lead to member 8, the first loop makes 8 the leader and the second gives 3 the
    // role the service now reports. The second loop changes nothing after an ordinary promotion,
    // when the player's role is the same as before.
    auto setRole = [self, memberId](GroupRole role) {
        auto* view = self.Get();
        if (!view) return;
        for (auto& m : view->groupData.members)
            if (m.id == memberId) m.role = role;
        // After a hand-over the service holds the player's own new role.
        const auto account = view->_accountService ? view->_accountService->data() : nullptr;
        const auto myNewRole = view->_services->groups->currentGroupUserRole();
        if (account && myNewRole)
            for (auto& m : view->groupData.members)
                if (m.id == account->userId) m.role = *myNewRole;
        view->scrollController->RefreshShown();
    };
    dialog->onPromoteDone = setRole;
    dialog->onDemoteDone = setRole;
    // A kick and a member no longer found both mean that the row must go. RemoveItem comes first
    // and reloads the list in place, so Refresh then updates only the texts and buttons.
    auto remove = [self, memberId] {
        if (auto* view = self.Get()) {
            view->scrollController->RemoveItem(memberId);
            view->Refresh(false);
        }
    };
    dialog->onKickDone = remove;
    dialog->onUserNotFoundInGroup = remove;
    // A denied permission suggests that the roles shown here are stale, so they are fetched again.
    dialog->onPermissionNotAllowed = [self] {
        if (auto* view = self.Get()) view->UpdateGroupDetails();
    };
    dialog->Show();
}

// --- the page

GroupProfilePage::GroupProfilePage() { type = Services::Enums::PageType::GroupProfile; }

void GroupProfilePage::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("groupProfile", groupProfile);
    // A layout may omit the back button, and Awake then skips its wiring; the profile itself is
    // required.
    binder.BindOptional("backButton", backButton);
}

// Gives null both when the navigation service throws out_of_range for the page type and when the
// page found is of another class, so callers need one null check and no exception handling.
GroupProfilePage* GroupProfilePage::Find(Services::Navigation::INavigationService& navigation) {
    try {
        return dynamic_cast<GroupProfilePage*>(&navigation.Get(Services::Enums::PageType::GroupProfile));
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

void GroupProfilePage::Awake() {
    // The view's events are routed through the page so that navigation comes before the page's own
    // handlers.
    groupProfile->onJoinedGroup = [this] { OnJoinedGroup(); };
    groupProfile->onYouAreInAnotherGroup = [this] { OnYouAreInAnotherGroup(); };
    if (backButton) _back = backButton->onClick.SubscribeScoped([this] {
        if (navigationService) navigationService->Back();
    });
}

// The page's groupData must be set before the page opens, because the view copies it here and
// later changes to it aren't seen until the next opening.
void GroupProfilePage::OnOpen() { groupProfile->Open(groupData); }

// Back to the home page, as its only page: a refusal's box may still be closing, which a
// plain back would close instead of the page.
void GroupProfilePage::ReturnHome() {
    if (navigationService) navigationService->OpenAsPrimary(Services::Enums::PageType::HomePage);
}

void GroupProfilePage::OnJoinedGroup() {
    // Going home comes first, so a page the handler opens isn't removed by OpenAsPrimary
    // afterwards.
    ReturnHome();
    if (onJoinedGroup) onJoinedGroup();
}

void GroupProfilePage::OnYouAreInAnotherGroup() {
    // The same order as after a join: the home page is in place before the owner reacts to the
    // membership the player already has.
    ReturnHome();
    if (onYouAreInAnotherGroup) onYouAreInAnotherGroup();
}

}  // namespace Mafia::Presentation::Main::GroupProfilePage
