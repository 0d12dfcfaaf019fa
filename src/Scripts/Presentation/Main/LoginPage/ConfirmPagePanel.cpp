/*
 * Takes the typed code, has the controller confirm it and carries the result on to the
 * set-password panel. The panel that opens this one sets loginId and the mobile number first;
 * Submit sends the id with the code, and OnConfirmed hands the number on together with the user id
 * and reset key from the reply. The widgets are bound by name, and a part that is not bound is
 * skipped rather than required.
 */
#include "Scripts/Presentation/Main/LoginPage/ConfirmPagePanel.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/Main/LoginPage/SetPasswordPagePanel.hpp"
#include "Scripts/Presentation/Main/LoginPage/SignInInput.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "engine/ui/Button.hpp"

namespace Mafia::Presentation::Main::LoginPage {

void ConfirmPagePanel::set_mobileNumber(const std::string& value) {
    _mobileNumber = value;
    // The number is kept even when no text part is bound, because OnConfirmed passes it on later;
    // only the display is left out.
    if (_mobileText) _mobileText->set_persianText(value);
}

void ConfirmPagePanel::Inject(std::shared_ptr<ConfirmPagePanelController> controller) {
    _controller = std::move(controller);
}

void ConfirmPagePanel::InjectDependencies(engine::DiContainer& container) {
    PagePanel::InjectDependencies(container);
    container.Call(*this, &ConfirmPagePanel::Inject);
}

void ConfirmPagePanel::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("codeField", _codeField);
    binder.Bind("codeSubmitButton", _submitButton);
    binder.Bind("codeBackButton", _backButton);
    binder.Bind("confirmMobileText", _mobileText);
}

void ConfirmPagePanel::Awake() {
    if (_submitButton) _submitClicked = _submitButton->onClick.SubscribeScoped([this] { Submit(); });
    if (_backButton) _backClicked = _backButton->onClick.SubscribeScoped([this] { Back(); });
}

// Empties the field on each opening, so a code typed on an earlier visit is not sent for a new
// login id.
void ConfirmPagePanel::OnOpen() { ClearField(_codeField); }

void ConfirmPagePanel::Back() {
    if (_controller) _controller->Back();
}

void ConfirmPagePanel::Submit() {
    // Without a field or a controller, or while the field reports an error, no request goes out
    // and the panel stays as it is.
    if (!_codeField || _codeField->HasError() || !_controller) return;
    // The reply can arrive after the panel is gone, so the callback keeps a reference that it
    // tests instead of a bare this.
    _controller->LoginByCode(_codeField->text(), loginId, [ref = engine::MakeRef(*this)](const auto& output) {
        if (auto* panel = ref.Get()) panel->OnConfirmed(output);
    });
}

void ConfirmPagePanel::OnConfirmed(const Services::Auth::Models::LoginByCodeServiceOutput& output) {
    if (!_setPasswordPagePanel) return;
    // All three values are set before the panel is opened, so it has them by the time it is shown.
    _setPasswordPagePanel->userId = output.userId;
    _setPasswordPagePanel->resetPasswordKey = output.resetPasswordKey;
    _setPasswordPagePanel->mobileNumber = _mobileNumber;
    navigationService->OpenPagePanel(*_setPasswordPagePanel);
}

}  // namespace Mafia::Presentation::Main::LoginPage
