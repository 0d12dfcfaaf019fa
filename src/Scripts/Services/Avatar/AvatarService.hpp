/*
 * Declares the avatar service as a thin layer over the factory: the factory makes and injects the
 * view, and the service chooses which avatar it shows.
 */
#pragma once

#include "Scripts/Services/Avatar/IAvatarFactory.hpp"
#include "Scripts/Services/Avatar/IAvatarService.hpp"
#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::Avatar {

class AvatarService final : public IAvatarService {
public:
    using Inject = engine::Inject<IAvatarFactory>;
    explicit AvatarService(std::shared_ptr<IAvatarFactory> avatarFactory);

    Presentation::Main::User::AvatarItemView& Create(std::int32_t id) override;

private:
    // Set once by the constructor, which refuses null.
    std::shared_ptr<IAvatarFactory> _avatarFactory;
};

}  // namespace Mafia::Services::Avatar
