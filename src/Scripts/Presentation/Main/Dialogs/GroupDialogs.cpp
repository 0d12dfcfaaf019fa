#include "Scripts/Presentation/Main/Dialogs/GroupDialogs.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Utilities/StringUtils.hpp"
#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/Components/Strings.hpp"
#include "Scripts/Presentation/Main/Dialogs/BadgeDialogBox.hpp"
#include "Scripts/Presentation/Components/StepperValue.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/GroupWidgets.hpp"
#include "Scripts/Presentation/Main/ProfilePage/ProfilePage.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Enums/PageType.hpp"
#include "Scripts/Services/Groups/IGroupService.hpp"
#include "Scripts/Services/HubService/IGroupHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "Scripts/Services/Users/IUsersService.hpp"
#include "engine/Container.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ComponentRegistry.hpp"
#include "engine/ui/Clipboard.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"

#include <stdexcept>

namespace Mafia::Presentation::Main::Dialogs {

using Domain::Enums::ApiResultCode;
using Domain::Enums::GroupRole;
using Services::Infrastructure::ServiceResponse;
using ServiceRunners::ErrorCaption;
using ServiceRunners::RunStep;

namespace {

constexpr const char* kTitleTooLong = "نام گروه نباید بیشتر از 50 حرف باشد";
constexpr const char* kInAnotherGroup = "درخواست قبلیت برای عضویت به گروه پذیرفته شد";
constexpr const char* kPermission = "دسترسی این کار رو نداری";
constexpr const char* kAlreadyReported = "این پیام قبلا گزارش شده است";

void BindFrame(Services::Dialogs::DialogBox& dialog, engine::ui::FieldBinder& binder, engine::ui::Button*& cancel,
               engine::ui::Image*& backdrop) {
    binder.BindOptional("cancel", cancel);
    binder.BindOptional("backdrop", backdrop);
    dialog.set_cancellButton(cancel);
    dialog.set_backdrop(backdrop);
    dialog.set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

#define GROUP_DIALOG_FRAME(binder)                  \
    engine::ui::Button* frameCancel = nullptr;      \
    engine::ui::Image* frameBackdrop = nullptr;     \
    BindFrame(*this, binder, frameCancel, frameBackdrop)

void ShowButton(engine::ui::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

std::size_t Utf16Length(const std::string& text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) == 0x80) continue;
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

// A group job on the runner (not silent, High): `answer` takes the success and the refusals it
// knows and returns true; any other failure changed nothing on the server's side and offers the
// same job again, or leaves it.
template <class Response, class Start, class Answer>
void RunGroupJob(GroupDialogServices services, const char* tag, Start start, Answer answer) {
    if (!services.runner) return;
    RunStep<Response>(services.runner, tag, false, start, [services, tag, start, answer](const Response& response) {
        if (answer(response)) return;
        services.runner->PrompRetryOrCancell(response,
                                             [services, tag, start, answer] { RunGroupJob<Response>(services, tag, start, answer); });
    });
}

}  // namespace

void RegisterGroupDialogComponents(engine::ui::ComponentRegistry& registry) {
    if (!registry.Find("BadgeItemView")) registry.Register<HomePage::Group::BadgeItemView>("BadgeItemView");
    registry.Register<CreateGroupDialogBox>("CreateGroupDialogBox");
    registry.Register<AddMemberCountDialogBox>("AddMemberCountDialogBox");
    registry.Register<GroupMemberDialogBox>("GroupMemberDialogBox");
    registry.Register<GroupChatMemberDialogBox>("GroupChatMemberDialogBox");
    registry.Register<GroupReportDialogBox>("GroupReportDialogBox");
    registry.Register<RequestJoiningToGroupDialogBox>("RequestJoiningToGroupDialogBox");
    RegisterBadgeDialogComponents(registry);
}

void GroupDialogServices::Resolve(engine::DiContainer& container) {
    groups = container.TryResolve<Services::Groups::IGroupService>();
    messageBoxes = container.TryResolve<Services::Dialogs::IMessageBoxService>();
    runner = container.TryResolve<ServiceRunners::ServiceRunner>();
    users = container.TryResolve<Services::Users::IUsersService>();
    navigation = container.TryResolve<Services::Navigation::INavigationService>();
    groupHub = container.TryResolve<Services::HubService::IGroupHubService>();
    startup = container.TryResolve<Services::Startup::IStartupService>();
    dialogs = container.TryResolve<Services::Dialogs::DialogBoxService>();
}

void OpenPlayerProfile(const GroupDialogServices& services, std::int64_t userId) {
    // The page is filled with the fetched statistics before it opens.
    ProfilePage::OpenPlayerProfile(services.runner, services.users, services.navigation, userId);
}

// --- create and edit

void CreateGroupDialogBox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    _services.Resolve(container);
}

void CreateGroupDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    GROUP_DIALOG_FRAME(binder);
    binder.Bind("province", province);
    binder.Bind("joiningState", joiningState);
    binder.Bind("titleField", titleField);
    binder.Bind("descriptionField", descriptionField);
    binder.Bind("badgeItemView", badgeItemView);
    binder.BindOptional("createButton", createButton);
    binder.BindOptional("editeButton", editeButton);
    binder.Bind("minLevelStepper", minLevelStepper);
    binder.Bind("minScoreStepper", minScoreStepper);
    binder.BindOptional("gemNeeded", gemNeeded);
}

void CreateGroupDialogBox::Awake() {
    if (createButton) _clicks.push_back(createButton->onClick.SubscribeScoped([this] { OnClickCreateButton(); }));
    if (editeButton) _clicks.push_back(editeButton->onClick.SubscribeScoped([this] { OnClickEditeButton(); }));
    badgeItemView->onClick = [this](const Services::Badge::BadgeModel&) { OpenBadgeDialog(); };
}

void CreateGroupDialogBox::OpenBadgeDialog() {
    auto* chooser = _services.dialogs ? _services.dialogs->Get<BadgeDialogbox>(Components::Strings::BadgeDialogBox) : nullptr;
    if (!chooser) return;
    chooser->onClickSetButton = [self = engine::MakeRef(*this)](const Services::Badge::BadgeModel& badge) {
        if (auto* dialog = self.Get()) dialog->SetBadgeItemView(badge);
    };
    chooser->Open().SetDefaultValues(badgeItemView->badgeModel());
    chooser->Show();
}

CreateGroupDialogBox& CreateGroupDialogBox::Open() {
    const auto data = _services.startup ? _services.startup->data() : nullptr;
    if (gemNeeded && data && data->settings) gemNeeded->set_persianText(std::to_string(data->settings->creatingGroupGem));
    badgeItemView->SetRandomBadge();
    minLevelStepper->SetValueSilently(1);
    minScoreStepper->SetValueSilently(0);
    return *this;
}

CreateGroupDialogBox& CreateGroupDialogBox::Open(const Services::Groups::Models::EditGroupServiceInput& input) {
    province->SetValueWithoutNotify(input.province ? static_cast<int>(*input.province) : 0);
    joiningState->SetValueWithoutNotify(static_cast<int>(input.joiningState));
    titleField->set_text(input.title.value_or(""));
    descriptionField->set_text(input.description.value_or(""));
    minLevelStepper->SetValueSilently(input.minLevelToJoin);
    minScoreStepper->SetValueSilently(input.minScoreToJoin);
    badgeItemView->SetBadge(input.badge);
    return *this;
}

void CreateGroupDialogBox::SetBadgeItemView(const Services::Badge::BadgeModel& badge) { badgeItemView->SetBadge(badge); }

std::optional<Services::Groups::Models::CreateGroupServiceInput> CreateGroupDialogBox::BuildInput(bool provinceZeroIsNone) {
    if (titleField->HasError()) return std::nullopt;
    const std::string title = titleField->text();
    if (Utf16Length(title) > kMaxTitleLength) {
        if (_services.messageBoxes) _services.messageBoxes->Error(kTitleTooLong, ErrorCaption, nullptr);
        return std::nullopt;
    }
    Services::Groups::Models::CreateGroupServiceInput input;
    input.description = descriptionField->text();
    input.joiningState = static_cast<Domain::Enums::GroupJoiningState>(joiningState->value());
    input.minLevelToJoin = minLevelStepper->intValue();
    input.minScoreToJoin = minScoreStepper->intValue();
    const int provinceIndex = province->value();
    if (!(provinceZeroIsNone && provinceIndex == 0)) input.province = static_cast<Domain::Enums::Province>(provinceIndex);
    input.title = title;
    input.badge = badgeItemView->badgeModel();
    return input;
}

void CreateGroupDialogBox::OnClickCreateButton() {
    if (auto input = BuildInput(true)) RunCreate(_services, std::move(*input), engine::MakeRef(*this));
}

void CreateGroupDialogBox::OnClickEditeButton() {
    if (auto input = BuildInput(false)) RunEdit(_services, std::move(*input), engine::MakeRef(*this));
}

namespace {

// The create and the edit answer alike: on success the dialog hides and the caller's `done`
// runs (read when the job ends); a player whose request to another group was accepted is told so.
template <class Response>
bool AnswerGroupForm(const Response& response, const GroupDialogServices& services, engine::Ref<CreateGroupDialogBox> dialog,
                     std::function<void()> CreateGroupDialogBox::*done, bool startGroupHub) {
    auto* box = dialog.Get();
    if (response.isSucceeded) {
        std::function<void()> then = box ? box->*done : nullptr;
        if (box) box->Hide();
        if (startGroupHub && services.groupHub) services.groupHub->StartHub(nullptr);
        if (then) then();
        return true;
    }
    if (response.resultCode != ApiResultCode::YouAreInAnotherGroup) return false;
    std::function<void()> other = box ? box->youAreInAnotherGroup : nullptr;
    services.messageBoxes->Error(kInAnotherGroup, ErrorCaption, [other] {
        if (other) other();
    });
    return true;
}

}  // namespace

void CreateGroupDialogBox::RunCreate(GroupDialogServices services, Services::Groups::Models::CreateGroupServiceInput input,
                                     engine::Ref<CreateGroupDialogBox> dialog) {
    if (!services.groups) return;
    // The callbacks are read when the job ends; the retry keeps the values sent.
    using Response = ServiceResponse<Services::Groups::Models::CreateGroupServiceOutput>;
    RunGroupJob<Response>(
        services, "CreateGroup", [services, input](auto callback) { return services.groups->Create(input, std::move(callback)); },
        [services, dialog](const Response& response) {
            return AnswerGroupForm(response, services, dialog, &CreateGroupDialogBox::onCreate, true);
        });
}

void CreateGroupDialogBox::RunEdit(GroupDialogServices services, Services::Groups::Models::EditGroupServiceInput input,
                                   engine::Ref<CreateGroupDialogBox> dialog) {
    if (!services.groups) return;
    using Response = ServiceResponse<>;
    RunGroupJob<Response>(
        services, "EditGroup", [services, input](auto callback) { return services.groups->Edit(input, std::move(callback)); },
        [services, dialog](const Response& response) {
            return AnswerGroupForm(response, services, dialog, &CreateGroupDialogBox::onEdit, false);
        });
}

// --- capacity

void AddMemberCountDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    GROUP_DIALOG_FRAME(binder);
    binder.Bind("message", message);
    binder.Bind("requairedGemText", requairedGemText);
    binder.Bind("buyButton", buyButton);
}

void AddMemberCountDialogBox::Awake() {
    _bought = buyButton->onClick.SubscribeScoped([this] {
        auto buy = onClickBuyButton;
        Hide();
        if (buy) buy();
    });
}

AddMemberCountDialogBox& AddMemberCountDialogBox::Open(std::int32_t capacity, std::int32_t requairedGem) {
    set_cost(requairedGem);
    message->set_persianText(Core::Utilities::StringUtils::Format(
        "میخوای ظرفیت اعضای گروه رو <color=green> {0} نفر </color> کنی؟", std::to_string(capacity)));
    return *this;
}

void AddMemberCountDialogBox::set_cost(std::int32_t value) {
    _cost = value;
    requairedGemText->set_persianText(std::to_string(value));
}

// --- member actions

void GroupMemberDialogBox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    _services.Resolve(container);
}

void GroupMemberDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    GROUP_DIALOG_FRAME(binder);
    binder.Bind("captionText", captionText);
    binder.Bind("promoteToLeaderButton", promoteToLeaderButton);
    binder.Bind("promoteToCoLeaderButton", promoteToCoLeaderButton);
    binder.Bind("demoteButton", demoteButton);
    binder.Bind("kickButton", kickButton);
    binder.Bind("profileButton", profileButton);
}

void GroupMemberDialogBox::Awake() {
    _clicks.push_back(promoteToLeaderButton->onClick.SubscribeScoped([this] { Ask(Action::PromoteToLeader); }));
    _clicks.push_back(promoteToCoLeaderButton->onClick.SubscribeScoped([this] { Ask(Action::PromoteToCoLeader); }));
    _clicks.push_back(demoteButton->onClick.SubscribeScoped([this] { Ask(Action::Demote); }));
    _clicks.push_back(kickButton->onClick.SubscribeScoped([this] { Ask(Action::Kick); }));
    _clicks.push_back(profileButton->onClick.SubscribeScoped([this] {
        const auto services = _services;
        const auto target = targetUserId;
        Close();
        OpenPlayerProfile(services, target);
    }));
}

std::vector<GroupMemberDialogBox::Action> GroupMemberDialogBox::AllowedActions(std::optional<GroupRole> myRole,
                                                                               GroupRole target) {
    if (myRole == GroupRole::Leader) {
        if (target == GroupRole::Member) return {Action::PromoteToCoLeader, Action::Kick};
        if (target == GroupRole::CoLeader) return {Action::PromoteToLeader, Action::Demote, Action::Kick};
        return {};
    }
    if (myRole == GroupRole::CoLeader && target == GroupRole::Member) return {Action::Kick};
    return {};
}

GroupMemberDialogBox& GroupMemberDialogBox::Open(std::optional<GroupRole> role, const std::string& targetDisplayName,
                                                 std::int64_t id, GroupRole targetRole) {
    myRole = role;
    targetUserId = id;
    targetUserRole = targetRole;
    SetCaption(targetDisplayName);
    const auto allowed = AllowedActions(role, targetRole);
    auto has = [&](Action a) { return std::find(allowed.begin(), allowed.end(), a) != allowed.end(); };
    ShowButton(promoteToLeaderButton, has(Action::PromoteToLeader));
    ShowButton(promoteToCoLeaderButton, has(Action::PromoteToCoLeader));
    ShowButton(demoteButton, has(Action::Demote));
    ShowButton(kickButton, has(Action::Kick));
    ShowButton(profileButton, true);
    return *this;
}

void GroupMemberDialogBox::SetCaption(const std::string& name) { captionText->set_persianText(name); }

namespace {

struct MemberJob {
    GroupDialogServices services;
    GroupMemberDialogBox::Action action;
    std::int64_t target;
    GroupRole newRole;
    std::function<void(GroupRole)> onPromoteDone, onDemoteDone;
    std::function<void()> onKickDone, onPermissionNotAllowed, onUserNotFoundInGroup;
};

void RunMemberJob(const MemberJob& job) {
    using Action = GroupMemberDialogBox::Action;
    auto groups = job.services.groups;
    RunGroupJob<ServiceResponse<>>(
        job.services, "GroupMemberAction",
        [job, groups](auto callback) {
            if (job.action == Action::Kick) return groups->Kick(job.target, std::move(callback));
            return groups->ChangeGroupRole(job.newRole, job.target, std::move(callback));
        },
        [job](const ServiceResponse<>& response) {
            if (response.isSucceeded) {
                if (job.action == Action::Kick) {
                    if (job.onKickDone) job.onKickDone();
                } else if (job.action == Action::Demote) {
                    if (job.onDemoteDone) job.onDemoteDone(job.newRole);
                } else if (job.onPromoteDone) {
                    job.onPromoteDone(job.newRole);
                }
            } else if (response.resultCode == ApiResultCode::PermissionNotAllowed) {
                if (job.onPermissionNotAllowed) job.onPermissionNotAllowed();
            } else if (response.resultCode == ApiResultCode::UserNotFoundInGroup) {
                if (job.onUserNotFoundInGroup) job.onUserNotFoundInGroup();
            } else {
                return false;
            }
            return true;
        });
}

}  // namespace

void GroupMemberDialogBox::Ask(Action action) {
    if (!_services.runner || !_services.groups || !_services.messageBoxes) return;
    const char* caption = "";
    GroupRole newRole = GroupRole::Member;
    switch (action) {
        case Action::PromoteToLeader:
        case Action::PromoteToCoLeader:
            caption = action == Action::PromoteToLeader ? "ارتقا به مدیر" : "ارتقا به معاون";
            newRole = targetUserRole == GroupRole::Member ? GroupRole::CoLeader : GroupRole::Leader;
            break;
        case Action::Demote: caption = "تنزل به عضو"; break;
        case Action::Kick: caption = "اخراج"; newRole = targetUserRole; break;
    }
    // Everything the job needs is taken now: the dialog is gone when it runs.
    MemberJob job{_services, action, targetUserId, newRole, onPromoteDone, onDemoteDone,
                  onKickDone, onPermissionNotAllowed, onUserNotFoundInGroup};
    auto boxes = _services.messageBoxes;
    Close();
    boxes->Simple("مطمئنی؟", caption, "بله", [job] { RunMemberJob(job); }, "خیر", nullptr, false);
}

// --- chat entry actions

void GroupChatMemberDialogBox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    _services.Resolve(container);
}

void GroupChatMemberDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    GROUP_DIALOG_FRAME(binder);
    binder.Bind("captionText", captionText);
    binder.Bind("reportButton", reportButton);
    binder.Bind("deleteButton", deleteButton);
    binder.Bind("copyButton", copyButton);
    binder.Bind("profileButton", profileButton);
}

void GroupChatMemberDialogBox::Awake() {
    _clicks.push_back(copyButton->onClick.SubscribeScoped([this] { Copy(); }));
    _clicks.push_back(deleteButton->onClick.SubscribeScoped([this] { Delete(); }));
    _clicks.push_back(reportButton->onClick.SubscribeScoped([this] { Report(); }));
    _clicks.push_back(profileButton->onClick.SubscribeScoped([this] {
        const auto services = _services;
        const auto author = userId;
        Close();
        OpenPlayerProfile(services, author);
    }));
}

GroupChatMemberDialogBox& GroupChatMemberDialogBox::Open(std::int64_t chatId, const std::string& text, std::int64_t author,
                                                         bool isActiveDeleteButton, bool isActiveReportButton,
                                                         bool isActiveProfileButton, bool isActiveCopyButton) {
    groupChatId = chatId;
    message = text;
    userId = author;
    ShowButton(deleteButton, isActiveDeleteButton);
    ShowButton(reportButton, isActiveReportButton);
    ShowButton(profileButton, isActiveProfileButton);
    ShowButton(copyButton, isActiveCopyButton);
    return *this;
}

void GroupChatMemberDialogBox::SetCaption(const std::string& caption) { captionText->set_persianText(caption); }

void GroupChatMemberDialogBox::Copy() {
    auto boxes = _services.messageBoxes;
    const std::string text = message;
    Close();
    engine::ui::Clipboard::set_text(text);
    if (boxes) boxes->Simple("متن کپی شد", "", "باشه", nullptr, false);
}

namespace {

void RunChatAction(GroupDialogServices services, bool remove, std::int64_t chatId, std::function<void()> done) {
    if (!services.groups) return;
    auto groups = services.groups;
    RunGroupJob<ServiceResponse<>>(
        services, remove ? "DeleteMessage" : "ReportMessage",
        [groups, remove, chatId](auto callback) {
            return remove ? groups->DeleteMessage(chatId, std::move(callback)) : groups->ReportMessage(chatId, std::move(callback));
        },
        [services, remove, done](const ServiceResponse<>& response) {
            if (response.isSucceeded) {
                if (done) done();
            } else if (remove && response.resultCode == ApiResultCode::PermissionNotAllowed) {
                services.messageBoxes->Error(kPermission, ErrorCaption, nullptr);
            } else if (!remove && response.resultCode == ApiResultCode::ChatAlreadyReported) {
                services.messageBoxes->Error(kAlreadyReported, ErrorCaption, nullptr);
            } else {
                return false;
            }
            return true;
        });
}

}  // namespace

void GroupChatMemberDialogBox::Delete() {
    auto services = _services;
    auto done = onDeleteMessageDone;
    const auto chatId = groupChatId;
    Close();
    RunChatAction(services, true, chatId, done);
}

void GroupChatMemberDialogBox::Report() {
    auto services = _services;
    auto done = onReportMessageDone;
    const auto chatId = groupChatId;
    Close();
    RunChatAction(services, false, chatId, done);
}

// --- group report

void GroupReportDialogBox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    _messageBoxes = container.TryResolve<Services::Dialogs::IMessageBoxService>();
}

void GroupReportDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    GROUP_DIALOG_FRAME(binder);
    binder.Bind("message", messageText);
    binder.Bind("button", button);
}

void GroupReportDialogBox::Awake() {
    _clicked = button->onClick.SubscribeScoped([this] {
        auto boxes = _messageBoxes;
        Hide();
        if (boxes) boxes->Simple(NotSentText, "", "باشه", nullptr, false);
    });
}

GroupReportDialogBox& GroupReportDialogBox::SetMessage(const std::string&) {
    messageText->set_persianText(Question);
    return *this;
}

// --- join request

void RequestJoiningToGroupDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    GROUP_DIALOG_FRAME(binder);
    binder.Bind("sendButton", sendButton);
    binder.Bind("messageField", messageField);
}

void RequestJoiningToGroupDialogBox::Awake() {
    _sent = sendButton->onClick.SubscribeScoped([this] {
        if (messageField->HasError()) return;
        const std::string text = messageField->text().empty() ? std::string(DefaultMessage) : messageField->text();
        auto send = onSend;
        Close();
        if (send) send(text);
    });
}

}  // namespace Mafia::Presentation::Main::Dialogs
