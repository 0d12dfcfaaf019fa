#pragma once
// A balloon that pops up over its menu: opening it activates the balloon and lays a
// full-screen click catcher under the menu's transform, behind the menu's controls, which
// swallows taps elsewhere on the screen; a second opening plays the closing animation, whose
// end leaves the balloon inactive, and removes the catcher once the animation is over.
// Closing at once skips the animation. The balloon object carries the animator with the
// states "OpenSettingMenu" and "CloseSettingMenu" (the closing clip raises "Closed" at its end).

#include "engine/Object.hpp"
#include "engine/Ref.hpp"

#include <memory>

namespace engine::anim {
class Animator;
}
namespace Mafia::Presentation::Components {
class FullScreenComponent;
}
namespace Mafia::Services::FullScreen {
class IFullScreenFactory;
}

namespace Mafia::Presentation::Main::Header {

class BallonBox : public engine::Component {
public:
    static constexpr const char* OpenState = "OpenSettingMenu";
    static constexpr const char* CloseState = "CloseSettingMenu";
    static constexpr const char* ClosedEvent = "Closed";
    // The catcher outlives the closing animation by this long.
    static constexpr float PanelLifeAfterClosing = 0.6f;

    void Construct(std::shared_ptr<Services::FullScreen::IFullScreenFactory> fullScreenFactory);
    void InjectDependencies(engine::DiContainer& container) override;

    // Opens the balloon with its catcher under `parent`, or closes it when it is open.
    void ShowBallon(engine::GameObject& parent);
    void DeactiveBallonImedietly();

    bool isOpen() const { return gameObject().activeSelf(); }
    Components::FullScreenComponent* panel() const { return _panel.Get(); }

private:
    void HookAnimator();

    engine::anim::Animator* _animator = nullptr;
    std::shared_ptr<Services::FullScreen::IFullScreenFactory> _fullScreenFactory;
    engine::Ref<Components::FullScreenComponent> _panel;
    bool _hooked = false;
};

}  // namespace Mafia::Presentation::Main::Header
