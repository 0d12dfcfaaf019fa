/*
 * Makes an avatar view through the factory and then gives it the requested avatar, so a caller
 * never receives one that still shows the template's own state.
 */
#include "Scripts/Services/Avatar/AvatarService.hpp"

#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"

#include <stdexcept>

namespace Mafia::Services::Avatar {

AvatarService::AvatarService(std::shared_ptr<IAvatarFactory> avatarFactory) : _avatarFactory(std::move(avatarFactory)) {
    // Create dereferences the factory without a test, so null is refused here.
    if (!_avatarFactory) throw std::invalid_argument("AvatarService needs the avatar factory");
}

Presentation::Main::User::AvatarItemView& AvatarService::Create(std::int32_t id) {
    auto& view = _avatarFactory->Create();
    view.SetAvatar(id);
    return view;
}

}  // namespace Mafia::Services::Avatar
