/*
 * Signs in an account whose number was set by the mobile-number panel, and offers two ways out. A
 * submitted password goes to the controller, and success leads on to EnterGame. A forgotten
 * password asks for a login id and opens the code panel with it, while a wrong number leads back
 * to the mobile-number panel. Replies reach the panel through checked references, since it may be
 * gone by then.
 */
#include "Scripts/Presentation/Main/LoginPage/LoginByPasswordPagePanel.hpp"

#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/Main/LoginPage/ConfirmPagePanel.hpp"
#include "Scripts/Presentation/Main/LoginPage/LoginByCodePagePanel.hpp"
#include "Scripts/Presentation/Main/LoginPage/SignInInput.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "engine/ui/Button.hpp"

namespace Mafia::Presentation::Main::LoginPage {

using Services::Enums::PageType;

void LoginByPasswordPagePanel::Inject(std::shared_ptr<LoginByPasswordController> controller) {
    _controller = std::move(controller);
}

void LoginByPasswordPagePanel::InjectDependencies(engine::DiContainer& container) {
    PagePanel::InjectDependencies(container);
    container.Call(*this, &LoginByPasswordPagePanel::Inject);
}

void LoginByPasswordPagePanel::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("passwordField", _passwordField);
    binder.Bind("passwordSubmitButton", _submitButton);
    binder.Bind("forgetPasswordButton", _forgetPasswordButton);
    binder.Bind("mobileNotCorrectButton", _mobileNotCorrectButton);
}

void LoginByPasswordPagePanel::Awake() {
    // Subscribes one button and keeps the subscription in the panel; a button that was not bound
    // is passed over, so the others still work.
    auto bind = [this](engine::ui::Button* button, std::function<void()> action) {
        if (button) _buttonClicks.push_back(button->onClick.SubscribeScoped(std::move(action)));
    };
    bind(_submitButton, [this] { Submit(); });
    bind(_forgetPasswordButton, [this] { ForgetPassword(); });
    bind(_mobileNotCorrectButton, [this] { MobileNotCorrect(); });
}

// A password left from an earlier visit does not stay in the field.
void LoginByPasswordPagePanel::OnOpen() { ClearField(_passwordField); }

void LoginByPasswordPagePanel::MobileNotCorrect() {
    // Opening that panel also clears the stored preferences and tokens, so the sign-in starts over
    // completely.
    if (_loginByCodePagePanel) navigationService->OpenPagePanel(*_loginByCodePagePanel);
}

void LoginByPasswordPagePanel::Submit() {
    // An error shown by the field stops the request here, before the controller is involved.
    if (!_passwordField || _passwordField->HasError() || !_controller) return;
    // The callback runs only for a reply that has its output, so a refused password never reaches
    // OnLoginByPassword.
    _controller->LoginByPassword(mobileNumber, _passwordField->text(), [ref = engine::MakeRef(*this)] {
        if (auto* panel = ref.Get()) panel->OnLoginByPassword();
    });
}

// By now the service has stored the tokens, which is why entering the game waits for this
// callback.
void LoginByPasswordPagePanel::OnLoginByPassword() { _controller->EnterGame(); }

void LoginByPasswordPagePanel::ForgetPassword() {
    if (!_controller) return;
    // The copy ties the number to this request. If mobileNumber is changed before the reply comes,
    // the code panel still gets the number that the login id was issued for.
    const std::string mobile = mobileNumber;
    _controller->ForgetPassword(mobile, [ref = engine::MakeRef(*this), mobile](std::int64_t loginId) {
        auto* panel = ref.Get();
        // Tests the panel and its target together; if either is missing, the reply is dropped and
        // no panel opens.
        if (!panel || !panel->_confirmPagePanel) return;
        // The id and number replace those of an earlier request, and must be in place before the
        // code panel can submit.
        panel->_confirmPagePanel->loginId = loginId;
        panel->_confirmPagePanel->set_mobileNumber(mobile);
        panel->navigationService->OpenPagePanel(*panel->_confirmPagePanel);
    });
}

}  // namespace Mafia::Presentation::Main::LoginPage
