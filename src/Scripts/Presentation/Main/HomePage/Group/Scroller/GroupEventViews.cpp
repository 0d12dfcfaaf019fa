/*
 * Draws the cells of the group chat, one view per kind of event. The list calls Set whenever a
 * cell gets an event: the base part stores it and writes its date, and the derived view casts the
 * event's data to its own kind and fills its labels, with empty names where data is missing.
 * Because cells are recycled, Set must overwrite what an earlier event left. Server answers and
 * dialog callbacks arrive later, so they hold a reference to the cell and compare event ids before
 * acting on it.
 */
#include "Scripts/Presentation/Main/HomePage/Group/Scroller/GroupEventViews.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/DisplayNameAttributeExtentions.hpp"
#include "Scripts/Core/Utilities/DateTimeUtils.hpp"
#include "Scripts/Core/Utilities/StringUtils.hpp"
#include "Scripts/Presentation/Main/Dialogs/GroupDialogs.hpp"
#include "Scripts/Presentation/Main/User/UserItemView.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Groups/IGroupService.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "engine/Container.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Mafia::Presentation::Main::HomePage::Group::Scroller {

namespace Events = Services::Groups::Models::Events;
using Domain::Enums::ApiResultCode;
using Domain::Enums::GroupRole;
using Services::Infrastructure::ServiceResponse;

namespace {

constexpr const char* kMessageCaption = "پیام";
constexpr const char* kChatMemberDialog = "GroupChatMemberDialogBox";
constexpr const char* kFullText = "ظرفیت این گروه پر شده";
constexpr const char* kPermissionText = "دسترسی این کار رو نداری";

std::string Shown(const std::optional<std::string>& text) { return text.value_or(""); }

// Matches the stripping done when the list measures row heights; showing the raw text could make
// it differ from the measured one.
std::string Stripped(const std::optional<std::string>& text) {
    return Core::Utilities::StringUtils::StripSurrogatePairs(text).value_or("");
}

// A PersianText must get its text through its own setter, so the label's real type is tested
// first. A null label is skipped, which covers parts that were not bound.
void Write(engine::ui::Text* text, const std::string& value) {
    if (!text) return;
    if (auto* persian = dynamic_cast<Plugins::PersianSupport::PersianText*>(text)) persian->set_persianText(value);
    else text->set_text(value);
}

}  // namespace

std::string GroupRoleName(GroupRole role) {
    // A role without a display name gives an empty string.
    return Core::Extensions::DisplayNameAttributeExtentions::GetDisplayName(role).value_or("");
}

// A smaller enum value means a higher rank. The comparison is strict: a viewer of value 1 may
// delete a message by an author of value 2, but not one by another 1. A viewer without a known
// role outranks nobody.
bool OutranksForDelete(std::optional<GroupRole> viewer, GroupRole author) {
    return viewer && static_cast<int>(*viewer) < static_cast<int>(author);
}

// --- base

void GroupEventView::InjectDependencies(engine::DiContainer& container) {
    _accountService = container.TryResolve<Services::Account::IAccountService>();
    _groupService = container.TryResolve<Services::Groups::IGroupService>();
    _dialogService = container.TryResolve<Services::Dialogs::DialogBoxService>();
    _messageBoxService = container.TryResolve<Services::Dialogs::IMessageBoxService>();
    _serviceRunner = container.TryResolve<ServiceRunners::ServiceRunner>();
}

void GroupEventView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("captionText", captionText);
    binder.BindOptional("dateText", dateText);
    binder.BindOptional("button", button);
}

void GroupEventView::Awake() {
    if (button) _tapped = button->onClick.SubscribeScoped([this] { OpenUserDialogBox(); });
}

void GroupEventView::Set(const Event& event) {
    // Stored before WriteDate, which reads the creation time from it.
    _groupEvent = event;
    WriteDate();
}

void GroupEventView::WriteDate() {
    if (!dateText) return;
    // Zero ticks stand for an event without a date. The label is switched both ways, since the
    // same cell may show a dated event next.
    const bool dated = _groupEvent.createdDate.utcTicks() != 0;
    dateText->gameObject().SetActive(dated);
    if (dated)
        dateText->set_persianText(Core::Utilities::DateTimeUtils::ToPersianElapsedTimeString(
            _groupEvent.createdDate, Services::Infrastructure::ServerTime::now()));
}

// Runs when the list refreshes its shown cells. The elapsed time is the one part that ages while
// the event stays the same, so nothing else is rewritten.
void GroupEventView::RefreshCellView() { WriteDate(); }

void GroupEventView::SetCaption(const std::optional<std::string>& name) { Write(captionText, Shown(name)); }

void GroupEventView::Dismiss() {
    if (onDismiss) onDismiss();
}

bool GroupEventView::IsCurrentUser(std::int64_t userId) const {
    const auto account = _accountService ? _accountService->data() : nullptr;
    // Without account data nobody counts as the current user.
    return account && account->userId == userId;
}

// Gives a pointer to the current group's own member record, so a change made through it is seen by
// others who read the group. Null when there is no current group or the user is not a member.
GroupEventView::Member* GroupEventView::GetUser(std::int64_t id) const {
    const auto group = _groupService ? _groupService->currentGroup() : nullptr;
    return group ? group->GetMember(id) : nullptr;
}

// --- join request

void RequestJoinGroupEventView::BindFields(engine::ui::FieldBinder& binder) {
    GroupEventView::BindFields(binder);
    binder.Bind("acceptButton", acceptButton);
    binder.Bind("declineButton", declineButton);
    binder.Bind("requestMessageText", requestMessageText);
}

void RequestJoinGroupEventView::Awake() {
    // The base call wires the tap on the cell, which opens the dialog; the two buttons come on top
    // of it.
    GroupEventView::Awake();
    _accepted = acceptButton->onClick.SubscribeScoped([this] { RespondRequest(true); });
    _declined = declineButton->onClick.SubscribeScoped([this] { RespondRequest(false); });
}

engine::ui::Text* RequestJoinGroupEventView::measuredText() const { return requestMessageText; }

void RequestJoinGroupEventView::Set(const Event& event) {
    GroupEventView::Set(event);
    const auto* request = dynamic_cast<const Events::RequestJoiningGroupEvent*>(event.data.get());
    // 0 stands for an applicant the event does not name. The id and the text are kept because
    // OpenUserDialogBox needs them after Set has returned.
    _applicantId = request && request->user ? request->user->id : 0;
    SetCaption(request && request->user ? request->user->displayName : std::nullopt);
    _message = request ? Stripped(request->message) : std::string();
    Write(requestMessageText, _message);
    const auto role = _groupService ? _groupService->currentGroupUserRole() : std::nullopt;
    // Any role but Member may answer a request; an unknown role hides the buttons as well. They
    // are set on every call so that a recycled cell does not keep the earlier state.
    const bool leader = role && *role != GroupRole::Member;
    acceptButton->gameObject().SetActive(leader);
    declineButton->gameObject().SetActive(leader);
}

// Sends the answer and sorts the outcome. Success and NotFound both dismiss the event, as in
// either case no request is left to answer. Full shows an error and leaves the cell,
// PermissionNotAllowed also informs the list through its callback, and any other failure offers a
// retry that comes back here with the same choice.
void RequestJoinGroupEventView::RespondRequest(bool accept) {
    if (!_serviceRunner || !_groupService) return;
    // The job outlives a recycled cell: it keeps what it needs, and reaches the cell only
    // while it still shows this event.
    const std::int64_t eventId = id();
    auto self = engine::MakeRef(*this);
    auto groups = _groupService;
    auto boxes = _messageBoxService;
    auto runner = _serviceRunner;
    ServiceRunners::RunStep<ServiceResponse<>>(
        _serviceRunner, "SetJoiningResult", false,
        [groups, accept, eventId](auto callback) { return groups->SetJoiningResult(accept, eventId, std::move(callback)); },
        [self, boxes, runner, accept, eventId](const ServiceResponse<>& response) mutable {
            auto* cell = self.Get();
            // The cell may be gone or may show another event by now. The error boxes below do not
            // depend on this, so the user hears of the failure even after scrolling away.
            const bool same = cell && cell->id() == eventId;
            if (response.isSucceeded || response.resultCode == ApiResultCode::NotFound) {
                if (same) cell->Dismiss();
            } else if (response.resultCode == ApiResultCode::Full) {
                boxes->Error(kFullText, ServiceRunners::ErrorCaption, nullptr);
            } else if (response.resultCode == ApiResultCode::PermissionNotAllowed) {
                boxes->Error(kPermissionText, ServiceRunners::ErrorCaption, nullptr);
                if (same && cell->onPermissionNotAllowed) cell->onPermissionNotAllowed();
            } else {
                runner->PrompRetryOrQuit(response, [self, accept, eventId] {
                    // Checked anew, since the cell can be recycled while the retry prompt is open.
                    if (auto* again = self.Get(); again && again->id() == eventId) again->RespondRequest(accept);
                });
            }
        });
}

void RequestJoinGroupEventView::OpenUserDialogBox() {
    if (!_dialogService) return;
    auto* dialog = _dialogService->Get<Dialogs::GroupChatMemberDialogBox>(kChatMemberDialog);
    if (!dialog) return;
    // The first flag is the right to delete, which a join request does not offer here.
    dialog->Open(id(), _message, _applicantId, false, false, true, false);
    dialog->SetCaption(kMessageCaption);
    auto self = engine::MakeRef(*this);
    const std::int64_t eventId = id();
    auto dismiss = [self, eventId] {
        // If the dialog was opened for event 5 and the cell shows event 9 when it finishes,
        // nothing is dismissed.
        if (auto* cell = self.Get(); cell && cell->id() == eventId) cell->Dismiss();
    };
    dialog->onDeleteMessageDone = dismiss;
    dialog->onReportMessageDone = dismiss;
    dialog->Show();
}

// --- join result

void JoinResultGroupEventView::BindFields(engine::ui::FieldBinder& binder) {
    GroupEventView::BindFields(binder);
    binder.BindOptional("image", image);
    binder.Bind("message1Text", message1Text);
    binder.Bind("message2Text", message2Text);
}

// Splits the outcome into two texts beside the caption with the user's name. Both are chosen
// before either label is written, so a status without texts changes neither of them.
void JoinResultGroupEventView::Set(const Event& event) {
    GroupEventView::Set(event);
    const auto* result = dynamic_cast<const Events::JoiningResultGroupEvent*>(event.data.get());
    SetCaption(result && result->user ? result->user->displayName : std::nullopt);
    if (!result) return;
    using Status = Domain::Enums::GroupJoiningStatus;
    const char* first = nullptr;
    const char* second = nullptr;
    switch (result->status) {
        case Status::Accepted: first = "درخواست پیوستن"; second = "به گروه تایید شد"; break;
        case Status::Rejected: first = "درخواست پیوستن"; second = "به گروه <color=red>رد</color> شد"; break;
        case Status::UserIsInGroup: first = "عضویت"; second = "قبلا تایید شده"; break;
        // The empty first half clears what an earlier event left in that label.
        case Status::UserIsInAnotherGroup: first = ""; second = "در گروه دیگری است"; break;
        default: return;  // a status added later: the template's own texts stay
    }
    // The sprite is set for every status handled above, so a green one does not stay on a recycled
    // cell.
    if (image) image->set_sprite(result->status == Status::Accepted ? greenSprite : defaultSprite);
    message1Text->set_persianText(first);
    message2Text->set_persianText(second);
}

// --- join, leave, edit

void NamedGroupEventView::Set(const Event& event) {
    GroupEventView::Set(event);
    // Reads the user from the common event data without a cast, so one view serves several event
    // types that differ only in their template.
    SetCaption(event.data && event.data->user ? event.data->user->displayName : std::nullopt);
}

// --- role change

void ChangeRoleGroupEventView::BindFields(engine::ui::FieldBinder& binder) {
    GroupEventView::BindFields(binder);
    binder.Bind("groupRoleText", groupRoleText);
}

void ChangeRoleGroupEventView::Set(const Event& event) {
    GroupEventView::Set(event);
    const auto* change = dynamic_cast<const Events::ChangeRoleGroupEvent*>(event.data.get());
    SetCaption(change && change->user ? change->user->displayName : std::nullopt);
    // Shows the new role; data of another kind clears the label.
    Write(groupRoleText, change ? GroupRoleName(change->newGroupRole) : std::string());
}

// --- kick

void KickGroupEventView::BindFields(engine::ui::FieldBinder& binder) {
    GroupEventView::BindFields(binder);
    binder.Bind("kickedUserDisplayNameText", kickedUserDisplayNameText);
}

void KickGroupEventView::Set(const Event& event) {
    GroupEventView::Set(event);
    const auto* kick = dynamic_cast<const Events::KickGroupEvent*>(event.data.get());
    // The caption names the member who did the kicking; the one who was removed goes into the
    // separate label below.
    SetCaption(kick && kick->kickerUser ? kick->kickerUser->displayName : std::nullopt);
    Write(kickedUserDisplayNameText, kick && kick->kickedUser ? Shown(kick->kickedUser->displayName) : std::string());
}

// --- messages and notifications

void TextMessageGroupEventView::BindFields(engine::ui::FieldBinder& binder) {
    GroupEventView::BindFields(binder);
    binder.Bind("userItemView", userItemView);
    binder.Bind("groupRoleText", groupRoleText);
    binder.Bind("messageText", messageText);
}

engine::ui::Text* TextMessageGroupEventView::measuredText() const { return messageText; }

// Does not go through the base Set, so it stores the event and writes the date itself. The
// author's details come from the best source at hand: the group's member record, else the copy in
// the message, and for the user's own messages the account on top of either.
void TextMessageGroupEventView::Set(const Event& event) {
    _groupEvent = event;
    const auto* message = dynamic_cast<const Events::MessageGroupEvent*>(event.data.get());
    const auto author = message ? message->user : nullptr;
    Member shown;
    Member* member = author ? GetUser(author->id) : nullptr;
    if (member) {
        shown = *member;
    } else if (author) {
        // The author left the group: the message's own record of them.
        shown.avatarDetails = Core::Utilities::AvatarDetailsModel{author->avatar, author->frame, author->crown};
        shown.displayName = author->displayName;
        shown.role = author->role;
        shown.level = author->level;
        shown.id = author->id;
    }
    const bool mine = author && IsCurrentUser(author->id);
    if (mine) {
        // IsCurrentUser was true, so the service and its data were present a moment ago and are
        // read without another check.
        const auto account = _accountService->data();
        shown.avatarDetails = account->avatarDetails();
        shown.displayName = account->displayName();
        shown.level = account->level();
        // Brings the group's record of the user up to date with the account. The role is left out:
        // it belongs to the group and is not taken from the account.
        if (member) {
            member->avatarDetails = shown.avatarDetails;
            member->displayName = shown.displayName;
            member->level = shown.level;
        }
    }
    _message = message ? Stripped(message->message) : std::string();
    // Kept for the dialog. The role is a fallback for when the author is no longer found in the
    // group.
    _authorId = shown.id;
    _authorRole = shown.role;
    SetMessage(shown, mine);
    // A missing avatar is passed on as a default one, so a recycled cell does not keep the
    // previous author's.
    userItemView->Set(shown.id, shown.avatarDetails.value_or(Core::Utilities::AvatarDetailsModel{}), Shown(shown.displayName),
                      false);
    WriteDate();
}

void TextMessageGroupEventView::SetMessage(const Member& user, bool) {
    Write(messageText, _message);
    groupRoleText->set_persianText(GroupRoleName(user.role));
}

void TextMessageGroupEventView::OpenUserDialogBox() {
    if (!_dialogService) return;
    auto* dialog = _dialogService->Get<Dialogs::GroupChatMemberDialogBox>(kChatMemberDialog);
    if (!dialog) return;
    const bool mine = IsCurrentUser(_authorId);
    const auto myRole = _groupService ? _groupService->currentGroupUserRole() : std::nullopt;
    // Looked up again at the tap, because the role may have changed, or the author may have left,
    // since the cell was filled.
    const Member* member = GetUser(_authorId);
    const GroupRole authorRole = member ? member->role : _authorRole;
    // Users may delete their own messages whatever their role; others' messages need a higher
    // rank.
    const bool canDelete = mine || OutranksForDelete(myRole, authorRole);
    // The two flags after canDelete are off for the user's own message and on for anyone else's.
    dialog->Open(id(), _message, _authorId, canDelete, !mine, !mine, true);
    dialog->SetCaption(kMessageCaption);
    auto self = engine::MakeRef(*this);
    const std::int64_t eventId = id();
    auto dismiss = [self, eventId] {
        // The id check keeps a late callback from dismissing the event a recycled cell shows by
        // then.
        if (auto* cell = self.Get(); cell && cell->id() == eventId) cell->Dismiss();
    };
    dialog->onDeleteMessageDone = dismiss;
    dialog->onReportMessageDone = dismiss;
    dialog->Show();
}

}  // namespace Mafia::Presentation::Main::HomePage::Group::Scroller
