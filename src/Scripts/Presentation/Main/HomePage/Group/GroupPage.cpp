/*
 * Runs the group panel, which shows one of two faces: InGroup with its chat, profile and groups
 * tabs, or OutOfGroup with the search and group creation. GroupPage picks the face from the
 * account when it opens and switches it when a hub, a dialog or a tab reports a change. Those
 * reports climb through callbacks from tab to face to panel. The chat tab works on the group
 * service's current group: answers and hub events change its event list, and the scroller is then
 * reloaded from it. Requests go through the service runner, and their answers reach a tab through
 * a reference tested first.
 */
#include "Scripts/Presentation/Main/HomePage/Group/GroupPage.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Utilities/StringUtils.hpp"
#include "Scripts/Presentation/Components/Counter.hpp"
#include "Scripts/Presentation/Components/TabController.hpp"
#include "Scripts/Presentation/Main/Dialogs/GroupDialogs.hpp"
#include "Scripts/Presentation/Main/GroupProfilePage/GroupProfile.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/GroupSearch.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/Scroller/GroupChatScrollController.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Groups/IGroupEventsService.hpp"
#include "Scripts/Services/Groups/IGroupService.hpp"
#include "Scripts/Services/HubService/IGroupHubService.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"

#include <algorithm>
#include <utility>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace Mafia::Presentation::Main::HomePage::Group {

namespace Events = Services::Groups::Models::Events;
using Domain::Enums::ApiResultCode;
using Domain::Enums::GroupRole;
using Services::Infrastructure::ServiceResponse;
using ServiceRunners::ErrorCaption;
using ServiceRunners::RunStep;

namespace {

// Empty text counts as blank too, since all_of is true for an empty range. The unsigned char
// matters for Persian text: its UTF-8 bytes, such as 0xD8, can be negative as a plain char, and
// isspace is undefined for those.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The id is what keeps an event from being listed twice, since a sent message can come back both
// as the answer to the request and over the hub.
bool HasEvent(const std::vector<Services::Groups::Models::GroupEventServiceOutput>& events, std::int64_t id) {
    return std::any_of(events.begin(), events.end(), [id](const auto& e) { return e.id == id; });
}

}  // namespace

// --- chat tab

void GroupChatTab::InjectDependencies(engine::DiContainer& container) {
    _accountService = container.TryResolve<Services::Account::IAccountService>();
    _serviceRunner = container.TryResolve<ServiceRunners::ServiceRunner>();
    _groupHubService = container.TryResolve<Services::HubService::IGroupHubService>();
    _groupEventsService = container.TryResolve<Services::Groups::IGroupEventsService>();
    _messageBoxService = container.TryResolve<Services::Dialogs::IMessageBoxService>();
    _groupService = container.TryResolve<Services::Groups::IGroupService>();
}

void GroupChatTab::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("scroller", scroller);
    binder.Bind("onlineText", onlineText);
    binder.Bind("input", input);
    binder.Bind("sendButton", sendButton);
    binder.Bind("sendNotificationButton", sendNotificationButton);
    binder.Bind("notificationButton", notificationButton);
    binder.Bind("scrollDownButton", scrollDownButton);
}

void GroupChatTab::Awake() {
    // A desktop build writes in the field and sends with the two buttons.
    _controls.push_back(sendButton->onClick.SubscribeScoped([this] { SendStringMessage(input->text()); }));
    _controls.push_back(sendNotificationButton->onClick.SubscribeScoped([this] { SendNotificationStringMessage(input->text()); }));
    // Enter sends what is written: as a notification when the field was opened for one, else as
    // a message; leaving the field forgets the notification.
    _controls.push_back(notificationButton->onClick.SubscribeScoped([this] {
        _enterSendsNotification = true;
        input->ActivateInputField();
    }));
    _controls.push_back(input->onSubmit.SubscribeScoped([this](const std::string& text) {
        // The flag is read and cleared in one step, so a notification request covers a single
        // Enter and the next text goes out as an ordinary message.
        const bool notification = std::exchange(_enterSendsNotification, false);
        if (notification) SendNotificationStringMessage(text);
        else SendStringMessage(text);
    }));
    _controls.push_back(input->onEndEdit.SubscribeScoped([this](const std::string&) { _enterSendsNotification = false; }));
    // The full scroll size is used as the position, which asks for the end of the list.
    _controls.push_back(scrollDownButton->onClick.SubscribeScoped([this] { scroller->set_scrollPosition(scroller->scrollSize()); }));
    // The dismissed event's id is not needed, as the whole list is drawn again from the current
    // group.
    scroller->onDismiss = [this](std::int64_t) { RefreshGroupEvent(); };
    scroller->onPermissionNotAllowed = [](std::int64_t) {};
}

void GroupChatTab::OnEnable() {
    // The flag marks a reload put off by RefreshChatListView while the list was hidden. It is
    // cleared before the call because that method sets it again if the list is still not shown.
    if (!refreshed) return;
    refreshed = false;
    RefreshChatListView();
}

// Checked every frame, so the button follows both the player's scrolling and newly added events.
void GroupChatTab::Update() { scrollDownButton->gameObject().SetActive(!scroller->IsReachedLastView()); }

void GroupChatTab::Opened() {
    TabPage::Opened();
    // The fetch comes before the hub test, so the tab still loads its group when there is no hub.
    GetGroupData();
    // Subscriptions from an earlier opening are dropped first; kept, they would have each hub
    // event handled twice.
    _hubEvents.clear();
    if (!_groupHubService) return;
    _hubEvents.push_back(_groupHubService->messageReceived.SubscribeScoped(
        [this](const WebApi::Groups::Models::GroupEventApiOutput& event) { OnNewMessage(event); }));
    _hubEvents.push_back(_groupHubService->messageDeleted.SubscribeScoped([this](std::int64_t id) { OnMessageDeleted(id); }));
    _hubEvents.push_back(_groupHubService->memberCountChanged.SubscribeScoped([this](std::int32_t n) { OnMemberCountChanges(n); }));
    // A lost hub is started again by the main menu; the events it missed come with the group,
    // and the list keeps each event once (by its id).
    _hubLost = false;
    _hubEvents.push_back(_groupHubService->onFailedPurposefully().SubscribeScoped([this] { _hubLost = true; }));
    _hubEvents.push_back(_groupHubService->onConnected().SubscribeScoped([this] {
        // Only a connection that follows a loss fetches again. The first connection after opening
        // finds the flag false and adds no second request to the one made above.
        if (std::exchange(_hubLost, false)) GetGroupData();
    }));
}

void GroupChatTab::Closed() {
    TabPage::Closed();
    // Hub events are not followed while the tab is closed; Opened asks for the whole group again,
    // which makes up for them.
    _hubEvents.clear();
}

// Loads the group, then settles what the player may see. Success refreshes the list and the
// notification buttons, a group that no longer exists is reported upwards, and another failure
// offers a retry that calls this method again. Without a service runner or a group service it does
// nothing.
void GroupChatTab::GetGroupData() {
    if (!_serviceRunner || !_groupService) return;
    using Response = ServiceResponse<Services::Groups::IGroupService::Group>;
    auto self = engine::MakeRef(*this);
    auto groups = _groupService;
    RunStep<Response>(
        _serviceRunner, "GetGroupData", false, [groups](auto callback) { return groups->GetData(std::move(callback)); },
        [self](const Response& response) {
            auto* tab = self.Get();
            // The answer can come after the tab is gone, so the reference is looked up again here
            // and in each later callback.
            if (!tab) return;
            if (response.isSucceeded) {
                tab->RefreshChatListView();
                const auto group = tab->_groupService->currentGroup();
                const auto account = tab->_accountService ? tab->_accountService->data() : nullptr;
                // Stays null when the group or the account is absent or the account is not among
                // the members; both notification buttons are then hidden, as they are for a plain
                // Member.
                const auto* me = group && account ? group->GetMember(account->userId) : nullptr;
                tab->notificationButton->gameObject().SetActive(me && me->role != GroupRole::Member);
                tab->sendNotificationButton->gameObject().SetActive(me && me->role != GroupRole::Member);
            } else if (response.resultCode == ApiResultCode::NotFound) {
                // The report goes out from the box's own callback, not straight away, so the face
                // does not change before the message has been dealt with.
                tab->_messageBoxService->Error(GroupMissingText, ErrorCaption, [self] {
                    if (auto* t = self.Get(); t && t->onGroupIsMissing) t->onGroupIsMissing();
                });
            } else {
                tab->_serviceRunner->PrompRetryOrCancell(response, [self] {
                    if (auto* t = self.Get()) t->GetGroupData();
                });
            }
        });
}

// Asks about the whole hierarchy: a list that is active itself but sits in a hidden tab or panel
// does not count as shown.
bool GroupChatTab::ListShown() const { return scroller->gameObject().activeInHierarchy(); }

void GroupChatTab::RefreshChatListView() {
    const auto group = _groupService ? _groupService->currentGroup() : nullptr;
    if (!group) {
        // Without a group the scroller is given no list at all, so it does not go on using the
        // events of a group that has been left.
        scroller->Reload(nullptr, false);
        return;
    }
    std::string online = Core::Utilities::StringUtils::Format(OnlineFormat, std::to_string(group->onlineMemberCount()));
    // Format receives the online count alone, so a {1} still in the text is filled by hand. With 3
    // online among 20 members, Format is given 3 and the three characters of {1} become 20.
    if (const auto at = online.find("{1}"); at != std::string::npos) online.replace(at, 3, std::to_string(group->memberCount()));
    onlineText->set_persianText(online);
    // A hidden list is not reloaded; the flag leaves that work to the next OnEnable.
    if (ListShown()) scroller->Reload(&group->events, false);
    else refreshed = true;
}

void GroupChatTab::RefreshGroupEvent() {
    if (const auto group = _groupService ? _groupService->currentGroup() : nullptr) scroller->Reload(&group->events, true);
}

void GroupChatTab::RepopulateChatListView() {
    if (const auto group = _groupService ? _groupService->currentGroup() : nullptr) scroller->Reload(&group->events, false);
}

// Adds one hub event to the current group and redraws the list. An event that cannot be read, or
// whose id is already listed, is dropped before anything changes.
void GroupChatTab::OnNewMessage(const WebApi::Groups::Models::GroupEventApiOutput& apiEvent) {
    const auto group = _groupService ? _groupService->currentGroup() : nullptr;
    if (!group || !_groupEventsService) return;
    auto event = _groupEventsService->DeserializeGroupEvent(apiEvent);
    if (!event || HasEvent(group->events, event->id)) return;
    // The scroller is given the address of this list, so each change to it, here and in
    // OnMessageDeleted and Send, is followed by a reload.
    group->events.push_back(*event);
    // The cast gives null for other kinds of event and for an event without data, and both then
    // take the plain refresh below.
    const auto* change = dynamic_cast<const Events::ChangeRoleGroupEvent*>(event->data.get());
    const auto account = _accountService ? _accountService->data() : nullptr;
    if (change && change->user && account && change->user->id == account->userId) {
        // The player's own role has changed, and it is stored before the reload. Send also reads
        // it, for the author of the messages it adds.
        _groupService->set_currentGroupUserRole(change->newGroupRole);
        RepopulateChatListView();
    } else {
        RefreshGroupEvent();
    }
}

void GroupChatTab::OnMessageDeleted(std::int64_t groupChatId) {
    const auto group = _groupService ? _groupService->currentGroup() : nullptr;
    if (!group) return;
    auto& events = group->events;
    const auto found = std::find_if(events.begin(), events.end(), [groupChatId](const auto& e) { return e.id == groupChatId; });
    // An id that is not in the list, such as that of an event never loaded here, changes nothing
    // and causes no reload.
    if (found == events.end()) return;
    events.erase(found);
    RefreshGroupEvent();
}

void GroupChatTab::OnMemberCountChanges(std::int32_t count) {
    if (const auto group = _groupService ? _groupService->currentGroup() : nullptr) group->set_memberCount(count);
}

void GroupChatTab::SendStringMessage(const std::string& text) { Send(text, false); }

void GroupChatTab::SendNotificationStringMessage(const std::string& text) { Send(text, true); }

// Sends the text as it was written, then adds the event to the list itself instead of waiting for
// the hub. The text is taken by value and copied into the callbacks, so a retry sends the same
// words even if the field has changed since. Blank text is ignored.
void GroupChatTab::Send(std::string text, bool notification) {
    if (IsBlank(text) || !_serviceRunner || !_groupService) return;
    using Response = ServiceResponse<Services::Groups::Models::SendMessageServiceOutput>;
    auto self = engine::MakeRef(*this);
    auto groups = _groupService;
    RunStep<Response>(
        _serviceRunner, notification ? "SendNotification" : "SendMessage", false,
        [groups, text, notification](auto callback) {
            return notification ? groups->SendNotification(text, std::move(callback)) : groups->SendMessage(text, std::move(callback));
        },
        [self, text, notification](const Response& response) {
            auto* tab = self.Get();
            if (!tab) return;
            // A success without an output is handled as a failure, since the new event needs the
            // id it carries.
            if (!response.isSucceeded || !response.output) {
                // A refused notification gets a plain error box with no retry, because sending it
                // again would meet the same refusal.
                if (notification && response.resultCode == ApiResultCode::PermissionNotAllowed) {
                    tab->_messageBoxService->Error(PermissionText, ErrorCaption, nullptr);
                    return;
                }
                tab->_serviceRunner->PrompRetryOrCancell(response, [self, text, notification] {
                    if (auto* t = self.Get()) t->Send(text, notification);
                });
                return;
            }
            const auto group = tab->_groupService->currentGroup();
            // The group may have been left while the request was under way, or the hub may have
            // delivered this event first; in both cases there is nothing to add.
            if (!group || HasEvent(group->events, response.output->id)) return;
            const auto account = tab->_accountService->data();
            auto author = std::make_shared<Events::MessageGroupUser>();
            author->avatar = account->avatarDetails().avatar;
            author->frame = account->avatarDetails().frame;
            author->crown = account->avatarDetails().crown;
            author->displayName = account->displayName();
            author->id = account->userId;
            author->level = account->level();
            // An unknown role is shown as Member, the one that gets no notification buttons.
            author->role = tab->_groupService->currentGroupUserRole().value_or(GroupRole::Member);
            auto data = std::make_shared<Events::MessageGroupEvent>();
            data->message = text;
            data->set_user(author);
            Services::Groups::Models::GroupEventServiceOutput event;
            // With the server's id on the local copy, the same event arriving later over the hub
            // is recognised by OnNewMessage and dropped.
            event.id = response.output->id;
            event.type = notification ? Domain::Enums::GroupEventType::Notification : Domain::Enums::GroupEventType::Message;
            // The date comes from the server's clock, so this event is dated on the same clock as
            // the others and not by the device's setting.
            event.createdDate = Services::Infrastructure::ServerTime::now();
            event.data = data;
            group->events.push_back(std::move(event));
            tab->scroller->Reload(&group->events, false);
        });
}

// --- profile tab

void GroupProfileTab::InjectDependencies(engine::DiContainer& container) {
    _serviceRunner = container.TryResolve<ServiceRunners::ServiceRunner>();
    _groupService = container.TryResolve<Services::Groups::IGroupService>();
}

void GroupProfileTab::BindFields(engine::ui::FieldBinder& binder) { binder.Bind("groupProfile", groupProfile); }

void GroupProfileTab::Opened() {
    TabPage::Opened();
    // Hidden until Fetch has an answer, so the details of an earlier opening are not seen in the
    // meantime.
    groupProfile->gameObject().SetActive(false);
    Fetch();
}

// Reads the current group's id on each run, so a retry asks about the group the player is in by
// then. Without a group no request is made.
void GroupProfileTab::Fetch() {
    const auto group = _groupService ? _groupService->currentGroup() : nullptr;
    if (!group || !_serviceRunner) return;
    using Response = ServiceResponse<Services::Groups::Models::GroupDetailsServiceOutput>;
    auto self = engine::MakeRef(*this);
    auto groups = _groupService;
    const std::int64_t id = group->id;
    RunStep<Response>(
        _serviceRunner, "GetGroupDetails", false, [groups, id](auto callback) { return groups->GetDetails(id, std::move(callback)); },
        [self](const Response& response) {
            auto* tab = self.Get();
            if (!tab) return;
            if (response.isSucceeded && response.output) {
                tab->groupProfile->gameObject().SetActive(true);
                tab->groupProfile->Open(*response.output);
            } else if (response.resultCode != ApiResultCode::NotFound) {
                tab->_serviceRunner->PrompRetryOrCancell(response, [self] {
                    if (auto* t = self.Get()) t->Fetch();
                });
            }
        });
}

// --- groups tab

void GroupsTab::BindFields(engine::ui::FieldBinder& binder) { binder.Bind("groupSearch", groupSearch); }

void GroupsTab::Opened() {
    TabPage::Opened();
    groupSearch->Open();
}

// --- in-group face

void InGroup::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind(".", tabController);
    binder.Bind("chatTab", chatTab);
    binder.Bind("profileTab", profileTab);
    binder.Bind("groupsTab", groupsTab);
    // This counter may be absent from the layout, so SelectTabButtons tests it before use.
    binder.BindOptional("messageCounter", messageCounter);
}

void InGroup::Awake() {
    _selected = tabController->onSelectTabButton.SubscribeScoped([this](int index) { SelectTabButtons(index); });
}

void InGroup::Open(bool refreshed) {
    gameObject().SetActive(true);
    // Opening starts at tab 0, the chat. The face is made active first because the chat list is
    // reloaded only while it is active in the hierarchy.
    tabController->Initialize(refreshed, 0);
}

void InGroup::Close() { gameObject().SetActive(false); }

// Records whether the chat is the chosen tab, which GroupPage::MessageReceived uses to decide
// about counting, and links the chosen tab's reports to this face.
void InGroup::SelectTabButtons(int index) {
    switch (index) {
        case 0:
            isActiveGroupChat = true;
            if (messageCounter) messageCounter->set_intValue(0);
            // The link looks up the face's own callback when it is called, so GroupPage may set
            // that one before or after the tab is chosen.
            chatTab->onGroupIsMissing = [this] {
                if (onGroupIsMissing) onGroupIsMissing();
            };
            break;
        case 1:
            isActiveGroupChat = false;
            profileTab->groupProfile->onLeftGroup = [this] {
                if (onLeftGroup) onLeftGroup();
            };
            break;
        case 2: isActiveGroupChat = false; break;
        // An index of 3, for instance, ends in the exception "No group tab 3", so a new tab needs
        // its own case here.
        default: throw std::out_of_range("No group tab " + std::to_string(index));
    }
}

// --- out-of-group face

void OutOfGroup::InjectDependencies(engine::DiContainer& container) {
    _dialogService = container.TryResolve<Services::Dialogs::DialogBoxService>();
}

void OutOfGroup::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("serarchGroup", serarchGroup);
    binder.Bind("createGroup", createGroup);
}

void OutOfGroup::Awake() {
    _create = createGroup->onClick.SubscribeScoped([this] { ShowCreateDialogBox(); });
}

void OutOfGroup::Open() {
    gameObject().SetActive(true);
    serarchGroup->Open();
}

void OutOfGroup::Close() { gameObject().SetActive(false); }

// Opens the creation dialog and passes its two outcomes on to the panel. The links are set again
// on each showing, so they lead to the face that opened it last; without the dialog nothing
// happens.
void OutOfGroup::ShowCreateDialogBox() {
    auto* dialog = _dialogService ? _dialogService->Get<Dialogs::CreateGroupDialogBox>(CreateDialogKey) : nullptr;
    if (!dialog) return;
    dialog->Open();
    dialog->Show();
    dialog->onCreate = [this] {
        if (onCreatedGroup) onCreatedGroup();
    };
    dialog->youAreInAnotherGroup = [this] {
        if (youAreInAnotherGroup) youAreInAnotherGroup();
    };
}

}  // namespace Mafia::Presentation::Main::HomePage::Group

namespace Mafia::Presentation::Main::HomePage {

// --- the panel

void GroupPage::Inject(std::shared_ptr<GroupController> controller, std::shared_ptr<Services::Account::IAccountService> account) {
    _controller = std::move(controller);
    _accountService = std::move(account);
}

void GroupPage::InjectDependencies(engine::DiContainer& container) {
    PagePanel::InjectDependencies(container);
    container.Call(*this, &GroupPage::Inject);
}

void GroupPage::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("inGroup", inGroup);
    binder.Bind("outOfGroup", outOfGroup);
    binder.BindOptional("messageCounter", messageCounter);
}

void GroupPage::Start() { RegisterEvents(); }

// Links the hubs, both faces and the profile page to this panel. Start and OnOpen both call it,
// and the first to run does the work, so the panel is wired whichever comes first.
void GroupPage::RegisterEvents() {
    if (_registered) return;
    // Set before the parts are looked up, so the controller and the navigation service must be in
    // place by the first call; a later one does not look for them again.
    _registered = true;
    if (_controller) {
        _controller->SetHubEvents();
        _controller->messageReceived = [this](const WebApi::Groups::Models::GroupEventApiOutput& e) { MessageReceived(e); };
        _controller->groupDeleted = [this](const std::string& message) { GroupDeleted(message); };
        _controller->joinedTheGroup = [this] { JoinedTheGroup(); };
        _controller->kickedFromGroup = [this] { KickedFromGroup(); };
    }
    inGroup->onLeftGroup = [this] { OnLeftGroup(); };
    inGroup->onGroupIsMissing = [this] { OnGroupIsMissing(); };
    outOfGroup->onCreatedGroup = [this] { OnCreatedGroup(); };
    outOfGroup->youAreInAnotherGroup = [this] { OnYouAreInAnotherGroup(); };
    if (auto* profilePage = navigationService ? GroupProfilePage::GroupProfilePage::Find(*navigationService) : nullptr) {
        profilePage->onJoinedGroup = [this] { OnJoinedGroup(); };
        profilePage->onYouAreInAnotherGroup = [this] { OnYouAreInAnotherGroup(); };
    }
}

void GroupPage::OnOpen() {
    RegisterEvents();
    const auto account = _accountService ? _accountService->data() : nullptr;
    // An account that is not loaded is treated like one without a group.
    if (account && account->hasGroup()) {
        inGroup->Open(false);
        outOfGroup->Close();
    } else {
        outOfGroup->Open();
        inGroup->Close();
    }
    if (onOpen) onOpen(*this);
}

// The face for players without a group. The counter is reset when the player has left, was removed
// or finds the group missing, but not by GroupDeleted.
void GroupPage::ShowOutOfGroup(bool resetCounter) {
    outOfGroup->Open();
    inGroup->Close();
    if (resetCounter && messageCounter) messageCounter->set_intValue(0);
}

void GroupPage::ShowInGroup() {
    outOfGroup->Close();
    // Passes true where OnOpen passes false; InGroup::Open hands the value on to the tab
    // controller.
    inGroup->Open(true);
}

void GroupPage::OnGroupIsMissing() { ShowOutOfGroup(true); }
void GroupPage::OnLeftGroup() { ShowOutOfGroup(true); }
void GroupPage::KickedFromGroup() { ShowOutOfGroup(true); }

void GroupPage::OnYouAreInAnotherGroup() {
    ShowInGroup();
    if (messageCounter) messageCounter->set_intValue(0);
}

void GroupPage::OnJoinedGroup() { ShowInGroup(); }
void GroupPage::JoinedTheGroup() { ShowInGroup(); }
void GroupPage::OnCreatedGroup() { ShowInGroup(); }

void GroupPage::GroupDeleted(const std::string& message) {
    // A panel out of view shows no box and changes no face. The controller has already cleared
    // hasGroup, so the next OnOpen picks the right face by itself.
    if (!gameObject().activeInHierarchy()) return;
    ShowOutOfGroup(false);
    if (_controller) _controller->ShowGroupDeletedDialogBox(message);
}

void GroupPage::MessageReceived(const WebApi::Groups::Models::GroupEventApiOutput&) {
    // Counts events while another tab is chosen: after two of them a counter at 0 stands at 2.
    // Choosing the chat tab sets InGroup's counter back to 0.
    if (!inGroup->isActiveGroupChat && messageCounter) messageCounter->set_intValue(messageCounter->intValue() + 1);
}

}  // namespace Mafia::Presentation::Main::HomePage
