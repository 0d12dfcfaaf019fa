#pragma once
// The group panel's services: it listens to the group hub (new events, the group's deletion)
// and the main hub (removal from the group, joining one) for the application's life, keeps
// the group service, the account and the group hub in step, and tells the panel.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/WebApi/Groups/Models/GroupEventApiOutput.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Groups/IGroupService.hpp"
#include "Scripts/Services/HubService/IGroupHubService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"

namespace Mafia::Presentation::Main::HomePage::Group {

class GroupController : public Core::MVC::Controller {
public:
    static constexpr const char* GroupDeletedCaption = "حذف گروه";

    using Inject = engine::Inject<Services::Account::IAccountService, Services::HubService::IGroupHubService,
                                  Services::Dialogs::IMessageBoxService, Services::HubService::IMainHubService,
                                  Services::Groups::IGroupService>;

    GroupController(std::shared_ptr<Services::Account::IAccountService> accountService,
                    std::shared_ptr<Services::HubService::IGroupHubService> groupHubService,
                    std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                    std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
                    std::shared_ptr<Services::Groups::IGroupService> groupService);

    // Subscribes once; a second call changes nothing.
    void SetHubEvents();
    // The server's message as the box's text, under the caption "حذف گروه".
    void ShowGroupDeletedDialogBox(const std::string& message);

    std::function<void(const WebApi::Groups::Models::GroupEventApiOutput&)> messageReceived;
    std::function<void(const std::string&)> groupDeleted;
    std::function<void()> kickedFromGroup;
    std::function<void()> joinedTheGroup;

private:
    void LeaveGroupState();

    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::HubService::IGroupHubService> _groupHubService;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<Services::HubService::IMainHubService> _mainHubService;
    std::shared_ptr<Services::Groups::IGroupService> _groupService;
    std::vector<engine::ScopedSubscription> _hubEvents;
};

}  // namespace Mafia::Presentation::Main::HomePage::Group
