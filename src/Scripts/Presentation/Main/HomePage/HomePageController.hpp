#pragma once
// The home page's services: the rate prompt that follows the account's `rated` flag, and the
// voice client's connect listeners, dropped when the page closes.

#include "Scripts/Core/MVC/Controller.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"
#include "engine/Ref.hpp"

#include <memory>

namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Services::Dialogs {
class DialogBox;
class DialogBoxService;
}
namespace Mafia::Services::Network {
class IVoiceSessionService;
}
namespace Mafia::Services::Startup {
class IStartupService;
}

namespace Mafia::Presentation::Main::HomePage {

class HomePageController : public Core::MVC::Controller {
public:
    static constexpr const char* RateDialogKey = "RateDialogBox";

    using Inject = engine::Inject<Services::Account::IAccountService, ServiceRunners::ServiceRunner,
                                  Services::Dialogs::DialogBoxService, Services::Network::IVoiceSessionService,
                                  Services::Startup::IStartupService>;

    HomePageController(std::shared_ptr<Services::Account::IAccountService> accountService,
                       std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                       std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                       std::shared_ptr<Services::Network::IVoiceSessionService> voiceSessionService,
                       std::shared_ptr<Services::Startup::IStartupService> startupService);
    ~HomePageController() override;

    void ShowRateDialog();
    // Listens to the account's `rated` changes exactly once, whatever the number of calls.
    void SetRateChangedEvent();
    void OnRatedChanged(bool value);
    void RemoveAllListenersFromOnClientConnect();

private:
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogBoxService;
    std::shared_ptr<Services::Network::IVoiceSessionService> _voiceSessionService;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
    engine::ScopedSubscription _ratedToken;
    // The flag as the controller last saw it, and the prompt it opened (gone once closed).
    bool _ratedSeen = false;
    engine::Ref<Services::Dialogs::DialogBox> _rateDialog;
};

}  // namespace Mafia::Presentation::Main::HomePage
