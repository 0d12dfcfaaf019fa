/*
 * Counts the messages raised by the process-wide log event while this component is alive. The
 * container supplies the services through Construct, Awake opens the subscription, and either
 * OnDestroy or the destructor closes it. The injected services are held but not used by the
 * message path.
 */
#include "Scripts/Presentation/Components/LogErrorHandler.hpp"

#include "Scripts/Presentation/Components/LogMessageReceived.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "engine/Container.hpp"

namespace Mafia::Presentation::Components {

void LogErrorHandler::Construct(std::shared_ptr<Services::Application::IApplicationService> applicationService,
                                std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                                std::shared_ptr<Services::Account::IAccountService> accountService) {
    _applicationService = std::move(applicationService);
    _messageBoxService = std::move(messageBoxService);
    _accountService = std::move(accountService);
}

void LogErrorHandler::InjectDependencies(engine::DiContainer& container) {
    container.Call(*this, &LogErrorHandler::Construct);
}

// A handler torn down without OnDestroy (one that never woke) leaves nothing behind either.
LogErrorHandler::~LogErrorHandler() { Unsubscribe(); }

void LogErrorHandler::Awake() { Subscribe(); }

void LogErrorHandler::OnDestroy() { Unsubscribe(); }

void LogErrorHandler::Subscribe() {
    // Dropping the old subscription first keeps a repeated call from counting each message twice.
    Unsubscribe();
    _subscription = LogMessageReceived().SubscribeScoped(
        [self = engine::MakeRef(*this)](const std::string& message, engine::LogLevel level) {
            // The reference is resolved for each message, so one that arrives after the handler is
            // gone is skipped.
            if (auto* handler = self.Get()) handler->HandleLog(message, level);
        });
}

void LogErrorHandler::Unsubscribe() {
    // Runs from both OnDestroy and the destructor, so it has to tolerate an already empty
    // subscription.
    _subscription.Reset();
}

void LogErrorHandler::HandleLog(const std::string&, engine::LogLevel) { ++_messagesSeen; }

}  // namespace Mafia::Presentation::Components
