/*
 * Shows one row per banned user and lifts a ban through the friendly games service. A click on a
 * row's button goes through onClickDelete to DeleteBannedUser, which sends the request and leaves
 * the lists untouched until the reply arrives. Only a success takes the entry out of the data, the
 * row out of the row list and its object out of the scene. The reply can come after the dialog or
 * the row is gone, so it reaches both through references that it checks first.
 */
#include "Scripts/Presentation/Main/Dialogs/BannedUsersDialogBox.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/FriendlyGames/IFriendlyGamesService.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutLibrary.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::Dialogs {

void BannedUser::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_deleteButton", _deleteButton);
    binder.Bind("_displayNameText", _displayNameText);
}

void BannedUser::Awake() {
    _delete = _deleteButton->onClick.SubscribeScoped([this] {
        // Passes the row itself, so the dialog gets both the user's id and the object to remove.
        if (onClickDelete) onClickDelete(*this);
    });
}

void BannedUser::Set(const Entry& entry) {
    // The row keeps its own copy of the entry, from which DeleteBannedUser later reads the id.
    _userData = entry;
    _displayNameText->set_persianText(entry.displayName);
}

void BannedUsersDialogBox::Construct(std::shared_ptr<engine::DiContainer> container,
                                     std::shared_ptr<engine::ui::LayoutLibrary> layouts,
                                     std::shared_ptr<Services::FriendlyGames::IFriendlyGamesService> friendlyGamesService,
                                     std::shared_ptr<Services::Application::IApplicationService> applicationService,
                                     std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner) {
    _container = std::move(container);
    _layouts = std::move(layouts);
    _friendlyGamesService = std::move(friendlyGamesService);
    _applicationService = std::move(applicationService);
    _serviceRunner = std::move(serviceRunner);
}

void BannedUsersDialogBox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    container.Call(*this, &BannedUsersDialogBox::Construct);
}

void BannedUsersDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_parent", _parent);
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

BannedUsersDialogBox& BannedUsersDialogBox::CreateBannedUser(const std::vector<Entry>& list) {
    // The whole list is stored before any row is made, so data() is complete even when row making
    // stops early.
    _data = list;
    if (!_layouts) return *this;
    for (const auto& entry : list) {
        std::vector<std::string> errors;
        auto* object = _layouts->TryInstantiate(RowTemplate, gameObject().scene(), _parent, errors);
        auto* row = object ? object->GetComponent<BannedUser>() : nullptr;
        // Covers both a template that could not be made and one without a BannedUser component.
        // The next entry would use the same template, so the loop ends and the rows already made
        // stay.
        if (!row) {
            engine().log().Error("The ban list cannot make its rows");
            break;
        }
        if (_container) _container->InjectGameObject(*object);
        row->Set(entry);
        row->onClickDelete = [this](BannedUser& clicked) { DeleteBannedUser(clicked); };
        _rows.push_back(row);
    }
    return *this;
}

void BannedUsersDialogBox::DeleteBannedUser(BannedUser& row) {
    using Response = Services::Infrastructure::ServiceResponse<>;
    // Copied out now, because the request must not depend on the row still existing when it runs.
    const auto userId = row.userData().id;
    // The callbacks hold their own copies of the service, application and runner pointers instead
    // of going through the dialog, so a restart or a retry prompt still works once the dialog is
    // gone.
    ServiceRunners::RunStep<Response>(
        _serviceRunner, "ChangeUserBanneStatus", false,
        [service = _friendlyGamesService, userId](auto callback) { return service->ChangeUserBanneStatus(userId, false, callback); },
        [self = engine::MakeRef(*this), rowRef = engine::MakeRef(row), runner = _serviceRunner,
         application = _applicationService](const Response& response) {
            auto* dialog = self.Get();
            auto* banned = rowRef.Get();
            if (response.isSucceeded) {
                // The ban is already lifted at this point, so with the dialog or row gone there is
                // nothing left to update.
                if (!dialog || !banned) return;
                const auto id = banned->userData().id;
                std::erase_if(dialog->_data, [id](const Entry& e) { return e.id == id; });
                // The pointer leaves the list before its object is destroyed, so rows() does not
                // hand out a destroyed row. With users 4, 7 and 9, unbanning 7 leaves 4 and 9 in
                // both lists.
                std::erase(dialog->_rows, banned);
                dialog->engine().Destroy(banned->gameObject());
                return;
            }
            // Tested before the general prompt, since this refusal ends in a restart and must not
            // offer a retry.
            if (response.resultCode == Domain::Enums::ApiResultCode::TheUserAlreadyIsInGame) {
                application->Restart();
                return;
            }
            // Any other refusal: the row stays and the owner may try again.
            runner->PrompRetryOrCancell(response, [self, rowRef] {
                // Dialog and row are looked up again, because either may have gone while the
                // prompt was open. A retry runs the whole method anew, so its own failure prompts
                // again.
                auto* d = self.Get();
                auto* r = rowRef.Get();
                if (d && r) d->DeleteBannedUser(*r);
            });
        });
}

}  // namespace Mafia::Presentation::Main::Dialogs
