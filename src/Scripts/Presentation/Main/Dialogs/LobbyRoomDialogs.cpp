/*
 * Implements the two dialogs a lobby room opens on a member: the manager's options and the plain
 * one with profile and report. Both lean on the same file-local helpers for binding the common
 * parts and for connecting actions, and on SetDialogCaption for the heading. BindFields fills the
 * button pointers that the setters then use, so it has to come first. SetActions replaces the
 * whole set of click handlers, which live in _actionClicks as long as the dialog keeps them.
 */
#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyManagerOptionsDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/UserInLobbyDialogBox.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace Mafia::Presentation::Main::Dialogs {

namespace {

// Adds the button's action to the dialog's clicks (which its SetActions empties first).
void Wire(std::vector<engine::ScopedSubscription>& clicks, engine::ui::Button* button, std::function<void()> action) {
    // An empty action is not subscribed, so its button does nothing when pressed. It is not hidden
    // by this; visibility is a separate matter, handled by ShowButton.
    if (button && action) clicks.push_back(button->onClick.SubscribeScoped(std::move(action)));
}

// The parts every dialog has: the cancel button, the backdrop and the closing animation.
void BindDialogParts(Services::Dialogs::DialogBox& dialog, engine::ui::FieldBinder& binder, engine::ui::Button*& cancel,
                     engine::ui::Image*& backdrop) {
    // The two pointers come in by reference, so binding here fills the dialog's own members and
    // not copies of them.
    binder.BindOptional("cancel", cancel);
    binder.BindOptional("backdrop", backdrop);
    // Starts at null because the part is optional: a layout without an animator must not hand
    // set_animator an uninitialised pointer.
    engine::anim::Animator* animator = nullptr;
    binder.BindOptional(".", animator);
    dialog.set_animator(animator);
}

void ShowButton(engine::ui::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void SetDialogCaption(Plugins::PersianSupport::PersianText* caption, const std::string& text) {
    if (!caption) return;
    // An empty text counts as blank too, since all_of is true for an empty range: "" and " \t"
    // hide the caption, " a" shows it. Taking each byte as unsigned char matters for Persian text,
    // whose UTF-8 bytes may be negative as plain char, and isspace is undefined for such values.
    const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    caption->gameObject().SetActive(!blank);
    // The text is set even when hidden, so no old caption remains underneath.
    caption->set_persianText(text);
}

void LobbyManagerOptionsDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    BindDialogParts(*this, binder, _cancellButton, _backdrop);
    // The caption alone is optional among the named parts; SetDialogCaption returns early when it
    // is null.
    binder.BindOptional("_caption", _caption);
    binder.Bind("_upgradeToModerator1Button", _upgradeToModerator1Button);
    binder.Bind("_upgradeToModerator2Button", _upgradeToModerator2Button);
    binder.Bind("_downgradeFromModeratorButton", _downgradeFromModeratorButton);
    binder.Bind("_kickButton", _kickButton);
    binder.Bind("_addToBanneListButton", _addToBanneListButton);
    binder.Bind("_transferOwnershipButton", _transferOwnershipButton);
    binder.Bind("_profileButton", _profileButton);
    binder.Bind("_reportButton", _reportButton);
}

LobbyManagerOptionsDialogBox& LobbyManagerOptionsDialogBox::SetCaption(const std::string& text) {
    SetDialogCaption(_caption, text);
    return *this;
}

// Covers six of the eight buttons; profile and report keep whatever visibility the layout gives
// them. The flags are all plain bools, so two swapped at a call compile without complaint and show
// the wrong button.
LobbyManagerOptionsDialogBox& LobbyManagerOptionsDialogBox::SetButtons(bool upgradeToModerator1, bool upgradeToModerator2,
                                                                       bool downgradeFromModerator, bool kick,
                                                                       bool addToBanneList, bool transferOwnership) {
    ShowButton(_upgradeToModerator1Button, upgradeToModerator1);
    ShowButton(_upgradeToModerator2Button, upgradeToModerator2);
    ShowButton(_downgradeFromModeratorButton, downgradeFromModerator);
    ShowButton(_kickButton, kick);
    ShowButton(_addToBanneListButton, addToBanneList);
    ShowButton(_transferOwnershipButton, transferOwnership);
    return *this;
}

LobbyManagerOptionsDialogBox& LobbyManagerOptionsDialogBox::SetActions(Action upgradeToModerator1, Action upgradeToModerator2,
                                                                       Action downgradeFromModerator, Action kick,
                                                                       Action addToBanneList, Action transferOwnership,
                                                                       Action profile, Action report) {
    // Clearing first ends the subscriptions of an earlier call. Without it, a second SetActions
    // would leave the old kick running beside the new one on a single press.
    _actionClicks.clear();
    Wire(_actionClicks, _upgradeToModerator1Button, std::move(upgradeToModerator1));
    Wire(_actionClicks, _upgradeToModerator2Button, std::move(upgradeToModerator2));
    Wire(_actionClicks, _downgradeFromModeratorButton, std::move(downgradeFromModerator));
    Wire(_actionClicks, _kickButton, std::move(kick));
    Wire(_actionClicks, _addToBanneListButton, std::move(addToBanneList));
    Wire(_actionClicks, _transferOwnershipButton, std::move(transferOwnership));
    Wire(_actionClicks, _profileButton, std::move(profile));
    Wire(_actionClicks, _reportButton, std::move(report));
    return *this;
}

void UserInLobbyDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    BindDialogParts(*this, binder, _cancellButton, _backdrop);
    binder.BindOptional("_caption", _caption);
    binder.Bind("_profileButton", _profileButton);
    binder.Bind("_reportButton", _reportButton);
}

UserInLobbyDialogBox& UserInLobbyDialogBox::SetCaption(const std::string& text) {
    SetDialogCaption(_caption, text);
    return *this;
}

UserInLobbyDialogBox& UserInLobbyDialogBox::SetActions(Action profile, Action report) {
    // The same replacement rule as in the manager's dialog: an action left empty this time also
    // loses its earlier handler.
    _actionClicks.clear();
    Wire(_actionClicks, _profileButton, std::move(profile));
    Wire(_actionClicks, _reportButton, std::move(report));
    return *this;
}

}  // namespace Mafia::Presentation::Main::Dialogs
