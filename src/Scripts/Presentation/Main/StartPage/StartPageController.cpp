/*
 * Decides how the application gets from its first page into the game or to the login page.
 * CheckVersion stores the continuation and fetches the start-up data, and StartupDataReceived then
 * chooses between a token refresh, an update box and the continuation. Both token entry points
 * share RunRefresh and differ only in whether the stored pair is judged first. Server requests
 * made here pass through RunStep, and a failed one prompts a retry of the same step. HandleErrors
 * belongs before the first request, because it fills the slots for errors that are handled
 * globally.
 */
#include "Scripts/Presentation/Main/StartPage/StartPageController.hpp"

#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Presentation/ServiceRunners/SignedInEntry.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/Auth/IAuthService.hpp"
#include "Scripts/Services/Dialogs/DialogFactories.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Enums/PageType.hpp"
#include "Scripts/Services/Infrastructure/ResponsePreprocessorService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Platform/IExternalLinkService.hpp"
#include "Scripts/Services/Platform/IPlatformService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "Scripts/Services/Version/IVersionService.hpp"
#include "engine/Engine.hpp"

#include <optional>
#include <stdexcept>
#include <utility>

namespace Mafia::Presentation::Main::StartPage {

using Services::Account::OAuthTokensValidationResult;
using Domain::Enums::ApiResultCode;
using Services::Enums::PageType;
using Services::Infrastructure::ServiceResponse;
using Services::Version::VersionValidationResult;

// Silent steps; a controller that has gone decides nothing.
template <class Response, class Start, class Decide>
void StartPageController::RunStep(const char* tag, Start start, Decide decide) {
    ServiceRunners::RunStep<Response>(_serviceRunner, tag, true, std::move(start),
                                      [weak = weak_from_this(), decide = std::move(decide)](const Response& response) {
                                          // The locked pointer is held for the whole call, so the
                                          // controller cannot be destroyed while `decide` is
                                          // working on it.
                                          if (auto self = weak.lock()) decide(*self, response);
                                      });
}

StartPageController::StartPageController(
    std::shared_ptr<Services::Version::IVersionService> versionService,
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
    std::shared_ptr<engine::EngineLog> log)
    : _versionService(std::move(versionService)),
      _messageBoxService(std::move(messageBoxService)),
      _messageBoxFactory(std::move(messageBoxFactory)),
      _accountService(std::move(accountService)),
      _authService(std::move(authService)),
      _startupService(std::move(startupService)),
      _applicationService(std::move(applicationService)),
      _serviceRunner(std::move(serviceRunner)),
      _responsePreprocessor(std::move(responsePreprocessor)),
      _signedInEntry(std::move(signedInEntry)),
      _navigationService(std::move(navigationService)),
      _platformService(std::move(platformService)),
      _externalLinkService(std::move(externalLinkService)),
      _log(std::move(log)) {
    // Failing here lets the other methods use these services without null tests. The log is left
    // out of the check because it is optional, and LogError tests it.
    if (!_versionService || !_messageBoxService || !_messageBoxFactory || !_accountService || !_authService ||
        !_startupService || !_applicationService || !_serviceRunner || !_responsePreprocessor || !_signedInEntry ||
        !_navigationService || !_platformService || !_externalLinkService)
        throw std::invalid_argument("StartPageController needs all of its services");
}

StartPageController::Action StartPageController::Guarded(std::function<void(StartPageController&)> action) {
    // The action receives the controller as a parameter, so callers need not capture it.
    // weak_from_this is empty until a shared pointer owns the controller, so an action built
    // inside the constructor would never run.
    return [weak = weak_from_this(), action = std::move(action)] {
        if (auto self = weak.lock()) action(*self);
    };
}

void StartPageController::LogError(const std::string& text) const {
    if (_log) _log->Error(text);
}

std::string StartPageController::ApplicationVersionText() const { return _versionService->GetApplicationVersionText(); }

// --- global reactions ------------------------------------------------------------------------

void StartPageController::HandleErrors() {
    // The controller owns a share of the preprocessor, and the preprocessor stores these handlers;
    // a strong capture would close a cycle and neither would be freed.
    std::weak_ptr<StartPageController> weak = weak_from_this();
    _responsePreprocessor->onInvalidateAccessToken = [weak] {
        auto self = weak.lock();
        if (!self) return;
        // The log-out comes before the box, so it happens even if the player never presses the
        // button.
        self->_accountService->LogOut();
        // The box's action holds the application service itself rather than the controller, so the
        // restart still works if the controller goes while the box is up.
        auto application = self->_applicationService;
        self->_messageBoxService->Retry(InvalidAccessTokenText, [application] { application->Restart(); }, ErrorCaption);
    };
    _responsePreprocessor->onGeneralError = [weak](const std::string& errorText) {
        if (auto self = weak.lock()) self->_messageBoxService->Error(errorText, ErrorCaption, nullptr);
    };
}

// --- version check ---------------------------------------------------------------------------

void StartPageController::CheckVersion(Action onVersionVerified) {
    // Kept as a member because the retry, the version gate and the "later" button all need it
    // after this call has returned.
    _onVersionVerified = std::move(onVersionVerified);
    using Response = Services::Startup::IStartupService::StartupDataResponse;
    RunStep<Response>(
        "GetStartupData", [this](auto keep) { return _startupService->GetStartupData(std::move(keep)); },
        [](StartPageController& self, const Response& response) {
            // A success without the document cannot be judged: it is retried like a failure.
            if (response.isSucceeded && response.output) {
                self.StartupDataReceived(*response.output);
                return;
            }
            self._serviceRunner->PrompRetry(response, self.Guarded([](StartPageController& c) {
                // The parameter is taken by value, so the member is copied before CheckVersion
                // moves that copy back into it.
                c.CheckVersion(c._onVersionVerified);
            }));
        });
}

// The order matters: token version, token platform, then the version gate. Each of the first two
// returns when it starts a refresh, so one response leads to one path only.
void StartPageController::StartupDataReceived(const Services::Startup::Models::GetStartupDataServiceOutput& output) {
    const Action onLogout = Guarded([](StartPageController& c) { c._navigationService->OpenAsPrimary(PageType::LoginPage); });
    // This is a plain text comparison, so "1.4" and "1.4.0" count as different. A missing or empty
    // token version skips the test.
    if (output.tokenVersion && !output.tokenVersion->empty() &&
        *output.tokenVersion != _versionService->GetApplicationVersionText()) {
        // A successful refresh runs the stored continuation directly, and the version gate below
        // is not reached in this pass. The log-out action opens the login page.
        ForceRefreshTokens(_onVersionVerified, onLogout);
        return;
    }
    if (output.tokenPlatform && *output.tokenPlatform != _platformService->GetPlatformType()) {
        ForceRefreshTokens(_onVersionVerified, onLogout);
        return;
    }

    VersionValidationResult result;
    try {
        result = _versionService->Validate(output.minVersion, output.targetVersion);
    } catch (const std::invalid_argument& error) {
        // A version text that does not parse (the server's or the build's): the step failed.
        LogError(std::string("The version check failed: ") + error.what());
        // The prompt takes a response, but this failure happened after a successful one, so an
        // empty response is passed in its place.
        _serviceRunner->PrompRetry(ServiceResponse<>(), Guarded([](StartPageController& c) {
            c.CheckVersion(c._onVersionVerified);
        }));
        return;
    }
    // There is no default case: a result added to the enum would end the chain here without a word
    // until it gets a case of its own.
    switch (result) {
        case VersionValidationResult::NoUpdatesAvailable:
            if (_onVersionVerified) _onVersionVerified();
            return;
        case VersionValidationResult::ForcedUpdateAvailable:
            ShowUpdateBox(output, true);
            return;
        case VersionValidationResult::OptionalUpdateAvailable:
            ShowUpdateBox(output, false);
            return;
    }
}

// The update button opens the link first: once the application has quit nothing would open it.
void StartPageController::OpenUpdateLink(const std::string& link) {
    _externalLinkService->OpenUrl(link);
    _applicationService->Quit();
}

void StartPageController::ShowUpdateBox(const Services::Startup::Models::GetStartupDataServiceOutput& output,
                                        bool forced) {
    Dialogs::MessageBox& box = _messageBoxFactory->Create();
    // The update button leaves the box up (the application quits); "later" closes it itself.
    box.keepsOpen = true;
    box.SetCaption(UpdateCaption);
    box.SetText(output.updateMessage);
    // The link is copied into the action, because `output` is only a reference and the button is
    // pressed after this method has returned.
    const Action update = Guarded([link = output.updateLink](StartPageController& c) { c.OpenUpdateLink(link); });
    if (forced) {
        box.SetButtons(UpdateButton, update, false);
        // With one button and navigation unable to close the box, a forced update leaves the
        // player no way past it into the chain.
        box.isNavigationClosable = false;
    } else {
        // "Later" acts once: a second press while the box closes must not run the chain twice.
        engine::Ref<Dialogs::MessageBox> boxRef = engine::MakeRef(box);
        const Action later = Guarded([boxRef](StartPageController& c) {
            auto* shown = boxRef.Get();
            // A first press finds the box shown and goes on. A second press during the hide
            // animation, or after the box has gone, stops here.
            if (!shown || shown->isHiding()) return;
            if (c._onVersionVerified) c._onVersionVerified();
            // The box is looked up again because the continuation may have opened another page and
            // taken the box with it; `shown` could then point to a destroyed object.
            if (auto* stillShown = boxRef.Get()) stillShown->Hide();
        });
        box.SetButtons(UpdateButton, update, LaterButton, later, false);
        box.isNavigationClosable = true;
    }
    // Shown last, once the texts, buttons and closing rules are all set.
    box.Show();
}

// --- token check -----------------------------------------------------------------------------

void StartPageController::RefreshTokens(Action onSuccess, Action onLogout) {
    RunRefresh(RefreshMode::Validate, std::move(onSuccess), std::move(onLogout));
}

void StartPageController::ForceRefreshTokens(Action onSuccess, Action onLogout) {
    RunRefresh(RefreshMode::Force, std::move(onSuccess), std::move(onLogout));
}

// In Validate mode the stored pair is judged locally and may need no request at all; in Force mode
// the request is sent straight away.
void StartPageController::RunRefresh(RefreshMode mode, Action onSuccess, Action onLogout) {
    if (mode == RefreshMode::Validate) {
        // The threshold is 2 x 24 x 3600 = 172800 seconds: an access token with 100000 seconds
        // left is refreshed, while one with 200000 left is not yet due.
        switch (_accountService->ValidateTokens(TokenExpireThreshold)) {
            case OAuthTokensValidationResult::Valid:
                if (onSuccess) onSuccess();
                return;
            case OAuthTokensValidationResult::LogingNeeded:
                // The login page is opened directly here. onLogout serves only the case below
                // where the server rejects the refresh token.
                _navigationService->OpenAsPrimary(PageType::LoginPage);
                return;
            case OAuthTokensValidationResult::RefreshTokensNeeded:
                break;
        }
    }
    using Response = ServiceResponse<Services::Auth::Models::RefreshTokensServiceOutput>;
    RunStep<Response>(
        "RefreshTokens", [this](auto keep) { return _authService->RefreshTokens(std::move(keep)); },
        [mode, onSuccess, onLogout](StartPageController& self, const Response& response) {
            if (response.isSucceeded) {
                if (onSuccess) onSuccess();
                return;
            }
            // Sending the same rejected token again could not succeed, so this case gets an error
            // box that carries onLogout instead of a retry prompt.
            if (response.resultCode == ApiResultCode::InvalidRefreshToken) {
                self._messageBoxService->Error(InvalidRefreshTokenText, ErrorCaption, onLogout);
                return;
            }
            // The retry keeps its mode, so a Validate run judges the stored pair again and sends a
            // new request only if one is still needed.
            self._serviceRunner->PrompRetry(response, self.Guarded([mode, onSuccess, onLogout](StartPageController& c) {
                c.RunRefresh(mode, onSuccess, onLogout);
            }));
        });
}

// --- the way in ------------------------------------------------------------------------------

void StartPageController::EnterGame() {
    _signedInEntry->Enter(ServiceRunners::SignedInEntry::ShopRetry::RestartApplication);
}

void StartPageController::PlayBackgroundMusic() {
    // The player may not exist; the chain then simply goes on without music.
    if (auto* player = Audios::AudioPlayer::instance()) player->PlayAudioBackgroundMusic();
}

}  // namespace Mafia::Presentation::Main::StartPage
