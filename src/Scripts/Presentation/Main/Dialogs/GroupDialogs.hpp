#pragma once
// The dialogs of the group pages, each made anew by the dialog service and filled by its
// opener: making or editing a group, buying member capacity, acting on a member, acting on
// a chat entry, reporting a group and writing a join request. The member and chat-entry
// dialogs close before their jobs run; a job carries what it needs (the target, its role,
// the opener's callbacks) and never reads the dialog again.
// Every dialog: optional "cancel", "backdrop" and an Animator on its root.

#include "Scripts/Domain/Enums/GroupRole.hpp"
#include "Scripts/Services/Badge/BadgeModel.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "Scripts/Services/Groups/Models/GroupServiceInputs.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class ComponentRegistry;
class Button;
class Dropdown;
class InputField;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Components {
class ErrorableInputField;
class StepperValue;
}  // namespace Mafia::Presentation::Components
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Presentation::Main::HomePage::Group {
class BadgeItemView;
}
namespace Mafia::Services::Dialogs {
class DialogBoxService;
class IMessageBoxService;
}
namespace Mafia::Services::Groups {
class IGroupService;
}
namespace Mafia::Services::HubService {
class IGroupHubService;
}
namespace Mafia::Services::Navigation {
class INavigationService;
}
namespace Mafia::Services::Startup {
class IStartupService;
}
namespace Mafia::Services::Users {
class IUsersService;
}

namespace Mafia::Presentation::Main::Dialogs {

// The services the group dialogs share.
struct GroupDialogServices {
    std::shared_ptr<Services::Groups::IGroupService> groups;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxes;
    std::shared_ptr<ServiceRunners::ServiceRunner> runner;
    std::shared_ptr<Services::Users::IUsersService> users;
    std::shared_ptr<Services::Navigation::INavigationService> navigation;
    std::shared_ptr<Services::HubService::IGroupHubService> groupHub;
    std::shared_ptr<Services::Startup::IStartupService> startup;
    std::shared_ptr<Services::Dialogs::DialogBoxService> dialogs;
    void Resolve(engine::DiContainer& container);
};

// The group dialogs and the badge view they show, for the dialog catalogue's layouts.
void RegisterGroupDialogComponents(engine::ui::ComponentRegistry& registry);

// Fetches a player's statistics and opens the other player's profile page (retry or cancel
// on a failure).
void OpenPlayerProfile(const GroupDialogServices& services, std::int64_t userId);

class CreateGroupDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    static constexpr int kMaxTitleLength = 50;

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    CreateGroupDialogBox& Open();
    CreateGroupDialogBox& Open(const Services::Groups::Models::EditGroupServiceInput& input);
    void SetBadgeItemView(const Services::Badge::BadgeModel& badge);
    // The badge chooser, preset with the badge shown; its choice is shown here.
    void OpenBadgeDialog();
    void OnClickCreateButton();
    void OnClickEditeButton();

    std::function<void()> onCreate;
    std::function<void()> onEdit;
    std::function<void()> youAreInAnotherGroup;

    engine::ui::Dropdown* province = nullptr;
    engine::ui::Dropdown* joiningState = nullptr;
    Components::ErrorableInputField* titleField = nullptr;
    engine::ui::InputField* descriptionField = nullptr;
    HomePage::Group::BadgeItemView* badgeItemView = nullptr;
    engine::ui::Button* createButton = nullptr;
    engine::ui::Button* editeButton = nullptr;
    Components::StepperValue* minLevelStepper = nullptr;
    Components::StepperValue* minScoreStepper = nullptr;
    Plugins::PersianSupport::PersianText* gemNeeded = nullptr;

protected:
    void Awake() override;

private:
    // The input built from the dialog, or none when the title is refused (with its box).
    std::optional<Services::Groups::Models::CreateGroupServiceInput> BuildInput(bool provinceZeroIsNone);
    static void RunCreate(GroupDialogServices services, Services::Groups::Models::CreateGroupServiceInput input,
                          engine::Ref<CreateGroupDialogBox> dialog);
    static void RunEdit(GroupDialogServices services, Services::Groups::Models::EditGroupServiceInput input,
                        engine::Ref<CreateGroupDialogBox> dialog);

    GroupDialogServices _services;
    std::vector<engine::ScopedSubscription> _clicks;
};

class AddMemberCountDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    AddMemberCountDialogBox& Open(std::int32_t capacity, std::int32_t requairedGem);
    std::int32_t cost() const { return _cost; }
    void set_cost(std::int32_t value);

    std::function<void()> onClickBuyButton;
    Plugins::PersianSupport::PersianText* message = nullptr;
    Plugins::PersianSupport::PersianText* requairedGemText = nullptr;
    engine::ui::Button* buyButton = nullptr;

protected:
    void Awake() override;

private:
    std::int32_t _cost = 0;
    engine::ScopedSubscription _bought;
};

class GroupMemberDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    using GroupRole = Domain::Enums::GroupRole;
    enum class Action { PromoteToLeader, PromoteToCoLeader, Demote, Kick };

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    GroupMemberDialogBox& Open(std::optional<GroupRole> myRole, const std::string& targetDisplayName,
                               std::int64_t targetUserId, GroupRole targetUserRole);
    void SetCaption(const std::string& name);
    // The actions `myRole` may take on a member of `target`'s role.
    static std::vector<Action> AllowedActions(std::optional<GroupRole> myRole, GroupRole target);

    // Each told the target's role after the action (promote and demote).
    std::function<void(GroupRole)> onPromoteDone;
    std::function<void(GroupRole)> onDemoteDone;
    std::function<void()> onKickDone;
    std::function<void()> onPermissionNotAllowed;
    std::function<void()> onUserNotFoundInGroup;

    GroupRole targetUserRole = GroupRole::Member;
    std::int64_t targetUserId = 0;
    std::optional<GroupRole> myRole;

    Plugins::PersianSupport::PersianText* captionText = nullptr;
    engine::ui::Button* promoteToLeaderButton = nullptr;
    engine::ui::Button* promoteToCoLeaderButton = nullptr;
    engine::ui::Button* demoteButton = nullptr;
    engine::ui::Button* kickButton = nullptr;
    engine::ui::Button* profileButton = nullptr;

protected:
    void Awake() override;

private:
    void Ask(Action action);

    GroupDialogServices _services;
    std::vector<engine::ScopedSubscription> _clicks;
};

class GroupChatMemberDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    GroupChatMemberDialogBox& Open(std::int64_t groupChatId, const std::string& message, std::int64_t userId,
                                   bool isActiveDeleteButton, bool isActiveReportButton, bool isActiveProfileButton,
                                   bool isActiveCopyButton);
    void SetCaption(const std::string& caption);

    std::function<void()> onDeleteMessageDone;
    std::function<void()> onReportMessageDone;

    std::int64_t groupChatId = 0;
    std::string message;
    std::int64_t userId = 0;

    Plugins::PersianSupport::PersianText* captionText = nullptr;
    engine::ui::Button* reportButton = nullptr;
    engine::ui::Button* deleteButton = nullptr;
    engine::ui::Button* copyButton = nullptr;
    engine::ui::Button* profileButton = nullptr;

protected:
    void Awake() override;

private:
    void Copy();
    void Delete();
    void Report();

    GroupDialogServices _services;
    std::vector<engine::ScopedSubscription> _clicks;
};

// Collects reasons for reporting a group. No server operation takes a group report, so the
// dialog says so when sent and sends nothing.
class GroupReportDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    static constexpr const char* Question = "چرا میخوای این گروه رو گزارش کنی؟";
    static constexpr const char* NotSentText = "گزارش گروه فعلا فرستاده نمیشه";

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;
    GroupReportDialogBox& SetMessage(const std::string& text);

    Plugins::PersianSupport::PersianText* messageText = nullptr;
    engine::ui::Button* button = nullptr;

protected:
    void Awake() override;

private:
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxes;
    engine::ScopedSubscription _clicked;
};

class RequestJoiningToGroupDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    static constexpr const char* DefaultMessage = "میخواهم عضو گروه شما شوم";

    void BindFields(engine::ui::FieldBinder& binder) override;

    std::function<void(const std::string&)> onSend;
    engine::ui::Button* sendButton = nullptr;
    Components::ErrorableInputField* messageField = nullptr;

protected:
    void Awake() override;

private:
    engine::ScopedSubscription _sent;
};

}  // namespace Mafia::Presentation::Main::Dialogs
