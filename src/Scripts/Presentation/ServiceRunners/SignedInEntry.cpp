/*
 * Takes a signed-in player through two loads and then to a page. Each step gets the next one as a
 * callback and calls it only on success; the data itself passes through the shop and account
 * services, which the later steps read. A failure stays within its own load, which prompts and,
 * where the load is repeated, queues a new task with the same callback. The object must be owned
 * by a shared_ptr, since the callbacks reach it through weak_from_this.
 */
#include "Scripts/Presentation/ServiceRunners/SignedInEntry.hpp"

#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/Enums/PageType.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Shops/IShopService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::Presentation::ServiceRunners {

using Services::Enums::PageType;

SignedInEntry::SignedInEntry(std::shared_ptr<ServiceRunner> serviceRunner,
                             std::shared_ptr<Services::Shops::IShopService> shopService,
                             std::shared_ptr<Services::Startup::IStartupService> startupService,
                             std::shared_ptr<Services::Account::IAccountService> accountService,
                             std::shared_ptr<Services::Application::IApplicationService> applicationService,
                             std::shared_ptr<Services::Navigation::INavigationService> navigationService)
    : _serviceRunner(std::move(serviceRunner)),
      _shopService(std::move(shopService)),
      _startupService(std::move(startupService)),
      _accountService(std::move(accountService)),
      _applicationService(std::move(applicationService)),
      _navigationService(std::move(navigationService)) {
    // Tests the members, because the parameters have been moved from by now. The methods rely on
    // this and use the services without null checks.
    if (!_serviceRunner || !_shopService || !_startupService || !_accountService || !_applicationService ||
        !_navigationService)
        throw std::invalid_argument("SignedInEntry needs all of its services");
}

void SignedInEntry::Enter(ShopRetry shopRetry) {
    // Both callbacks hold the weak pointer rather than `self`, because they end up inside tasks
    // and retry boxes that would otherwise keep the entry alive.
    GetShop(shopRetry, [weak = weak_from_this()] {
        if (auto self = weak.lock())
            self->GetGameData([weak] {
                if (auto entry = weak.lock()) entry->OpenHomeOrRegistration();
            });
    });
}

void SignedInEntry::GetShop(ShopRetry retry, Action onSuccess) {
    using Response = Services::Infrastructure::ServiceResponse<Services::Shops::Models::ShopServiceOutput>;
    // The bare `this` is fine in the first lambda, since RunStep calls it before returning. The
    // second runs after the job has ended and so must go through the weak pointer.
    RunStep<Response>(
        _serviceRunner, "GetShop", true, [this](auto keep) { return _shopService->GetAll(std::move(keep)); },
        [weak = weak_from_this(), retry, onSuccess = std::move(onSuccess)](const Response& response) {
            auto self = weak.lock();
            if (!self) return;
            // The home page shows the stored catalogue; a success that stored none is a failure.
            if (response.isSucceeded && self->_shopService->shopData()) {
                if (onSuccess) onSuccess();
                return;
            }
            if (retry == ShopRetry::RestartApplication) {
                // Captures only the application service, so the restart works even when the entry
                // is gone by the time the player presses retry.
                self->_serviceRunner->PrompRetry(response, [application = self->_applicationService] {
                    application->Restart();
                });
                return;
            }
            // Passes on the same retry choice and a copy of onSuccess, so after several failures
            // in a row a success still continues the chain from Enter.
            self->_serviceRunner->PrompRetry(response, [weak, retry, onSuccess] {
                if (auto entry = weak.lock()) entry->GetShop(retry, onSuccess);
            });
        });
}

void SignedInEntry::GetGameData(Action onSuccess) {
    using Response = Services::Startup::IStartupService::GameDataResponse;
    RunStep<Response>(
        _serviceRunner, "GetGameData", true, [this](auto keep) { return _startupService->GetGameData(std::move(keep)); },
        [weak = weak_from_this(), onSuccess = std::move(onSuccess)](const Response& response) {
            auto self = weak.lock();
            if (!self) return;
            // The next step reads the account object; a success that left none is retried.
            if (response.isSucceeded && self->_accountService->data()) {
                if (onSuccess) onSuccess();
                return;
            }
            // Only this load is queued again; the catalogue loaded before it stays as it is. A
            // success without an account object gets here too.
            self->_serviceRunner->PrompRetry(response, [weak, onSuccess] {
                if (auto entry = weak.lock()) entry->GetGameData(onSuccess);
            });
        });
}

bool SignedInEntry::IsProfileCompleted() const {
    // Read once into a local, so the null test and the flag concern the same account object.
    const auto data = _accountService->data();
    return data && data->isProfileCompleted;
}

void SignedInEntry::OpenHomeOrRegistration() {
    // Without an account object IsProfileCompleted is false, so a direct call then opens the
    // registration. Within Enter the object was checked by GetGameData just before.
    _navigationService->OpenAsPrimary(IsProfileCompleted() ? PageType::HomePage : PageType::Registration);
}

}  // namespace Mafia::Presentation::ServiceRunners
