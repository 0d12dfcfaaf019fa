#pragma once

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Services/Startup/Models/Gender.hpp"
#include "engine/Container.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Presentation::Components {
class ErrorableInputField;
}
namespace Mafia::Presentation::Main::User {
class AvatarItemView;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
class DialogBoxService;
}  // namespace Mafia::Services::Dialogs
namespace Mafia::Services::Account {
class IAccountService;
}

namespace Mafia::Presentation::Main::RegistrationPage {

class BirthdaySelector;
class GenderSelector;

// Fills the registration form from the account and sends the completed profile.
class RegisterPagePanelController : public Core::MVC::Controller,
                                    public std::enable_shared_from_this<RegisterPagePanelController> {
public:
    using Action = std::function<void()>;
    using Gender = Services::Startup::Models::Gender;
    static constexpr const char* DisplayNameErrorText = "نام کاربری باید حداقل شامل 3 حرف باشد";
    static constexpr const char* GenderErrorText = "لطفا جنسیت خود را انتخاب نمایید";
    static constexpr const char* BirthdayErrorText = "لطفا تاریخ تولد خود را وارد کنید";

    using Inject = engine::Inject<Services::Account::IAccountService, ServiceRunners::ServiceRunner,
                                  Services::Dialogs::IMessageBoxService, Services::Dialogs::DialogBoxService>;
    RegisterPagePanelController(std::shared_ptr<Services::Account::IAccountService> accountService,
                                std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                                std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                                std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService);

    // Each shows the account's value, when an account is loaded.
    void SetMainAvatar(User::AvatarItemView& avatar);
    void SetBirthDay(BirthdaySelector& birthday);  // only when the account has a birth date
    void SetDisplayName(Components::ErrorableInputField& field);  // only a name that is not empty
    void SetGender(GenderSelector& gender);
    // The avatar picker over the account's avatars; `onClick` gets the chosen view. False when
    // the dialog could not be made.
    bool ShowAvatarDialog(std::function<void(User::AvatarItemView&)> onClick);
    // Not silent; a failure not handled offers retry or cancel.
    void SetProfile(const std::string& displayName, std::int32_t avatar, Gender gender, std::int32_t persianDay,
                    std::int32_t persianMonth, std::int32_t PersianYear, Action onDone);
    void ShowDisplayNameErrorMessageBox();
    void ShowGenderErroMessageBox();
    void ShowBirthdayErrorMessageBox();

private:
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogBoxService;
};

}  // namespace Mafia::Presentation::Main::RegistrationPage
