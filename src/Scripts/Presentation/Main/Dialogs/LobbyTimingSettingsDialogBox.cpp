/*
 * Shows four timing values on steppers and hands them back when the dialog closes. SetValues
 * stores the callback and loads the steppers, which from then on hold the only current copy;
 * Values reads them back. The save button merely hides the dialog, and delivery happens in
 * OnClose, so each way of closing shares one path. BindFields has to precede all of this.
 */
#include "Scripts/Presentation/Main/Dialogs/LobbyTimingSettingsDialogBox.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Components/SimpleStepper.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::Dialogs {

void LobbyTimingSettingsDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_introductionStepper", _introductionStepper);
    binder.Bind("_turnStepper", _turnStepper);
    binder.Bind("_challengeStepper", _challengeStepper);
    binder.Bind("_defendingStepper", _defendingStepper);
    binder.Bind("_titleText", _titleText);
    binder.Bind("_unitText", _unitText);
    binder.Bind("_introductionText", _introductionText);
    binder.Bind("_turnText", _turnText);
    binder.Bind("_challengeText", _challengeText);
    binder.Bind("_defendingText", _defendingText);
    binder.Bind("_saveText", _saveText);
    binder.Bind("_saveButton", _saveButton);
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

LobbyTimingSettingsDialogBox& LobbyTimingSettingsDialogBox::SetValues(
    const LobbyTimingSettings& values, std::function<void(const LobbyTimingSettings&)> onCloseWithValues) {
    // Kept until the next SetValues replaces it; OnClose does not clear it.
    _onCloseWithValues = std::move(onCloseWithValues);
    _titleText->set_persianText("تنظیمات بیشتر");
    _unitText->set_persianText("زمانها (ثانیه)");
    _introductionText->set_persianText("روز معارفه");
    _turnText->set_persianText("روز عادی");
    _challengeText->set_persianText("چالش");
    _defendingText->set_persianText("دفاعیه");
    _saveText->set_persianText("ذخیره");
    _introductionStepper->Configure(15, 60, 5, values.introductionTurnSeconds);
    _turnStepper->Configure(20, 90, 5, values.turnSeconds);
    // The challenge stepper carries chaosTurnSeconds despite the different name; Values must keep
    // the same pairing, or times would return in the wrong field.
    _challengeStepper->Configure(15, 60, 5, values.chaosTurnSeconds);
    _defendingStepper->Configure(20, 90, 5, values.defendingSeconds);
    return *this;
}

LobbyTimingSettings LobbyTimingSettingsDialogBox::Values() const {
    // Designated initialisers must follow the order in which the struct declares its fields.
    return {.introductionTurnSeconds = _introductionStepper->intValue(),
            .turnSeconds = _turnStepper->intValue(),
            .chaosTurnSeconds = _challengeStepper->intValue(),
            .defendingSeconds = _defendingStepper->intValue()};
}

void LobbyTimingSettingsDialogBox::OnOpen() {
    DialogBox::OnOpen();
    // Assigning to the one subscription means reopening the dialog replaces the handler and does
    // not add a second.
    _save = _saveButton->onClick.SubscribeScoped([this] { Hide(); });
}

// Saving and any other way out keep the values alike.
void LobbyTimingSettingsDialogBox::OnClose() {
    // The steppers are read and reported before the base class does its own closing work.
    if (_onCloseWithValues) _onCloseWithValues(Values());
    DialogBox::OnClose();
}

}  // namespace Mafia::Presentation::Main::Dialogs
