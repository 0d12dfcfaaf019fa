#pragma once
// The listener of the application's log messages. It is made by the container, once, on an
// object of its own: it subscribes when created (dropping an earlier subscription of its
// own first) and unsubscribes when destroyed. Messages need no reaction today: every one is
// ignored, so no error shown in the log ever opens a box, quits or touches the account.

#include "engine/Event.hpp"
#include "engine/Log.hpp"
#include "engine/Object.hpp"

#include <memory>
#include <string>

namespace engine {
class DiContainer;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Application {
class IApplicationService;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
}

namespace Mafia::Presentation::Components {

class LogErrorHandler : public engine::Component {
public:
    ~LogErrorHandler() override;

    void Construct(std::shared_ptr<Services::Application::IApplicationService> applicationService,
                   std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                   std::shared_ptr<Services::Account::IAccountService> accountService);
    void InjectDependencies(engine::DiContainer& container) override;

    bool subscribed() const { return static_cast<bool>(_subscription.token()); }
    std::size_t messagesSeen() const { return _messagesSeen; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void HandleLog(const std::string& message, engine::LogLevel level);

    std::shared_ptr<Services::Application::IApplicationService> _applicationService;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    engine::ScopedSubscription _subscription;
    std::size_t _messagesSeen = 0;
};

}  // namespace Mafia::Presentation::Components
