#pragma once
// The steps of the start-up chain: the version gate, the token check, and the way in (the
// shop and the game data, shared with the sign-in: SignedInEntry). Each step hands its service job to the service runner (silent, high priority); the
// job's finish test decides what follows and always reports the job finished. A response the
// global reactions handled ends the chain behind their box; a failed one shows the runner's
// retry prompt.
//
// Made by the container for its page and held by a shared pointer: the actions stored in
// boxes, tasks and handler slots refer to it weakly and do nothing once it is gone.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Services/Startup/Models/GetStartupDataServiceOutput.hpp"
#include "engine/Container.hpp"
#include "engine/Log.hpp"

#include <functional>
#include <memory>
#include <string>

namespace Mafia::Services::Version {
class IVersionService;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
class IMessageBoxFactory;
}  // namespace Mafia::Services::Dialogs
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Auth {
class IAuthService;
}
namespace Mafia::Services::Startup {
class IStartupService;
}
namespace Mafia::Services::Application {
class IApplicationService;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
class SignedInEntry;
}  // namespace Mafia::Presentation::ServiceRunners
namespace Mafia::Services::Infrastructure {
class ResponsePreprocessorService;
}
namespace Mafia::Services::Navigation {
class INavigationService;
}
namespace Mafia::Services::Platform {
class IPlatformService;
class IExternalLinkService;
}  // namespace Mafia::Services::Platform

namespace Mafia::Presentation::Main::StartPage {

class StartPageController : public Core::MVC::Controller,
                            public std::enable_shared_from_this<StartPageController> {
public:
    using Action = std::function<void()>;

    static constexpr const char* UpdateCaption = "آپدیت";
    static constexpr const char* UpdateButton = "آپدیت";
    static constexpr const char* LaterButton = "بعدا";
    static constexpr const char* ErrorCaption = "خطا ";
    static constexpr const char* InvalidRefreshTokenText =
        "مشکلی در ورود به حساب وجود داشت. لطفا مجددا وارد حساب خود شوید.";
    static constexpr const char* InvalidAccessTokenText = "دسترسی به حساب کاربری ممکن نیست";
    // Two days in seconds: an access token that expires sooner is refreshed.
    static constexpr int TokenExpireThreshold = 172800;

    using Inject = engine::Inject<Services::Version::IVersionService, Services::Dialogs::IMessageBoxService,
                                  Services::Dialogs::IMessageBoxFactory, Services::Account::IAccountService,
                                  Services::Auth::IAuthService, Services::Startup::IStartupService,
                                  Services::Application::IApplicationService, ServiceRunners::ServiceRunner,
                                  Services::Infrastructure::ResponsePreprocessorService, ServiceRunners::SignedInEntry,
                                  Services::Navigation::INavigationService, Services::Platform::IPlatformService,
                                  Services::Platform::IExternalLinkService, engine::EngineLog>;

    StartPageController(std::shared_ptr<Services::Version::IVersionService> versionService,
                        std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                        std::shared_ptr<Services::Dialogs::IMessageBoxFactory> messageBoxFactory,
                        std::shared_ptr<Services::Account::IAccountService> accountService,
                        std::shared_ptr<Services::Auth::IAuthService> authService,
                        std::shared_ptr<Services::Startup::IStartupService> startupService,
                        std::shared_ptr<Services::Application::IApplicationService> applicationService,
                        std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                        std::shared_ptr<Services::Infrastructure::ResponsePreprocessorService> responsePreprocessor,
                        std::shared_ptr<ServiceRunners::SignedInEntry> signedInEntry,
                        std::shared_ptr<Services::Navigation::INavigationService> navigationService,
                        std::shared_ptr<Services::Platform::IPlatformService> platformService,
                        std::shared_ptr<Services::Platform::IExternalLinkService> externalLinkService,
                        std::shared_ptr<engine::EngineLog> log);

    // Fills the invalid-token and general-error slots of the global reactions.
    void HandleErrors();

    // Fetches the start-up data; on success StartupDataReceived decides, else its retry
    // prompt runs CheckVersion again with the same continuation.
    void CheckVersion(Action onVersionVerified);
    // A pair issued for another version or store forces a refresh; otherwise the version
    // gate: nothing, the optional update box or the forced one. A version text that does not
    // parse is a failed step with the retry prompt of the version check.
    void StartupDataReceived(const Services::Startup::Models::GetStartupDataServiceOutput& output);

    // Judges the stored pair: valid goes on, none opens the login page, else a refresh.
    void RefreshTokens(Action onSuccess, Action onLogout);
    // Refreshes the pair without judging it first.
    void ForceRefreshTokens(Action onSuccess, Action onLogout);
    // The shop, the game data, then the home page or the registration; a failed shop load's
    // retry restarts the application.
    void EnterGame();
    void PlayBackgroundMusic();

    // The installed application's version text.
    std::string ApplicationVersionText() const;

    const Action& onVersionVerified() const { return _onVersionVerified; }

private:
    enum class RefreshMode { Validate, Force };

    void RunRefresh(RefreshMode mode, Action onSuccess, Action onLogout);
    // Runs one step of the chain as a silent High job; once it has ended, `decide` looks at
    // the response unless the global reactions already handled it.
    template <class Response, class Start, class Decide>
    void RunStep(const char* tag, Start start, Decide decide);
    void ShowUpdateBox(const Services::Startup::Models::GetStartupDataServiceOutput& output, bool forced);
    void OpenUpdateLink(const std::string& link);
    void LogError(const std::string& text) const;
    // The action run only while this controller lives.
    Action Guarded(std::function<void(StartPageController&)> action);

    std::shared_ptr<Services::Version::IVersionService> _versionService;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<Services::Dialogs::IMessageBoxFactory> _messageBoxFactory;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Auth::IAuthService> _authService;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
    std::shared_ptr<Services::Application::IApplicationService> _applicationService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Infrastructure::ResponsePreprocessorService> _responsePreprocessor;
    std::shared_ptr<ServiceRunners::SignedInEntry> _signedInEntry;
    std::shared_ptr<Services::Navigation::INavigationService> _navigationService;
    std::shared_ptr<Services::Platform::IPlatformService> _platformService;
    std::shared_ptr<Services::Platform::IExternalLinkService> _externalLinkService;
    std::shared_ptr<engine::EngineLog> _log;

    Action _onVersionVerified;
};

}  // namespace Mafia::Presentation::Main::StartPage
