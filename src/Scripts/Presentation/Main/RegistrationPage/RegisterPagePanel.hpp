#pragma once

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Main/RegistrationPage/RegisterPagePanelController.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/Event.hpp"

#include <memory>
#include <vector>

namespace engine::ui {
class Button;
}

namespace Mafia::Presentation::Main::RegistrationPage {

// The profile form of a player whose profile is incomplete: display name, gender, Persian
// birthday and avatar. Sending it opens the home page as the only page of the history.
// Parts: "displayNameField", "genderSelector", "birthdaySelector", "mainAvatar",
// "registerSubmitButton".
class RegisterPagePanel : public Services::Navigation::PagePanel,
                          public engine::ui::IBindable,
                          public Core::MVC::IView<RegisterPagePanelController> {
public:
    void Inject(std::shared_ptr<RegisterPagePanelController> controller);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    std::shared_ptr<RegisterPagePanelController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<RegisterPagePanelController> value) override { _controller = std::move(value); }

    // Shows the account's avatar, birthday, name and gender.
    void SetData();
    // The chosen avatar's look replaces the main avatar's.
    void OnClickAvatar(User::AvatarItemView& avatar);
    // Checks, in order: the name field, a chosen gender, an acceptable birthday; then sends.
    void Submit();

    Components::ErrorableInputField* displayNameField() const { return _displayNameField; }
    GenderSelector* genderSelector() const { return _genderSelector; }
    BirthdaySelector* birthdaySelector() const { return _birthdaySelector; }
    User::AvatarItemView* mainAvatar() const { return _mainAvatar; }

protected:
    void Awake() override;
    void OnOpen() override;

private:
    Components::ErrorableInputField* _displayNameField = nullptr;
    GenderSelector* _genderSelector = nullptr;
    BirthdaySelector* _birthdaySelector = nullptr;
    User::AvatarItemView* _mainAvatar = nullptr;
    engine::ui::Button* _submitButton = nullptr;
    std::shared_ptr<RegisterPagePanelController> _controller;
    std::vector<engine::ScopedSubscription> _subscriptions;  // the widgets' events it listens to
};

}  // namespace Mafia::Presentation::Main::RegistrationPage
