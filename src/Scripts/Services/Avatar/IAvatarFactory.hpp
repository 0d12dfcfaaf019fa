#pragma once

namespace Mafia::Presentation::Main::User {
class AvatarItemView;
}

namespace Mafia::Services::Avatar {

// Makes a new avatar view from the avatar-view template, with its services injected. The
// view is a new root object of the scene; its caller places it.
class IAvatarFactory {
public:
    virtual ~IAvatarFactory() = default;
    virtual Presentation::Main::User::AvatarItemView& Create() = 0;
};

}  // namespace Mafia::Services::Avatar
