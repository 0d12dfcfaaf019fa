/*
 * Checks the password fields, sends the change and acts on the server's answer. The submit button,
 * wired in Awake, runs CheckPassword, which calls Submit only when its checks pass; Submit packs
 * the services and both passwords into a Sender. From there the request no longer touches the
 * dialog. Submit is public and checks nothing itself, so calling it directly skips the validation.
 */
#include "Scripts/Presentation/Main/Dialogs/ChangePasswordDialogBox.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/Auth/IAuthService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "engine/Container.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cctype>

namespace Mafia::Presentation::Main::Dialogs {

// Holds its services and strings by value and has no pointer to the dialog, so a response or retry
// works after the dialog has been closed.
struct ChangePasswordDialogBox::Sender {
    std::shared_ptr<Services::Auth::IAuthService> auth;
    std::shared_ptr<Services::Application::IApplicationService> application;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxes;
    std::shared_ptr<ServiceRunners::ServiceRunner> runner;
    std::string currentPassword;
    std::string newPassword;

    void Send() const {
        using Response = Services::Infrastructure::ServiceResponse<>;
        ServiceRunners::RunStep<Response>(
            runner, "ChangePassword", false,
            [auth = auth, current = currentPassword, next = newPassword](auto callback) {
                // The passwords are captured separately from the Sender, so this call doesn't
                // depend on the object Send was called on.
                return auth->ChangePassword(current, next, callback);
            },
            [self = *this](const Response& response) {
                // Copies the whole Sender, because the one built in Submit is a temporary that is
                // destroyed as soon as Send returns.
                if (response.isSucceeded) {
                    self.application->Restart();
                } else if (response.resultCode == Domain::Enums::ApiResultCode::ChangePasswordError) {
                    // A rejected change gets a message and no retry, as sending the same passwords
                    // again would not help; a missing server message becomes an empty text.
                    self.messageBoxes->Error(response.errorMessage.value_or(""), ErrorCaption, nullptr);
                } else {
                    // Any other failure offers to send again. The handler holds another copy of
                    // the Sender, so each attempt carries the passwords of the first even if the
                    // fields have changed since.
                    self.runner->PrompRetry(response, [self] { self.Send(); });
                }
            });
    }
};

void ChangePasswordDialogBox::Construct(std::shared_ptr<Services::Account::IAccountService> accountService,
                                        std::shared_ptr<Services::Application::IApplicationService> applicationService,
                                        std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                                        std::shared_ptr<Services::Auth::IAuthService> authService,
                                        std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner) {
    _accountService = std::move(accountService);
    _applicationService = std::move(applicationService);
    _messageBoxService = std::move(messageBoxService);
    _authService = std::move(authService);
    _serviceRunner = std::move(serviceRunner);
}

void ChangePasswordDialogBox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    // The container fills Construct's parameters by type, so their order matters only to code
    // calling Construct directly.
    container.Call(*this, &ChangePasswordDialogBox::Construct);
}

void ChangePasswordDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    // The number's text is optional in the layout, which is why OnOpen tests the pointer before
    // writing to it.
    binder.BindOptional("_mobileNumberText", _mobileNumberText);
    binder.Bind("_submitButton", _submitButton);
    binder.Bind("_currentPasswordInputField", _currentPasswordInputField);
    binder.Bind("_newPasswordInputField", _newPasswordInputField);
    binder.Bind("_PasswordRepeatInputField", _PasswordRepeatInputField);
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

void ChangePasswordDialogBox::Awake() { _submitClicked = _submitButton->onClick.SubscribeScoped([this] { CheckPassword(); }); }

void ChangePasswordDialogBox::OnOpen() {
    // The base class does its own opening work first. The number is then read at each opening
    // instead of once in Awake, so it follows the account data of that moment.
    DialogBox::OnOpen();
    const auto account = _accountService ? _accountService->data() : nullptr;
    if (_mobileNumberText && account) _mobileNumberText->set_persianText(account->mobileNumber);
}

void ChangePasswordDialogBox::CheckPassword() {
    // In this order, so the first field in error is the one focused.
    if (_currentPasswordInputField->HasError() || _newPasswordInputField->HasError() ||
        _PasswordRepeatInputField->HasError())
        return;
    const std::string& next = _newPasswordInputField->text();
    // Compared before the blank check, so a new password of three spaces with an empty repetition
    // is reported as a mismatch.
    if (next != _PasswordRepeatInputField->text()) {
        _messageBoxService->Error(RepeatMismatchText, ErrorCaption, nullptr);
        return;
    }
    // all_of is true for an empty range, so this rejects "" as well as "   ", while " a" passes.
    // The unsigned char matters: isspace is undefined for negative values, which the bytes of
    // Persian text can be where char is signed.
    if (std::all_of(next.begin(), next.end(), [](unsigned char c) { return std::isspace(c) != 0; })) {
        _messageBoxService->Error(EmptyPasswordText, ErrorCaption, nullptr);
        return;
    }
    Submit();
}

void ChangePasswordDialogBox::Submit() {
    // The current password goes first and the new one second; both are strings, so the compiler
    // would not notice a swap.
    Sender{_authService, _applicationService, _messageBoxService, _serviceRunner, _currentPasswordInputField->text(),
           _newPasswordInputField->text()}
        .Send();
}

}  // namespace Mafia::Presentation::Main::Dialogs
