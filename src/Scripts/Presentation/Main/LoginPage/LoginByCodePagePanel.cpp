/*
 * Starts a sign-in from a mobile number. Opening the panel first wipes the stored preferences and
 * the tokens in memory; Submit then checks the number, remembers it and asks for a code. The reply
 * picks the way on: an existing account goes to the password panel, a new one to the code panel
 * with its login id. The next panel is filled before it is opened.
 */
#include "Scripts/Presentation/Main/LoginPage/LoginByCodePagePanel.hpp"

#include "Scripts/DataAccess/ISharedPreferencesService.hpp"
#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/Main/LoginPage/ConfirmPagePanel.hpp"
#include "Scripts/Presentation/Main/LoginPage/LoginByPasswordPagePanel.hpp"
#include "Scripts/Presentation/Main/LoginPage/SignInInput.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"

namespace Mafia::Presentation::Main::LoginPage {

void LoginByCodePagePanel::Inject(std::shared_ptr<LoginByCodeController> controller,
                                  std::shared_ptr<DataAccess::ISharedPreferencesService> preferences,
                                  std::shared_ptr<Services::UserToken::IUserTokenService> userTokenService) {
    _controller = std::move(controller);
    _preferences = std::move(preferences);
    _userTokenService = std::move(userTokenService);
}

void LoginByCodePagePanel::InjectDependencies(engine::DiContainer& container) {
    // The base class has its own dependencies, so its injection is kept in front of this panel's.
    PagePanel::InjectDependencies(container);
    container.Call(*this, &LoginByCodePagePanel::Inject);
}

void LoginByCodePagePanel::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("mobileField", _mobileField);
    binder.Bind("mobileSubmitButton", _submitButton);
}

void LoginByCodePagePanel::Awake() {
    // The subscription is stored in the panel because its handler captures this.
    if (_submitButton) _subscriptions.push_back(_submitButton->onClick.SubscribeScoped([this] { Submit(); }));
}

void LoginByCodePagePanel::OnOpen() {
    ClearField(_mobileField);
    if (_preferences) {
        // DeleteAll removes every preference, not just those of the sign-in, so opening this panel
        // also loses anything else kept there.
        _preferences->DeleteAll();
        // A failed write is only logged: the panel still opens and the tokens in memory are still
        // dropped.
        if (!_preferences->Save()) engine().log().Error("The cleared preferences could not be written");
    }
    // The token store keeps its pair in memory too; without this a later sign-in would update
    // a record that no longer exists.
    if (_userTokenService) _userTokenService->set_tokens(nullptr);
}

void LoginByCodePagePanel::Submit() {
    // The field's own error state is tested first; the format check below also stops a number that
    // the field has not marked.
    if (!_mobileField || _mobileField->HasError()) return;
    const std::string mobile = _mobileField->text();
    if (!IsMobileNumber(mobile)) return;
    if (!_controller) return;
    // Stored before the request starts, so that OnCodeSent finds it however soon the reply comes.
    _requestedMobile = mobile;
    // The panel may be gone when the reply arrives; the reference then gives null and the reply is
    // dropped.
    _controller->RequestLogin(mobile, [ref = engine::MakeRef(*this)](const auto& output) {
        if (auto* panel = ref.Get()) panel->OnCodeSent(output);
    });
}

void LoginByCodePagePanel::OnCodeSent(const Services::Auth::Models::RequestLoginServiceOutput& output) {
    // The number that was sent, whatever the field holds by now.
    const std::string& mobile = _requestedMobile;
    // This case comes first because such a reply may lack a login id, which the code panel needs
    // and the password panel does not.
    if (output.userAlreadyExists) {
        if (!_loginByPasswordPagePanel) return;
        _loginByPasswordPagePanel->mobileNumber = mobile;
        navigationService->OpenPagePanel(*_loginByPasswordPagePanel);
        return;
    }
    if (!_confirmPagePanel || !output.loginId) return;  // the controller lets no reply without an id through
    // Both values go in before opening: Submit of the code panel sends the id, and the number is
    // shown there and passed on to the set-password panel.
    _confirmPagePanel->loginId = *output.loginId;
    _confirmPagePanel->set_mobileNumber(mobile);
    navigationService->OpenPagePanel(*_confirmPagePanel);
}

}  // namespace Mafia::Presentation::Main::LoginPage
