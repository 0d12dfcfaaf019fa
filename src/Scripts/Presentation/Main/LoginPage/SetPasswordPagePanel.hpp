#pragma once

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Main/LoginPage/SetPasswordController.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::ui {
class Button;
}
namespace Mafia::Presentation::Components {
class ErrorableInputField;
}

namespace Mafia::Presentation::Main::LoginPage {

// The new-password panel: sets the password, signs in with it and restarts the application,
// whose start-up then finds the new tokens.
// Parts: "newPasswordField", "repeatPasswordField", "setPasswordSubmitButton".
class SetPasswordPagePanel : public Services::Navigation::PagePanel,
                             public engine::ui::IBindable,
                             public Core::MVC::IView<SetPasswordController> {
public:
    std::int64_t userId = 0;
    std::string resetPasswordKey;
    std::string mobileNumber;

    void Inject(std::shared_ptr<SetPasswordController> controller);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    std::shared_ptr<SetPasswordController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<SetPasswordController> value) override { _controller = std::move(value); }

    // Checks, in order: the repeat equals the new password exactly; neither field has an
    // error; the new password is not white space only. Then sets it.
    void Submit();
    void OnSetNewPassword(const std::string& newPassword);
    void RestartGame();

protected:
    void Awake() override;
    void OnOpen() override;

private:
    Components::ErrorableInputField* _newPasswordField = nullptr;
    Components::ErrorableInputField* _repeatPasswordField = nullptr;
    engine::ui::Button* _submitButton = nullptr;
    std::shared_ptr<SetPasswordController> _controller;
    engine::ScopedSubscription _submitClicked;
};

}  // namespace Mafia::Presentation::Main::LoginPage
