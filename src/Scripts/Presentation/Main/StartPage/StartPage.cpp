/*
 * Prepares the device when the page opens and links the controller's steps into the start-up
 * chain. Injection has to come before opening, because OnOpen does nothing without a controller.
 * From there the version check leads to OnVersionVerified, whose token check ends in EnterGame or
 * OpenLoginPage.
 */
#include "Scripts/Presentation/Main/StartPage/StartPage.hpp"

#include "Scripts/Presentation/Settings/AppSettings.hpp"
#include "Scripts/Services/Analytics/AnalyticsActivator.hpp"
#include "Scripts/Services/Enums/PageType.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/SystemInfo/ISystemInfoService.hpp"
#include "Scripts/WebApi/Infrastructure/ServerSettings.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Input.hpp"
#include "engine/ui/Text.hpp"

namespace Mafia::Presentation::Main::StartPage {

using Services::Enums::PageType;

StartPage::StartPage() { type = PageType::StartPage; }

void StartPage::Inject(std::shared_ptr<Settings::AppSettings> appSettings,
                       std::shared_ptr<WebApi::Infrastructure::ServerSettings> serverSettings,
                       std::shared_ptr<Services::SystemInfo::ISystemInfoService> systemInfoService) {
    _appSettings = std::move(appSettings);
    _serverSettings = std::move(serverSettings);
    _systemInfoService = std::move(systemInfoService);
}

void StartPage::InjectDependencies(engine::DiContainer& container) {
    Page::InjectDependencies(container);
    container.Call(*this, &StartPage::Inject);
    set_controller(container.Resolve<StartPageController>());
}

void StartPage::BindFields(engine::ui::FieldBinder& binder) { binder.Bind("versionText", versionText); }

StartPageController::Action StartPage::Step(void (StartPage::*step)()) {
    // The closure keeps a reference that is looked up at call time instead of a bare `this`, so a
    // step that arrives after the page has gone is dropped.
    return [page = engine::MakeRef(*this), step] {
        if (auto* self = page.Get()) (self->*step)();
    };
}

void StartPage::OnOpen() {
    if (!_controller) {
        engine().log().Error("The start page was opened without its controller");
        return;
    }
    // The device identifier is a device secret: it is made here on first use (so that it is
    // stable from the first request on) but never written to the log.
    if (_systemInfoService) {
        const bool known = !_systemInfoService->GetDeviceUniqueIdentifier().empty();
        engine().log().Info(known ? "Device identifier ready" : "Device identifier unavailable");
    }

    // The reactions are set before the version check sends the first request, so that its response
    // already finds them in place.
    _controller->HandleErrors();

    engine::ui::Input::set_multiTouchEnabled(false);
    if (_appSettings) engine().set_targetFrameRate(_appSettings->clientFramerate);

    Services::Analytics::AnalyticsActivator::Activate();

    _controller->CheckVersion(Step(&StartPage::OnVersionVerified));
    _controller->PlayBackgroundMusic();

    // The text does not wait for the version check; the field stays null unless the layout binding
    // has filled it.
    if (versionText) versionText->set_text(_controller->ApplicationVersionText());
}

// Both outcomes are wrapped in Step again, since the refresh may finish after the page has gone.
void StartPage::OnVersionVerified() { _controller->RefreshTokens(Step(&StartPage::EnterGame), Step(&StartPage::OpenLoginPage)); }

void StartPage::EnterGame() { _controller->EnterGame(); }

void StartPage::OpenLoginPage() { navigationService->OpenAsPrimary(PageType::LoginPage); }

}  // namespace Mafia::Presentation::Main::StartPage
