#pragma once

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Main/LoginPage/LoginByCodeController.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/Event.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
}
namespace Mafia::Presentation::Components {
class ErrorableInputField;
}
namespace Mafia::DataAccess {
class ISharedPreferencesService;
}
namespace Mafia::Services::UserToken {
class IUserTokenService;
}

namespace Mafia::Presentation::Main::LoginPage {

class ConfirmPagePanel;
class LoginByPasswordPagePanel;

// The mobile-number panel, where every sign-in starts. Opening it forgets everything the
// device stored (preferences, the token pair, the settings) and the token pair held in memory,
// so that storage and memory agree before a new sign-in.
// Parts: "mobileField", "mobileSubmitButton".
class LoginByCodePagePanel : public Services::Navigation::PagePanel,
                             public engine::ui::IBindable,
                             public Core::MVC::IView<LoginByCodeController> {
public:
    void Inject(std::shared_ptr<LoginByCodeController> controller,
                std::shared_ptr<DataAccess::ISharedPreferencesService> preferences,
                std::shared_ptr<Services::UserToken::IUserTokenService> userTokenService);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    std::shared_ptr<LoginByCodeController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<LoginByCodeController> value) override { _controller = std::move(value); }

    void set_confirmPagePanel(ConfirmPagePanel* panel) { _confirmPagePanel = panel; }
    void set_loginByPasswordPagePanel(LoginByPasswordPagePanel* panel) { _loginByPasswordPagePanel = panel; }

    // Sends the number only when the field has no error and the number is well formed.
    void Submit();
    void OnCodeSent(const Services::Auth::Models::RequestLoginServiceOutput& output);

    Components::ErrorableInputField* mobileField() const { return _mobileField; }

protected:
    void Awake() override;
    void OnOpen() override;

private:
    Components::ErrorableInputField* _mobileField = nullptr;
    engine::ui::Button* _submitButton = nullptr;
    ConfirmPagePanel* _confirmPagePanel = nullptr;
    LoginByPasswordPagePanel* _loginByPasswordPagePanel = nullptr;
    std::string _requestedMobile;
    std::shared_ptr<LoginByCodeController> _controller;
    std::shared_ptr<DataAccess::ISharedPreferencesService> _preferences;
    std::shared_ptr<Services::UserToken::IUserTokenService> _userTokenService;
    std::vector<engine::ScopedSubscription> _subscriptions;  // the widgets' events it listens to
};

}  // namespace Mafia::Presentation::Main::LoginPage
