#pragma once

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Main/LoginPage/LoginByPasswordController.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
}
namespace Mafia::Presentation::Components {
class ErrorableInputField;
}

namespace Mafia::Presentation::Main::LoginPage {

class ConfirmPagePanel;
class LoginByCodePagePanel;

// The password panel of an existing account. After the sign-in it loads the game data, reads
// whether the profile is complete, loads the shop and opens the home page or the
// registration page as the only page of the history.
// Parts: "passwordField", "passwordSubmitButton", "forgetPasswordButton", "mobileNotCorrectButton".
class LoginByPasswordPagePanel : public Services::Navigation::PagePanel,
                                 public engine::ui::IBindable,
                                 public Core::MVC::IView<LoginByPasswordController> {
public:
    std::string mobileNumber;  // set by the mobile-number panel

    void Inject(std::shared_ptr<LoginByPasswordController> controller);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    std::shared_ptr<LoginByPasswordController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<LoginByPasswordController> value) override { _controller = std::move(value); }

    void set_loginByCodePagePanel(LoginByCodePagePanel* panel) { _loginByCodePagePanel = panel; }
    void set_confirmPagePanel(ConfirmPagePanel* panel) { _confirmPagePanel = panel; }

    void Submit();
    void ForgetPassword();
    void MobileNotCorrect();
    void OnLoginByPassword();

protected:
    void Awake() override;
    void OnOpen() override;

private:
    Components::ErrorableInputField* _passwordField = nullptr;
    engine::ui::Button* _submitButton = nullptr;
    engine::ui::Button* _forgetPasswordButton = nullptr;
    engine::ui::Button* _mobileNotCorrectButton = nullptr;
    LoginByCodePagePanel* _loginByCodePagePanel = nullptr;
    ConfirmPagePanel* _confirmPagePanel = nullptr;
    std::shared_ptr<LoginByPasswordController> _controller;
    std::vector<engine::ScopedSubscription> _buttonClicks;
};

}  // namespace Mafia::Presentation::Main::LoginPage
