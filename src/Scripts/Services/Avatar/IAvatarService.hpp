#pragma once

#include <cstdint>

namespace Mafia::Presentation::Main::User {
class AvatarItemView;
}

namespace Mafia::Services::Avatar {

class IAvatarService {
public:
    virtual ~IAvatarService() = default;
    // A new avatar view showing the avatar `id` (frame 0, crown 0).
    virtual Presentation::Main::User::AvatarItemView& Create(std::int32_t id) = 0;
};

}  // namespace Mafia::Services::Avatar
