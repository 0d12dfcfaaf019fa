#pragma once

#include "Scripts/Services/Startup/Models/Gender.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/Event.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
}

namespace Mafia::Presentation::Main::RegistrationPage {

// Two buttons, man and woman; the chosen one shows the active picture, the other the inactive
// one, and both are inactive while nothing is chosen.
// Parts: "manButton", "womanButton" (each with its image on the button's object).
class GenderSelector : public engine::Component, public engine::ui::IBindable {
public:
    using Gender = Services::Startup::Models::Gender;

    std::string _activeSprite;
    std::string _deactiveSprite;
    bool _initialized = false;  // redraw the buttons when created

    const std::optional<Gender>& gender() const { return _gender; }
    // Stores the value and redraws the buttons.
    void set_gender(std::optional<Gender> value);
    // Stores the value through the setter only when it differs (in presence or in value).
    void Set(std::optional<Gender> value);
    // Redraws the buttons from the stored value.
    void Initialize();

    void BindFields(engine::ui::FieldBinder& binder) override;
    engine::ui::Button* manButton() const { return _manButton; }
    engine::ui::Button* womanButton() const { return _womanButton; }

protected:
    void Awake() override;

private:
    void Show(engine::ui::Button* button, bool active);

    engine::ui::Button* _manButton = nullptr;
    engine::ui::Button* _womanButton = nullptr;
    std::optional<Gender> _gender;
    std::vector<engine::ScopedSubscription> _subscriptions;  // the widgets' events it listens to
};

}  // namespace Mafia::Presentation::Main::RegistrationPage
