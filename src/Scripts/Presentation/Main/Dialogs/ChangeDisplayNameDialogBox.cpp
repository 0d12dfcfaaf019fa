/*
 * Switches the rename dialog between its free and paid forms and passes an accepted name to the
 * caller. SetData must follow BindFields, since it writes to the bound widgets, and it settles the
 * visible button, the submit button and the action together. Both buttons lead to Send, so the
 * caller's action has to know by itself whether the rename is free or paid.
 */
#include "Scripts/Presentation/Main/Dialogs/ChangeDisplayNameDialogBox.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Utilities/StringUtils.hpp"
#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::Dialogs {

void ChangeDisplayNameDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_changedButton", _changedButton);
    binder.Bind("_buyRenameButton", _buyRenameButton);
    binder.Bind("_displayNameInputField", _displayNameInputField);
    binder.Bind("_renameAbilityCountText", _renameAbilityCountText);
    binder.Bind("_buyingRenameAbilityGemText", _buyingRenameAbilityGemText);
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

ChangeDisplayNameDialogBox& ChangeDisplayNameDialogBox::SetData(std::int32_t renameAbilityCount, std::int32_t price,
                                                                bool canPay,
                                                                std::function<void(const std::string&)> onChange) {
    _count = renameAbilityCount;
    // A count of 2 shows the rename button and puts 2 in the text; 0 or a negative count shows the
    // buy button.
    const bool free = _count > 0;
    _renameAbilityCountText->set_persianText(free ? Core::Utilities::StringUtils::Format(FreeRenamesText, std::to_string(_count))
                                              : std::string(NoFreeRenameText));
    _changedButton->gameObject().SetActive(free);
    _buyRenameButton->gameObject().SetActive(!free);
    // Set in the free form as well, where it has no visible effect because the button is hidden.
    _buyRenameButton->set_interactable(canPay);
    // Enter in the field presses the button shown.
    _displayNameInputField->m_submitButton = free ? _changedButton : _buyRenameButton;
    // Both rebound: a second SetData replaces the action, never adds to it.
    _onChange = std::move(onChange);
    // The handlers capture this and read _onChange at click time, so it is the latest action that
    // runs.
    _changedClicked = _changedButton->onClick.SubscribeScoped([this] { Send(); });
    _buyClicked = _buyRenameButton->onClick.SubscribeScoped([this] { Send(); });
    _buyingRenameAbilityGem = price;
    _buyingRenameAbilityGemText->set_persianText(std::to_string(price));
    return *this;
}

void ChangeDisplayNameDialogBox::Send() {
    // A field in error shows its own message; nothing is sent.
    if (_displayNameInputField->HasError()) return;
    // A copy, so the name stays valid even if the action changes the field. Hiding the dialog is
    // also left to the action.
    const std::string name = _displayNameInputField->text();
    if (_onChange) _onChange(name);
}

}  // namespace Mafia::Presentation::Main::Dialogs
