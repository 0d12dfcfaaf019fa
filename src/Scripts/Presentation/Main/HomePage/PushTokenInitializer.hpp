#pragma once
// Registers the device's push-notification token with the server: when its object starts it
// asks the phone's notification library whether it can work and, if so, for the current
// token; a token that differs from the account's is uploaded silently, once, its reply
// ignored (the next start of the application tries again). The library answers on its own
// time; its answers are handed to the main thread first.

#include "engine/Object.hpp"

#include <memory>
#include <string>

namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Startup {
class IStartupService;
}
namespace Mafia::Services::Dispatcher {
class IDispatcherService;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}

namespace Mafia::Presentation::Main::HomePage {

class PushTokenInitializer : public engine::Component {
public:
    void Construct(std::shared_ptr<Services::Account::IAccountService> accountService,
                   std::shared_ptr<Services::Startup::IStartupService> startupService,
                   std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                   std::shared_ptr<Services::Dispatcher::IDispatcherService> dispatcher);
    void InjectDependencies(engine::DiContainer& container) override;

    void TokenReceived(const std::string& token);

protected:
    void Start() override;

private:
    void RequestToken();

    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Dispatcher::IDispatcherService> _dispatcher;
};

}  // namespace Mafia::Presentation::Main::HomePage
