#pragma once
// The way into the game for a signed-in player, shared by the start-up chain and the password
// sign-in: load the shop's catalogue, then the game data, then open the home page when the
// profile is complete, else the registration. Each load is a silent High step of the service
// runner (RunStep); a success that stored nothing the next page reads (no catalogue, no account
// object) counts as failed. A failed game-data load offers a retry of that load; what a failed
// shop load's retry does is the caller's choice (ShopRetry).
//
// Made by the container for the controller that holds it; the steps refer to it weakly and do
// nothing once it is gone.

#include "engine/Container.hpp"

#include <functional>
#include <memory>

namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Application {
class IApplicationService;
}
namespace Mafia::Services::Navigation {
class INavigationService;
}
namespace Mafia::Services::Shops {
class IShopService;
}
namespace Mafia::Services::Startup {
class IStartupService;
}

namespace Mafia::Presentation::ServiceRunners {

class ServiceRunner;

class SignedInEntry : public std::enable_shared_from_this<SignedInEntry> {
public:
    using Action = std::function<void()>;
    // The start-up chain starts the whole application again; the sign-in repeats the load.
    enum class ShopRetry { RestartApplication, RepeatLoad };

    using Inject = engine::Inject<ServiceRunner, Services::Shops::IShopService, Services::Startup::IStartupService,
                                  Services::Account::IAccountService, Services::Application::IApplicationService,
                                  Services::Navigation::INavigationService>;
    SignedInEntry(std::shared_ptr<ServiceRunner> serviceRunner, std::shared_ptr<Services::Shops::IShopService> shopService,
                  std::shared_ptr<Services::Startup::IStartupService> startupService,
                  std::shared_ptr<Services::Account::IAccountService> accountService,
                  std::shared_ptr<Services::Application::IApplicationService> applicationService,
                  std::shared_ptr<Services::Navigation::INavigationService> navigationService);

    // The shop, the game data, then the home page or the registration.
    void Enter(ShopRetry shopRetry);
    void GetShop(ShopRetry retry, Action onSuccess);
    void GetGameData(Action onSuccess);
    // The account object's flag; false while there is none.
    bool IsProfileCompleted() const;
    void OpenHomeOrRegistration();

private:
    std::shared_ptr<ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Shops::IShopService> _shopService;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Application::IApplicationService> _applicationService;
    std::shared_ptr<Services::Navigation::INavigationService> _navigationService;
};

}  // namespace Mafia::Presentation::ServiceRunners
