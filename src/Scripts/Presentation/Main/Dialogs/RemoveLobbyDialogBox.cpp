/*
 * Delays the caller's onClick until the dialog closes: the confirm button records that it was
 * accepted and hides the dialog, and OnClose reads that record to tell a confirmation from a
 * cancel.
 */
#include "Scripts/Presentation/Main/Dialogs/RemoveLobbyDialogBox.hpp"

#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::Dialogs {

void RemoveLobbyDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_reasonField", _reasonField);
    binder.Bind("_button", _button);
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

void RemoveLobbyDialogBox::Awake() {
    _clicked = false;
    _confirm = _button->onClick.SubscribeScoped([this] {
        if (_reasonField->HasError()) return;
        // Must be set before Hide, because OnClose checks it.
        _clicked = true;
        Hide();
    });
}

std::string RemoveLobbyDialogBox::reason() const { return _reasonField->text(); }

void RemoveLobbyDialogBox::OnClose() {
    // The base class finishes its own closing work before the caller's code runs.
    DialogBox::OnClose();
    if (_clicked && onClick) onClick();
}

}  // namespace Mafia::Presentation::Main::Dialogs
