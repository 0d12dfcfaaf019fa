/*
 * Fills the password prompt and connects its request button. BindFields must run first, because
 * SetValues and SetButton use the bound pointers without a check. Both return the dialog, so an
 * opener can chain them. The typed password is not read here: the action given to SetButton has to
 * fetch it through passwordField().
 */
#include "Scripts/Presentation/Main/Dialogs/LobbyPasswordDialogBox.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypeItemView.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::Dialogs {

void LobbyPasswordDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_creatorText", _creatorText);
    binder.Bind("_lobbyNameText", _lobbyNameText);
    binder.Bind("_passwordField", _passwordField);
    binder.Bind("_requestJoiningButton", _requestJoiningButton);
    binder.Bind("_setupTypeItemViewo", _setupTypeItemViewo);
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

LobbyPasswordDialogBox& LobbyPasswordDialogBox::SetValues(const std::string& lobbyName, const std::string& creator,
                                                          Domain::Enums::SetupType setupType) {
    _lobbyNameText->set_persianText(lobbyName);
    _creatorText->set_persianText(creator);
    _setupTypeItemViewo->SetSetupType(setupType, std::nullopt);
    return *this;
}

LobbyPasswordDialogBox& LobbyPasswordDialogBox::SetButton(std::function<void()> action) {
    // Assigning the scoped subscription ends the one held before, so a dialog set up twice runs
    // the latest action once per press, not both.
    _requestJoining = _requestJoiningButton->onClick.SubscribeScoped(std::move(action));
    return *this;
}

}  // namespace Mafia::Presentation::Main::Dialogs
