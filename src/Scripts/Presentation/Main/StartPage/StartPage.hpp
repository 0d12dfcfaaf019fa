#pragma once
// The first page of every run: prepares the device, then walks the start-up chain until it
// opens the home, registration or login page.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Main/StartPage/StartPageController.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>

namespace engine::ui {
class Text;
}
namespace Mafia::Presentation::Settings {
struct AppSettings;
}
namespace Mafia::WebApi::Infrastructure {
struct ServerSettings;
}
namespace Mafia::Services::SystemInfo {
class ISystemInfoService;
}

namespace Mafia::Presentation::Main::StartPage {

class StartPage : public Services::Navigation::Page,
                  public engine::ui::IBindable,
                  public Core::MVC::IView<StartPageController> {
public:
    StartPage();

    void Inject(std::shared_ptr<Settings::AppSettings> appSettings,
                std::shared_ptr<WebApi::Infrastructure::ServerSettings> serverSettings,
                std::shared_ptr<Services::SystemInfo::ISystemInfoService> systemInfoService);
    // The page's own services, then a controller made for it.
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    std::shared_ptr<StartPageController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<StartPageController> value) override { _controller = std::move(value); }

    // The application's version, shown once the page has opened.
    engine::ui::Text* versionText = nullptr;

    // The chain after the version check.
    void OnVersionVerified();  // the token check
    void EnterGame();          // the shop, the game data, then the home or registration page
    void OpenLoginPage();

protected:
    void OnOpen() override;

private:
    // The step run only while the page lives.
    StartPageController::Action Step(void (StartPage::*step)());

    std::shared_ptr<Settings::AppSettings> _appSettings;
    std::shared_ptr<WebApi::Infrastructure::ServerSettings> _serverSettings;
    std::shared_ptr<Services::SystemInfo::ISystemInfoService> _systemInfoService;
    std::shared_ptr<StartPageController> _controller;
};

}  // namespace Mafia::Presentation::Main::StartPage
