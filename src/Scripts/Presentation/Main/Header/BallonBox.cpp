/*
 * Toggles a popup, using the active state of its own game object as the open flag. ShowBallon
 * either activates the object, creates a catcher panel and plays the opening clip, or starts the
 * closing clip, whose event deactivates the object. The panel reference is emptied as soon as the
 * panel's destruction is ordered.
 */
#include "Scripts/Presentation/Main/Header/BallonBox.hpp"

#include "Scripts/Presentation/Components/FullScreenComponent.hpp"
#include "Scripts/Services/FullScreen/IFullScreenFactory.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/anim/Animator.hpp"

namespace Mafia::Presentation::Main::Header {

void BallonBox::Construct(std::shared_ptr<Services::FullScreen::IFullScreenFactory> fullScreenFactory) {
    _fullScreenFactory = std::move(fullScreenFactory);
}

void BallonBox::InjectDependencies(engine::DiContainer& container) { container.Call(*this, &BallonBox::Construct); }

void BallonBox::HookAnimator() {
    if (_hooked) return;
    // Set before the lookup, so the event is hooked once and a missing animator is not searched
    // for again.
    _hooked = true;
    _animator = GetComponent<engine::anim::Animator>();
    // The closing clip ends with the balloon put away.
    if (_animator) _animator->OnEvent(ClosedEvent, [this] { gameObject().SetActive(false); });
}

void BallonBox::ShowBallon(engine::GameObject& parent) {
    HookAnimator();
    if (isOpen()) {
        if (_animator) _animator->Play(CloseState, 0);
        else gameObject().SetActive(false);
        if (auto* panel = _panel.Get()) engine().Destroy(panel->gameObject(), PanelLifeAfterClosing);
        // The object stays active while the closing clip runs, so another call then lands in this
        // branch again; the emptied reference keeps it from ordering the destruction twice.
        _panel.Reset();
        return;
    }
    gameObject().SetActive(true);
    if (_fullScreenFactory) {
        auto& panel = _fullScreenFactory->Create();
        panel.SetParentAsCanvas();
        // Under the menu, before its controls: it covers the screen behind them.
        panel.gameObject().SetParent(&parent);
        panel.gameObject().SetSiblingIndex(0);
        _panel = engine::MakeRef(panel);
    }
    if (_animator) _animator->Play(OpenState, 0);
}

// Can be called on a closed balloon too: an empty reference skips the destruction.
void BallonBox::DeactiveBallonImedietly() {
    gameObject().SetActive(false);
    if (auto* panel = _panel.Get()) engine().Destroy(panel->gameObject());
    _panel.Reset();
}

}  // namespace Mafia::Presentation::Main::Header
