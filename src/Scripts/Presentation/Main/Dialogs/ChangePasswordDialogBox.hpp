#pragma once
// The password change: the account's mobile number, the current password, the new one and
// its repetition. The fields' own rules come first (the first field in error is focused),
// then the repetition and an empty new password get an error box; a change the server
// accepts restarts the application, one it rejects shows the server's message.
// Parts: "_mobileNumberText", "_submitButton", "_currentPasswordInputField",
// "_newPasswordInputField", "_PasswordRepeatInputField" (ErrorableInputFields), "cancel" and
// "backdrop" (optional).

#include "Scripts/Presentation/Components/Strings.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>
#include <string>

namespace engine::ui {
class Button;
}
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Components {
class ErrorableInputField;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Application {
class IApplicationService;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
}
namespace Mafia::Services::Auth {
class IAuthService;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}

namespace Mafia::Presentation::Main::Dialogs {

class ChangePasswordDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    static constexpr const char* DialogKey = Components::Strings::ChangePasswordDialogBox;
    static constexpr const char* ErrorCaption = "خطا ";
    static constexpr const char* RepeatMismatchText = "کلمه عبور با تکرار آن مطابقت ندارد";
    static constexpr const char* EmptyPasswordText = "کلمه عبور جدیدی که وارد کردی قابل قبول نیست";

    void Construct(std::shared_ptr<Services::Account::IAccountService> accountService,
                   std::shared_ptr<Services::Application::IApplicationService> applicationService,
                   std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                   std::shared_ptr<Services::Auth::IAuthService> authService,
                   std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void CheckPassword();
    void Submit();

protected:
    void Awake() override;
    void OnOpen() override;

private:
    // The request with the passwords read when it was first sent; a retry sends the same.
    struct Sender;

    Plugins::PersianSupport::PersianText* _mobileNumberText = nullptr;
    engine::ui::Button* _submitButton = nullptr;
    Components::ErrorableInputField* _currentPasswordInputField = nullptr;
    Components::ErrorableInputField* _newPasswordInputField = nullptr;
    Components::ErrorableInputField* _PasswordRepeatInputField = nullptr;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Application::IApplicationService> _applicationService;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<Services::Auth::IAuthService> _authService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    engine::ScopedSubscription _submitClicked;
};

}  // namespace Mafia::Presentation::Main::Dialogs
