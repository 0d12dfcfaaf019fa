#pragma once
// The home page's group panel. Out of a group it shows a group search with a create button;
// in a group three tabs: the chat (the group's history with messages, join requests and the
// other events, and a way to write), the group's own profile, and the group search. The
// panel follows the account's hasGroup at every opening and the hub's news between openings,
// and counts the chat events that arrive while the chat tab is not the one shown.
// GroupPage parts: "inGroup", "outOfGroup", "messageCounter" (optional).
// InGroup parts: "tabController", "chatTab", "profileTab", "groupsTab", "messageCounter"
// (optional). OutOfGroup parts: "serarchGroup", "createGroup".
// GroupChatTab parts: "scroller" (the chat list), "onlineText", "input", "sendButton",
// "sendNotificationButton", "notificationButton", "scrollDownButton". Enter in the input sends
// its text as the send button does (as a notification after the notification button).

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Components/TabPage.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/GroupController.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Components {
class Counter;
class TabController;
}  // namespace Mafia::Presentation::Components
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Presentation::Main::GroupProfilePage {
class GroupProfile;
class GroupProfilePage;
}  // namespace Mafia::Presentation::Main::GroupProfilePage
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Dialogs {
class DialogBoxService;
class IMessageBoxService;
}  // namespace Mafia::Services::Dialogs
namespace Mafia::Services::Groups {
class IGroupEventsService;
class IGroupService;
}  // namespace Mafia::Services::Groups
namespace Mafia::Services::HubService {
class IGroupHubService;
}

namespace Mafia::Presentation::Main::HomePage::Group {

class GroupSearch;
namespace Scroller {
class GroupChatScrollController;
}

class GroupChatTab : public Components::TabPage, public engine::ui::IBindable {
public:
    static constexpr const char* GroupMissingText = "گروه مورد نظر یافت نشد";
    static constexpr const char* PermissionText = "دسترسی این کار رو نداری";
    static constexpr const char* OnlineFormat = "آنلاین:       {0}/{1}";

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;
    void Opened() override;
    void Closed() override;

    void GetGroupData();
    void RefreshChatListView();
    void RefreshGroupEvent();
    void RepopulateChatListView();
    void OnNewMessage(const WebApi::Groups::Models::GroupEventApiOutput& apiEvent);
    void OnMessageDeleted(std::int64_t groupChatId);
    void OnMemberCountChanges(std::int32_t count);
    // A blank text is not sent.
    void SendStringMessage(const std::string& text);
    void SendNotificationStringMessage(const std::string& text);

    std::function<void()> onGroupIsMissing;
    bool refreshed = false;

    Scroller::GroupChatScrollController* scroller = nullptr;
    Plugins::PersianSupport::PersianText* onlineText = nullptr;
    engine::ui::InputField* input = nullptr;
    engine::ui::Button* sendButton = nullptr;
    engine::ui::Button* sendNotificationButton = nullptr;
    engine::ui::Button* notificationButton = nullptr;
    engine::ui::Button* scrollDownButton = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Send(std::string text, bool notification);
    bool ListShown() const;

    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::HubService::IGroupHubService> _groupHubService;
    std::shared_ptr<Services::Groups::IGroupEventsService> _groupEventsService;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<Services::Groups::IGroupService> _groupService;
    std::vector<engine::ScopedSubscription> _controls;
    std::vector<engine::ScopedSubscription> _hubEvents;
    // The group hub was lost while the tab showed: what it missed is fetched once it is back.
    bool _hubLost = false;
    bool _enterSendsNotification = false;
};

class GroupProfileTab : public Components::TabPage, public engine::ui::IBindable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;
    void Opened() override;
    void Fetch();

    GroupProfilePage::GroupProfile* groupProfile = nullptr;

private:
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Groups::IGroupService> _groupService;
};

class GroupsTab : public Components::TabPage, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void Opened() override;
    GroupSearch* groupSearch = nullptr;
};

class InGroup : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void Open(bool refreshed);
    void Close();
    void SelectTabButtons(int index);

    std::function<void()> onLeftGroup;
    std::function<void()> onGroupIsMissing;
    bool isActiveGroupChat = false;

    Components::TabController* tabController = nullptr;
    GroupChatTab* chatTab = nullptr;
    GroupProfileTab* profileTab = nullptr;
    GroupsTab* groupsTab = nullptr;
    Components::Counter* messageCounter = nullptr;

protected:
    void Awake() override;

private:
    engine::ScopedSubscription _selected;
};

class OutOfGroup : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr const char* CreateDialogKey = "GroupCreateDialogBox";

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;
    void Open();
    void Close();
    void ShowCreateDialogBox();

    std::function<void()> onCreatedGroup;
    std::function<void()> youAreInAnotherGroup;

    GroupSearch* serarchGroup = nullptr;
    engine::ui::Button* createGroup = nullptr;

protected:
    void Awake() override;

private:
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogService;
    engine::ScopedSubscription _create;
};

}  // namespace Mafia::Presentation::Main::HomePage::Group

namespace Mafia::Presentation::Main::HomePage {

// The panel is the home page's; its parts are in Group.
class GroupPage : public Services::Navigation::PagePanel,
                  public engine::ui::IBindable,
                  public Core::MVC::IView<Group::GroupController> {
    using GroupController = Group::GroupController;
    using InGroup = Group::InGroup;
    using OutOfGroup = Group::OutOfGroup;

public:
    void Inject(std::shared_ptr<GroupController> controller, std::shared_ptr<Services::Account::IAccountService> account);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    std::shared_ptr<GroupController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<GroupController> value) override { _controller = std::move(value); }

    void OnGroupIsMissing();
    void OnLeftGroup();
    void KickedFromGroup();
    void OnYouAreInAnotherGroup();
    void OnJoinedGroup();
    void JoinedTheGroup();
    void OnCreatedGroup();
    void GroupDeleted(const std::string& message);
    void MessageReceived(const WebApi::Groups::Models::GroupEventApiOutput& event);

    std::function<void(GroupPage&)> onOpen;
    InGroup* inGroup = nullptr;
    OutOfGroup* outOfGroup = nullptr;
    Components::Counter* messageCounter = nullptr;

protected:
    void Start() override;
    void OnOpen() override;

private:
    void ShowOutOfGroup(bool resetCounter);
    void ShowInGroup();
    void RegisterEvents();

    std::shared_ptr<GroupController> _controller;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    bool _registered = false;
};

}  // namespace Mafia::Presentation::Main::HomePage
