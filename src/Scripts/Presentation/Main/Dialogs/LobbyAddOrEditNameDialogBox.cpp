/*
 * Sends a lobby name to the games service, either as a new name or as a rename. Submit picks the
 * branch from `addable`, and both branches run through Send, which checks the field and the coins,
 * starts the request and handles its answer. A retry enters Send again, so it repeats those checks
 * and reads the field afresh. The `added` and `edited` flags carry a success over to OnClose.
 */
#include "Scripts/Presentation/Main/Dialogs/LobbyAddOrEditNameDialogBox.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/FriendlyGames/IFriendlyGamesService.hpp"
#include "engine/Container.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::Dialogs {

void LobbyAddOrEditNameDialogBox::Construct(
    std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
    std::shared_ptr<Services::Account::IAccountService> accountService,
    std::shared_ptr<Services::FriendlyGames::IFriendlyGamesService> friendlyGamesService,
    std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner) {
    _messageBoxService = std::move(messageBoxService);
    _accountService = std::move(accountService);
    _friendlyGamesService = std::move(friendlyGamesService);
    _serviceRunner = std::move(serviceRunner);
}

void LobbyAddOrEditNameDialogBox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    container.Call(*this, &LobbyAddOrEditNameDialogBox::Construct);
}

void LobbyAddOrEditNameDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_lobbyNameField", _lobbyNameField);
    binder.Bind("_submitButton", _submitButton);
    binder.Bind("_costText", _costText);
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

void LobbyAddOrEditNameDialogBox::Awake() {
    // Needs the button already bound. The subscription is kept in a member, so the raw `this` in
    // the handler lasts no longer than the dialog.
    _submit = _submitButton->onClick.SubscribeScoped([this] { Submit(); });
}

// The price shown and the price CanSend compares are set together here. `_costText` must be bound
// before the call.
void LobbyAddOrEditNameDialogBox::set_cost(std::int32_t value) {
    _cost = value;
    _costText->set_persianText(std::to_string(value));
}

void LobbyAddOrEditNameDialogBox::Submit() {
    if (addable)
        Add();
    else
        Edit();
}

void LobbyAddOrEditNameDialogBox::Add() { Send(true); }

void LobbyAddOrEditNameDialogBox::Edit() { Send(false); }

bool LobbyAddOrEditNameDialogBox::CanSend() {
    if (_lobbyNameField->HasError()) return false;
    const auto account = _accountService ? _accountService->data() : nullptr;
    // An account that is not there counts as too few coins. A balance equal to the price passes:
    // with a cost of 200, 200 coins go through and 199 are refused.
    if (!account || account->coins() < _cost) {
        _messageBoxService->Error(NotEnoughCoinsText, ErrorCaption, nullptr);
        return false;
    }
    return true;
}

void LobbyAddOrEditNameDialogBox::Send(bool add) {
    if (!CanSend()) return;
    using Response = Services::Infrastructure::ServiceResponse<>;
    // The name is copied once for both the request and the answer, so `onEdit` reports the name
    // that was sent even if the field has changed since.
    const auto name = _lobbyNameField->text();
    auto start = [service = _friendlyGamesService, add, id = id, name](auto callback) {
        return add ? service->AddLobbyName(name, callback) : service->EditLobbyName(id, name, callback);
    };
    ServiceRunners::RunStep<Response>(
        _serviceRunner, add ? "AddLobbyName" : "EditLobbyName", false, std::move(start),
        [ref = engine::MakeRef(*this), runner = _serviceRunner, add, name](const Response& response) {
            // The answer may come after the dialog is gone; it is then dropped, with neither a
            // callback nor a retry prompt.
            auto* self = ref.Get();
            if (!self) return;
            if (!response.isSucceeded) {
                runner->PrompRetryOrCancell(response, [ref, add] {
                    if (auto* dialog = ref.Get()) dialog->Send(add);
                });
                return;
            }
            if (add) {
                // Set before Hide so that OnClose finds it true whenever the closing runs.
                self->added = true;
                self->Hide();
                if (self->onAdd) self->onAdd();
            } else {
                self->edited = true;
                self->Hide();
                if (self->onEdit) self->onEdit(name);
            }
        });
}

void LobbyAddOrEditNameDialogBox::OnClose() {
    DialogBox::OnClose();
    // A dialog closed without a success has both flags false, so its opener is not told.
    if ((added || edited) && onClosed) onClosed();
}

}  // namespace Mafia::Presentation::Main::Dialogs
