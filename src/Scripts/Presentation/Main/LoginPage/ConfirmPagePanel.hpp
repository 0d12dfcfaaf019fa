/*
 * Declares the panel between asking for a code and choosing a password. Its inputs come from
 * outside: the opening panel writes loginId and the mobile number, the container gives the
 * controller, the binder gives the widgets, and the set-password panel is wired in through its
 * setter. A click then runs Submit, and a confirmed reply comes back through OnConfirmed, which
 * opens the next panel.
 */
#pragma once

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Main/LoginPage/ConfirmPagePanelController.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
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

namespace Mafia::Presentation::Main::LoginPage {

class SetPasswordPagePanel;

// The one-time-code panel, for a new account and for a forgotten password.
// Parts: "codeField", "codeSubmitButton", "codeBackButton", "confirmMobileText".
class ConfirmPagePanel : public Services::Navigation::PagePanel,
                         public engine::ui::IBindable,
                         public Core::MVC::IView<ConfirmPagePanelController> {
public:
    // Names the login request that the code belongs to; zero until the opening panel sets it. A
    // new account gets it from the code request, a forgotten password from the reset request, and
    // both are sent to the same LoginByCode call.
    std::int64_t loginId = 0;

    const std::string& mobileNumber() const { return _mobileNumber; }
    // Also shows the number.
    void set_mobileNumber(const std::string& value);

    void Inject(std::shared_ptr<ConfirmPagePanelController> controller);
    // Runs the base panel's injection first, then calls Inject with the controller taken from the
    // container.
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    std::shared_ptr<ConfirmPagePanelController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<ConfirmPagePanelController> value) override { _controller = std::move(value); }

    // Must be given before a code is confirmed: with no panel set, OnConfirmed returns without
    // opening anything.
    void set_setPasswordPagePanel(SetPasswordPagePanel* panel) { _setPasswordPagePanel = panel; }

    void Submit();
    void Back();
    // Receives only replies that have an output, since the controller reports the others as
    // failed.
    void OnConfirmed(const Services::Auth::Models::LoginByCodeServiceOutput& output);

protected:
    void Awake() override;
    void OnOpen() override;

private:
    // The widget pointers are null until BindFields has run, and stay null for a part that is not
    // found, so each use tests them first.
    Components::ErrorableInputField* _codeField = nullptr;
    engine::ui::Button* _submitButton = nullptr;
    engine::ui::Button* _backButton = nullptr;
    Plugins::PersianSupport::PersianText* _mobileText = nullptr;
    SetPasswordPagePanel* _setPasswordPagePanel = nullptr;
    // Kept apart from the text widget so that the number can be handed on as it was given, without
    // reading it back from the display.
    std::string _mobileNumber;
    std::shared_ptr<ConfirmPagePanelController> _controller;
    // Hold the click handlers, which capture this; as members they do not outlive the panel.
    engine::ScopedSubscription _submitClicked;
    engine::ScopedSubscription _backClicked;
};

}  // namespace Mafia::Presentation::Main::LoginPage
