#pragma once
// The dialog in which the player picks one of the avatars they own: one avatar view per
// number in its list ("avatars", the parent of the views); picking one reports it and closes
// the dialog with its closing animation.

#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Mafia::Services::Avatar {
class IAvatarService;
}

namespace Mafia::Presentation::Main::User {

class AvatarItemView;

class AvatarDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    static constexpr const char* DialogKey = "AvatarDialogBox";

    void InjectServices(std::shared_ptr<Services::Avatar::IAvatarService> avatarService);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    // Adds a view per avatar number, in order, below the avatar list. A click on one calls
    // onClick with it (when given), then hides the dialog.
    void CreateAvatars(const std::vector<std::int32_t>& avatarInventory, std::function<void(AvatarItemView&)> onClick);

    engine::GameObject* avatarList() const { return _avatarList; }

private:
    engine::GameObject* _avatarList = nullptr;
    std::shared_ptr<Services::Avatar::IAvatarService> _avatarService;
};

}  // namespace Mafia::Presentation::Main::User
