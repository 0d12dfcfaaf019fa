/*
 * Runs the inbox fetch through the service runner and hands the messages to the caller's callback,
 * with a retry that starts the same fetch again.
 */
#include "Scripts/Presentation/Main/InboxesPage/InboxesPageController.hpp"

#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Services/Inboxes/IInboxService.hpp"

namespace Mafia::Presentation::Main::InboxesPage {

InboxesPageController::InboxesPageController(std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                                             std::shared_ptr<Services::Inboxes::IInboxService> inboxService)
    : _serviceRunner(std::move(serviceRunner)), _inboxService(std::move(inboxService)) {}

void InboxesPageController::GetNews(std::function<void(const Messages&)> onReceived) {
    using Response = Services::Infrastructure::ServiceResponse<Messages>;
    // Without both services nothing is fetched and onReceived is not called, not even with an
    // empty list.
    if (!_serviceRunner || !_inboxService) return;
    ServiceRunners::RunCall<Response>(
        _serviceRunner, nullptr, {.tag = "GetNews", .prompt = ServiceRunners::RetryPrompt::RetryOrCancell},
        [service = _inboxService](auto callback) { return service->GetAll(callback); },
        [onReceived](const Response& response) {
            // A response without output reaches the caller as an empty list, so it needs no case
            // of its own.
            if (onReceived) onReceived(response.output.value_or(Messages{}));
            return true;
        },
        [weak = weak_from_this(), onReceived] {
            // The weak pointer keeps a waiting retry from holding the controller alive; once the
            // controller is gone, a retry does nothing.
            if (auto self = weak.lock()) self->GetNews(onReceived);
        });
}

}  // namespace Mafia::Presentation::Main::InboxesPage
