#pragma once
// Makes full-screen overlays: each Create is a new copy of the overlay template, injected,
// to be placed by the caller (FullScreenComponent::SetParentAsCanvas, or under any parent).

namespace Mafia::Presentation::Components {
class FullScreenComponent;
}

namespace Mafia::Services::FullScreen {

class IFullScreenFactory {
public:
    virtual ~IFullScreenFactory() = default;
    virtual Presentation::Components::FullScreenComponent& Create() = 0;
};

}  // namespace Mafia::Services::FullScreen
