#pragma once
// Fetches the inbox for its page; the fetch also marks the inbox read.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Inboxes/IInboxService.hpp"
#include "Scripts/Services/Inboxes/Models/InboxServiceOutput.hpp"
#include "engine/Container.hpp"

#include <functional>
#include <memory>
#include <vector>


namespace Mafia::Presentation::Main::InboxesPage {

class InboxesPageController : public Core::MVC::Controller, public std::enable_shared_from_this<InboxesPageController> {
public:
    using Messages = std::vector<Services::Inboxes::Models::InboxServiceOutput>;
    using Inject = engine::Inject<ServiceRunners::ServiceRunner, Services::Inboxes::IInboxService>;
    InboxesPageController(std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                          std::shared_ptr<Services::Inboxes::IInboxService> inboxService);

    // The messages go to `onReceived`; a failure offers retry or cancel.
    void GetNews(std::function<void(const Messages&)> onReceived);

private:
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Inboxes::IInboxService> _inboxService;
};

}  // namespace Mafia::Presentation::Main::InboxesPage
