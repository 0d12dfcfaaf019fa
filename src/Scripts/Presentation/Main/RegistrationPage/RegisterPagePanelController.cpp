/*
 * Stands between the registration form and the account, runner and dialog services. The methods
 * that fill a widget copy from the loaded account data and leave the widget as it is when there is
 * none. ShowAvatarDialog offers the account's avatar inventory in a picker. SetProfile sends the
 * form's values through the service runner, and a retry calls it again with the same values.
 */
#include "Scripts/Presentation/Main/RegistrationPage/RegisterPagePanelController.hpp"

#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/Components/Strings.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/Main/RegistrationPage/BirthdaySelector.hpp"
#include "Scripts/Presentation/Main/RegistrationPage/GenderSelector.hpp"
#include "Scripts/Presentation/Main/User/AvatarDialogBox.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"

namespace Mafia::Presentation::Main::RegistrationPage {

using ServiceRunners::ErrorCaption;
using Services::Infrastructure::ServiceResponse;

// The parameters follow the order of the types in the class's Inject alias; keep the two in step.
RegisterPagePanelController::RegisterPagePanelController(
    std::shared_ptr<Services::Account::IAccountService> accountService,
    std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
    std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
    std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService)
    : _accountService(std::move(accountService)),
      _serviceRunner(std::move(serviceRunner)),
      _messageBoxService(std::move(messageBoxService)),
      _dialogBoxService(std::move(dialogBoxService)) {}

void RegisterPagePanelController::SetMainAvatar(User::AvatarItemView& avatar) {
    if (const auto data = _accountService->data()) avatar.SetAvatar(data->avatarDetails());
}

void RegisterPagePanelController::SetBirthDay(BirthdaySelector& birthday) {
    const auto data = _accountService->data();
    // Two things can be absent: the account data and the birth date within it. In either case the
    // dropdowns keep their present selection.
    if (data && data->birthDate) birthday.SetBirthDate(*data->birthDate);
}

void RegisterPagePanelController::SetDisplayName(Components::ErrorableInputField& field) {
    const auto data = _accountService->data();
    // An empty account name is skipped, so it does not overwrite the text already in the field.
    if (data && !data->displayName().empty()) field.set_text(data->displayName());
}

void RegisterPagePanelController::SetGender(GenderSelector& gender) {
    if (const auto data = _accountService->data()) gender.Set(data->gender);
}

bool RegisterPagePanelController::ShowAvatarDialog(std::function<void(User::AvatarItemView&)> onClick) {
    auto* dialog = _dialogBoxService->Get<User::AvatarDialogBox>(Components::Strings::AvatarDialogBox);
    if (!dialog) return false;  // the dialog service has logged why
    const auto data = _accountService->data();
    // Without account data the picker still opens, with an empty list. The avatars are created
    // before Show, so the dialog appears already filled and with its click handler in place.
    dialog->CreateAvatars(data ? data->avatarInventory : std::vector<std::int32_t>{}, std::move(onClick));
    dialog->Show();
    return true;
}

void RegisterPagePanelController::SetProfile(const std::string& displayName, std::int32_t avatar, Gender gender,
                                             std::int32_t persianDay, std::int32_t persianMonth,
                                             std::int32_t PersianYear, Action onDone) {
    // A weak pointer, so that a pending retry does not keep the controller alive. It can be locked
    // only if the controller is owned by a shared_ptr.
    std::weak_ptr<RegisterPagePanelController> self = weak_from_this();
    ServiceRunners::RunCall<ServiceResponse<>>(
        _serviceRunner, _messageBoxService,
        {.tag = "SetProfile", .silent = false, .prompt = ServiceRunners::RetryPrompt::RetryOrCancell},
        [&](auto keep) {
            // This lambda captures by reference, so it relies on being run before SetProfile
            // returns. The two callbacks after it hold copies, because they run later.
            return _accountService->SetProfile(displayName, avatar, gender, persianDay, persianMonth, PersianYear,
                                               std::move(keep));
        },
        [onDone](const ServiceResponse<>&) {
            // onDone may be empty, in which case success has no further effect here.
            if (onDone) onDone();
            return true;
        },
        [self, displayName, avatar, gender, persianDay, persianMonth, PersianYear, onDone] {
            // A retry starts a whole new SetProfile with the copied values, so it can fail and be
            // retried again in the same way. If the controller is gone, it does nothing.
            if (auto controller = self.lock())
                controller->SetProfile(displayName, avatar, gender, persianDay, persianMonth, PersianYear, onDone);
        });
}

void RegisterPagePanelController::ShowDisplayNameErrorMessageBox() {
    _messageBoxService->Error(DisplayNameErrorText, ErrorCaption, nullptr);
}

void RegisterPagePanelController::ShowGenderErroMessageBox() {
    _messageBoxService->Error(GenderErrorText, ErrorCaption, nullptr);
}

void RegisterPagePanelController::ShowBirthdayErrorMessageBox() {
    _messageBoxService->Error(BirthdayErrorText, ErrorCaption, nullptr);
}

}  // namespace Mafia::Presentation::Main::RegistrationPage
