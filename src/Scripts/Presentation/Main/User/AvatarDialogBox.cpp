#include "Scripts/Presentation/Main/User/AvatarDialogBox.hpp"

#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Services/Avatar/IAvatarService.hpp"
#include "engine/Container.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::User {

void AvatarDialogBox::InjectServices(std::shared_ptr<Services::Avatar::IAvatarService> avatarService) {
    _avatarService = std::move(avatarService);
}

void AvatarDialogBox::InjectDependencies(engine::DiContainer& container) {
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
    for (const auto id : avatarInventory) {
        auto& view = _avatarService->Create(id);
        view.gameObject().SetParent(_avatarList);
        view.onClick = [this, onClick](AvatarItemView& clicked) {
            if (onClick) onClick(clicked);
            if (!isHiding()) Hide();
        };
    }
}

}  // namespace Mafia::Presentation::Main::User
