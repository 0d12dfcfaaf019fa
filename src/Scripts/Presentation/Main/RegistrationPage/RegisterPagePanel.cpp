/*
 * Connects the registration form's widgets to its controller. When the page opens, the controller
 * fills the widgets from the account. A click on the main avatar opens a picker, and the submit
 * button checks the fields and hands their values to the controller. The panel keeps no copy of
 * what the player enters: Submit reads it from the widgets at that moment.
 */
#include "Scripts/Presentation/Main/RegistrationPage/RegisterPagePanel.hpp"

#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/Main/RegistrationPage/BirthdaySelector.hpp"
#include "Scripts/Presentation/Main/RegistrationPage/GenderSelector.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "engine/ui/Button.hpp"

namespace Mafia::Presentation::Main::RegistrationPage {

void RegisterPagePanel::Inject(std::shared_ptr<RegisterPagePanelController> controller) {
    _controller = std::move(controller);
}

void RegisterPagePanel::InjectDependencies(engine::DiContainer& container) {
    PagePanel::InjectDependencies(container);
    container.Call(*this, &RegisterPagePanel::Inject);
}

void RegisterPagePanel::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("displayNameField", _displayNameField);
    binder.Bind("genderSelector", _genderSelector);
    binder.Bind("birthdaySelector", _birthdaySelector);
    binder.Bind("mainAvatar", _mainAvatar);
    binder.Bind("registerSubmitButton", _submitButton);
}

void RegisterPagePanel::Awake() {
    if (_submitButton) _subscriptions.push_back(_submitButton->onClick.SubscribeScoped([this] { Submit(); }));
    // The picker's callback can run long after this click, so both lambdas hold an engine
    // reference instead of this and do nothing once Get returns null.
    if (_mainAvatar)
        _mainAvatar->onClick = [ref = engine::MakeRef(*this)](User::AvatarItemView&) {
            auto* panel = ref.Get();
            if (!panel || !panel->_controller) return;
            panel->_controller->ShowAvatarDialog([ref](User::AvatarItemView& chosen) {
                if (auto* p = ref.Get()) p->OnClickAvatar(chosen);
            });
        };
}

void RegisterPagePanel::OnOpen() { SetData(); }

void RegisterPagePanel::SetData() {
    if (!_controller) return;
    // Each widget is tested on its own, so a missing one does not stop the others from being
    // filled.
    if (_mainAvatar) _controller->SetMainAvatar(*_mainAvatar);
    if (_birthdaySelector) _controller->SetBirthDay(*_birthdaySelector);
    if (_displayNameField) _controller->SetDisplayName(*_displayNameField);
    if (_genderSelector) _controller->SetGender(*_genderSelector);
}

void RegisterPagePanel::OnClickAvatar(User::AvatarItemView& avatar) {
    // Only the form's view changes here; the choice reaches the account when Submit reads
    // avatarDetails back from that view.
    if (_mainAvatar) _mainAvatar->SetAvatar(avatar.avatarDetails());
}

void RegisterPagePanel::Submit() {
    // If the controller or one of these widgets is missing, the click ends here without a message.
    if (!_controller || !_displayNameField || !_genderSelector || !_birthdaySelector || !_mainAvatar) return;
    if (_displayNameField->HasError()) {
        _controller->ShowDisplayNameErrorMessageBox();
        return;
    }
    const auto gender = _genderSelector->gender();
    if (!gender) {
        _controller->ShowGenderErroMessageBox();
        return;
    }
    // This has to pass before the date is read below, since year() returns 1396 even when no year
    // is chosen.
    if (!_birthdaySelector->Acceptable()) {
        _controller->ShowBirthdayErrorMessageBox();
        return;
    }
    _controller->SetProfile(_displayNameField->text(), _mainAvatar->avatarDetails().avatar, *gender,
                            _birthdaySelector->day(), _birthdaySelector->month(), _birthdaySelector->year(),
                            [ref = engine::MakeRef(*this)] {
                                // Runs once the profile call has succeeded, by which time the
                                // panel may be gone; the home page then stays unopened.
                                if (auto* panel = ref.Get())
                                    panel->navigationService->OpenAsPrimary(Services::Enums::PageType::HomePage);
                            });
}

}  // namespace Mafia::Presentation::Main::RegistrationPage
