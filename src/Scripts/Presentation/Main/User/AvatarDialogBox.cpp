/*
 * Builds the choices of the avatar dialog through the avatar service and turns a click on one into
 * a report followed by hiding. Injection and binding must both precede CreateAvatars, which uses
 * the service and the list object unchecked.
 */
#include "Scripts/Presentation/Main/User/AvatarDialogBox.hpp"

#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Services/Avatar/IAvatarService.hpp"
#include "engine/Container.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <string>

namespace Mafia::Presentation::Main::User {

void AvatarDialogBox::InjectServices(std::shared_ptr<Services::Avatar::IAvatarService> avatarService) {
    _avatarService = std::move(avatarService);
}

void AvatarDialogBox::InjectDependencies(engine::DiContainer& container) {
    // The base class takes its own dependencies first; without this call the override would cut
    // them off.
    DialogBox::InjectDependencies(container);
    container.Call(*this, &AvatarDialogBox::InjectServices);
}

void AvatarDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("avatars", _avatarList);
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

void AvatarDialogBox::CreateAvatars(const std::vector<std::int32_t>& avatarInventory,
                                    std::function<void(AvatarItemView&)> onClick) {
    // Views are added and none removed, so a second call appends to the first and a repeated
    // number gives two views.
    for (const auto id : avatarInventory) {
        auto& view = _avatarService->Create(id);
        view.gameObject().SetParent(_avatarList);
        // Named by its number, so that each choice can be told apart (and pressed by name).
        view.gameObject().set_name("Avatar" + std::to_string(id));
        view.onClick = [this, onClick](AvatarItemView& clicked) {
            if (onClick) onClick(clicked);
            // A click during the closing animation is still reported, but does not start the
            // hiding again.
            if (!isHiding()) Hide();
        };
    }
}

}  // namespace Mafia::Presentation::Main::User
