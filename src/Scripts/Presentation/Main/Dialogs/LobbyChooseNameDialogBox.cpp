/*
 * Fills `_parent` with one row for each lobby name and one for each free place, and passes an
 * accepted choice to the opener. SetData makes the rows through MakeRow, which records them in
 * `_rows`. When a row's add-or-edit dialog reports its closing, Refresh destroys those rows,
 * fetches the names and hands them to SetData with the remembered selection.
 */
#include "Scripts/Presentation/Main/Dialogs/LobbyChooseNameDialogBox.hpp"

#include "Scripts/Presentation/Main/Dialogs/LobbyNameItemView.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/FriendlyGames/IFriendlyGamesService.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutLibrary.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::Dialogs {

namespace {
// More free places than this are the server's mistake, not rows to make.
constexpr std::int32_t kMaxEmptyRows = 50;
}  // namespace

void LobbyChooseNameDialogBox::Construct(std::shared_ptr<engine::DiContainer> container,
                                         std::shared_ptr<engine::ui::LayoutLibrary> layouts,
                                         std::shared_ptr<Services::FriendlyGames::IFriendlyGamesService> friendlyGamesService,
                                         std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner) {
    _container = std::move(container);
    _layouts = std::move(layouts);
    _friendlyGamesService = std::move(friendlyGamesService);
    _serviceRunner = std::move(serviceRunner);
}

void LobbyChooseNameDialogBox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    container.Call(*this, &LobbyChooseNameDialogBox::Construct);
}

void LobbyChooseNameDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_parent", _parent);
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

// Makes a row under `_parent` and returns null, with a logged error, when the template can't be
// built or has no row view. Without a layout library it returns null silently.
LobbyNameItemView* LobbyChooseNameDialogBox::MakeRow() {
    if (!_layouts) return nullptr;
    std::vector<std::string> errors;
    auto* object = _layouts->TryInstantiate(RowTemplate, gameObject().scene(), _parent, errors);
    auto* row = object ? object->GetComponent<LobbyNameItemView>() : nullptr;
    if (!row) {
        engine().log().Error("The lobby-name chooser cannot make its rows");
        return nullptr;
    }
    // Injected before the row is handed back, so its dependencies are in place by the time SetData
    // fills it.
    if (_container) _container->InjectGameObject(*object);
    _rows.push_back(row);
    return row;
}

// Appends to the rows already present; Refresh clears them first. The first row that can't be made
// ends the whole fill, so a broken template is logged once and not for every name.
void LobbyChooseNameDialogBox::SetData(const LobbyNames& names, std::int32_t selectedId) {
    _selectedId = selectedId;
    // Holds a checked reference, not `this`, because a row's dialog may close after the chooser is
    // gone.
    auto refresh = [ref = engine::MakeRef(*this)] {
        if (auto* self = ref.Get()) self->Refresh();
    };
    for (const auto& name : names.lobbyNames) {
        auto* row = MakeRow();
        if (!row) return;
        row->Set(name, name.id == selectedId, names.editLobbyNameCoin);
        row->onClickSelectButton = [this](const LobbyName& clicked) { OnClickSelectButton(clicked); };
        row->onCloseLobbyAddOrEditNameDialogBox = refresh;
    }
    // Bounds the count at both ends: 3 stays 3, -2 becomes 0, and 80 becomes 50 with "50 of 80" in
    // the log.
    const auto empty = std::clamp(names.registrableCount, 0, kMaxEmptyRows);
    if (empty != names.registrableCount)
        engine().log().Error("The lobby-name chooser shows " + std::to_string(empty) + " of " +
                             std::to_string(names.registrableCount) + " free places");
    for (std::int32_t i = 0; i < empty; ++i) {
        auto* row = MakeRow();
        if (!row) return;
        row->SetEmptyState(names.addLobbyNameCoin);
        row->onCloseLobbyAddOrEditNameDialogBox = refresh;
    }
}

void LobbyChooseNameDialogBox::OnClickSelectButton(const LobbyName& name) {
    // A click on a name in any other status does nothing and leaves the chooser open.
    if (name.status != Domain::Enums::VerificationStatus::Accepted) return;
    if (onClickSelectButton) onClickSelectButton(name);
    Hide();
}

// The old rows go before the request starts, so the list is empty while waiting and stays empty if
// the player cancels after a failure.
void LobbyChooseNameDialogBox::Refresh() {
    Clear();
    using Response = Services::Infrastructure::ServiceResponse<LobbyNames>;
    ServiceRunners::RunStep<Response>(
        _serviceRunner, "GetLobbyNames", false,
        [service = _friendlyGamesService](auto callback) { return service->GetLobbyNames(callback); },
        [ref = engine::MakeRef(*this), runner = _serviceRunner](const Response& response) {
            auto* self = ref.Get();
            if (!self) return;
            // A success without output goes to the retry prompt too, since there would be nothing
            // to fill the rows from.
            if (response.isSucceeded && response.output) {
                // The selected id is passed back in, so the same name is marked again after the
                // rows are rebuilt.
                self->SetData(*response.output, self->_selectedId);
                return;
            }
            runner->PrompRetryOrCancell(response, [ref] {
                if (auto* dialog = ref.Get()) dialog->Refresh();
            });
        });
}

void LobbyChooseNameDialogBox::Clear() {
    // Destroys each row's whole object, last made first. The list is then emptied so that no
    // pointer to a destroyed row remains for the next Clear.
    for (auto it = _rows.rbegin(); it != _rows.rend(); ++it) engine().Destroy((*it)->gameObject());
    _rows.clear();
}

void LobbyChooseNameDialogBox::OnClose() { DialogBox::OnClose(); }

}  // namespace Mafia::Presentation::Main::Dialogs
