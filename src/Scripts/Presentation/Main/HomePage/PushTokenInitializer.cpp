/*
 * Carries the device's token from the notification library to the server in a chain of
 * asynchronous steps. Start asks for availability, RequestToken for the token, and TokenReceived
 * compares it with the account's and starts the upload. Between the steps each answer is posted
 * through the dispatcher, and the chain stops quietly if the library is unavailable or this
 * component is gone.
 */
#include "Scripts/Presentation/Main/HomePage/PushTokenInitializer.hpp"

#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dispatcher/IDispatcherService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/platform/bridges/PushNotifications.hpp"

namespace Mafia::Presentation::Main::HomePage {

using engine::platform::PushNotifications;

void PushTokenInitializer::Construct(std::shared_ptr<Services::Account::IAccountService> accountService,
                                     std::shared_ptr<Services::Startup::IStartupService> startupService,
                                     std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                                     std::shared_ptr<Services::Dispatcher::IDispatcherService> dispatcher) {
    _accountService = std::move(accountService);
    _startupService = std::move(startupService);
    _serviceRunner = std::move(serviceRunner);
    _dispatcher = std::move(dispatcher);
}

void PushTokenInitializer::InjectDependencies(engine::DiContainer& container) {
    container.Call(*this, &PushTokenInitializer::Construct);
}

// Construct must have run before this, because the dispatcher is used without a null check when
// the answer arrives.
void PushTokenInitializer::Start() {
    // The library may answer from a thread of its own, and after this object is gone.
    auto self = engine::MakeRef(*this);
    // A shared copy for the callback, which can then post without reading a member of a component
    // that may no longer exist.
    auto dispatcher = _dispatcher;
    PushNotifications::Instance().CheckDependencies([self, dispatcher](PushNotifications::Availability availability) {
        // The weak reference is resolved inside the posted work, not on the library's thread, so
        // the check and the call that follows happen together on the dispatcher's side.
        dispatcher->Post([self, availability] {
            if (availability != PushNotifications::Availability::Available) return;
            if (auto* initializer = self.Get()) initializer->RequestToken();
        });
    });
}

void PushTokenInitializer::RequestToken() {
    auto self = engine::MakeRef(*this);
    auto dispatcher = _dispatcher;
    PushNotifications::Instance().RequestToken([self, dispatcher](std::string token) {
        // The token is moved into the posted work, which therefore owns its text after the
        // library's callback has returned.
        dispatcher->Post([self, token = std::move(token)] {
            if (auto* initializer = self.Get()) initializer->TokenReceived(token);
        });
    });
}

void PushTokenInitializer::TokenReceived(const std::string& token) {
    // The token identifies the device to the notification service: it is not written out.
    engine().log().Warning("A push-notification token arrived");
    const auto account = _accountService ? _accountService->data() : nullptr;
    // Without account data there is nothing to compare with, so no upload is made. A token equal
    // to the stored one ends here too, which spares the server a request on starts where nothing
    // changed.
    if (!account || token == account->notificationToken || !_serviceRunner) return;
    using Response = Services::Infrastructure::ServiceResponse<>;
    // Silent, and never retried: a failed upload is tried again at the next start.
    ServiceRunners::RunStep<Response>(
        _serviceRunner, "SetNotificationToken", true,
        [service = _startupService, token](auto callback) { return service->SetNotificationToken(token, callback); },
        [](const Response&) {});
}

}  // namespace Mafia::Presentation::Main::HomePage
