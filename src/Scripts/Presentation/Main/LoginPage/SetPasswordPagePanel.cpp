/*
 * Takes a typed password through a chain: the click submits it, the checks pass, the server stores
 * it, a sign-in follows and the application restarts. Each step starts in the success callback of
 * the one before, so a failure leaves the later steps undone. The public user id, reset key and
 * mobile number must be set from outside before a submit, as nothing here fills them in.
 */
#include "Scripts/Presentation/Main/LoginPage/SetPasswordPagePanel.hpp"

#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/Main/LoginPage/SignInInput.hpp"
#include "engine/ui/Button.hpp"

namespace Mafia::Presentation::Main::LoginPage {

void SetPasswordPagePanel::Inject(std::shared_ptr<SetPasswordController> controller) {
    _controller = std::move(controller);
}

void SetPasswordPagePanel::InjectDependencies(engine::DiContainer& container) {
    PagePanel::InjectDependencies(container);
    container.Call(*this, &SetPasswordPagePanel::Inject);
}

void SetPasswordPagePanel::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("newPasswordField", _newPasswordField);
    binder.Bind("repeatPasswordField", _repeatPasswordField);
    binder.Bind("setPasswordSubmitButton", _submitButton);
}

void SetPasswordPagePanel::Awake() {
    // The subscription is a member, so it ends with the panel and the captured pointer stays valid
    // for it.
    if (_submitButton) _submitClicked = _submitButton->onClick.SubscribeScoped([this] { Submit(); });
}

void SetPasswordPagePanel::OnOpen() {
    ClearField(_newPasswordField);
    ClearField(_repeatPasswordField);
}

void SetPasswordPagePanel::Submit() {
    if (!_newPasswordField || !_repeatPasswordField || !_controller) return;
    // One copy serves the comparison, the request and the later sign-in, so edits made during the
    // call cannot change which password is used.
    const std::string newPassword = _newPasswordField->text();
    if (_repeatPasswordField->text() != newPassword) {
        _controller->ShowRepeatPasswordNotCorrcetMessageBox();
        return;
    }
    // Stops without a box, unlike the checks before and after it.
    if (_newPasswordField->HasError() || _repeatPasswordField->HasError()) return;
    if (IsEmptyOrWhiteSpace(newPassword)) {
        _controller->ShowWrongPasswordMessageBox();
        return;
    }
    // A reference that can be tested replaces a plain pointer, because the reply may arrive after
    // the panel is destroyed.
    _controller->SetNewPassword(newPassword, resetPasswordKey, userId,
                                [ref = engine::MakeRef(*this), newPassword] {
                                    if (auto* panel = ref.Get()) panel->OnSetNewPassword(newPassword);
                                });
}

void SetPasswordPagePanel::OnSetNewPassword(const std::string& newPassword) {
    _controller->LoginByPassword(mobileNumber, newPassword, [ref = engine::MakeRef(*this)] {
        if (auto* panel = ref.Get()) panel->RestartGame();
    });
}

void SetPasswordPagePanel::RestartGame() { _controller->RestartGame(); }

}  // namespace Mafia::Presentation::Main::LoginPage
