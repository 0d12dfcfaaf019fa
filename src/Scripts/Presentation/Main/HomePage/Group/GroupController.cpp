/*
 * Turns hub events into changes of the shared group state and into calls on the four callbacks the
 * panel sets. Deletion of the group and removal from it share one path, LeaveGroupState, which
 * runs before the panel hears of either; joining starts the group hub first. The callbacks are
 * looked at when an event comes, so they may be set after SetHubEvents, and an unset one is
 * skipped.
 */
#include "Scripts/Presentation/Main/HomePage/Group/GroupController.hpp"

#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Groups/IGroupService.hpp"
#include "Scripts/Services/HubService/IGroupHubService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"

namespace Mafia::Presentation::Main::HomePage::Group {

GroupController::GroupController(std::shared_ptr<Services::Account::IAccountService> accountService,
                                 std::shared_ptr<Services::HubService::IGroupHubService> groupHubService,
                                 std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                                 std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
                                 std::shared_ptr<Services::Groups::IGroupService> groupService)
    : _accountService(std::move(accountService)),
      _groupHubService(std::move(groupHubService)),
      _messageBoxService(std::move(messageBoxService)),
      _mainHubService(std::move(mainHubService)),
      _groupService(std::move(groupService)) {}

void GroupController::SetHubEvents() {
    // The list itself is the mark of having subscribed; with neither hub present it stays empty,
    // and a later call tries again.
    if (!_hubEvents.empty()) return;
    if (_groupHubService) {
        _hubEvents.push_back(_groupHubService->messageReceived.SubscribeScoped(
            [this](const WebApi::Groups::Models::GroupEventApiOutput& event) {
                if (messageReceived) messageReceived(event);
            }));
        _hubEvents.push_back(_groupHubService->groupDeleted.SubscribeScoped([this](std::string message) {
            // The state is cleared first, so a panel that passes over the message still finds
            // hasGroup false when it next opens.
            LeaveGroupState();
            if (groupDeleted) groupDeleted(message);
        }));
    }
    if (_mainHubService) {
        _hubEvents.push_back(_mainHubService->KickedFromGroup.SubscribeScoped([this] {
            LeaveGroupState();
            if (kickedFromGroup) kickedFromGroup();
        }));
        _hubEvents.push_back(_mainHubService->joinedTheGroup.SubscribeScoped([this] {
            if (_groupHubService) _groupHubService->StartHub(nullptr);
            // This handler runs before hasGroup turns true, so it must not decide by that flag;
            // GroupPage shows its in-group face outright.
            if (joinedTheGroup) joinedTheGroup();
            if (auto account = _accountService ? _accountService->data() : nullptr) account->set_hasGroup(true);
        }));
    }
}

// Each part is tested by itself, so one absent service does not keep the others from being
// cleared.
void GroupController::LeaveGroupState() {
    if (_groupService) _groupService->SetCurrentGroupToNull(true);
    if (_groupHubService) _groupHubService->StopHub(nullptr);
    if (auto account = _accountService ? _accountService->data() : nullptr) account->set_hasGroup(false);
}

void GroupController::ShowGroupDeletedDialogBox(const std::string& message) {
    if (_messageBoxService) _messageBoxService->Error(message, GroupDeletedCaption, nullptr);
}

}  // namespace Mafia::Presentation::Main::HomePage::Group
