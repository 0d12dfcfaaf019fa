#pragma once

#include "Scripts/Services/Navigation/Popup.hpp"
#include "engine/Event.hpp"
#include "engine/Ref.hpp"

#include <functional>
#include <string>

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace Mafia::Services::Dialogs {

// The base of every dialog: shown on the popup stack, hidden through its closing animation
// (whose clip event "Close" closes it), destroyed when closed.
class DialogBox : public Navigation::Popup {
public:
    static constexpr const char* CloseAnimationState = "CloseMessageBox";
    static constexpr const char* CloseEvent = "Close";

    void Show();
    // Plays the closing animation; its last frame closes the dialog. Without an animator
    // that knows the closing state the dialog closes at once. Later calls do nothing.
    void Hide();
    void Close();

    const std::function<void()>& onClose() const { return _onClose; }
    void set_onClose(std::function<void()> value) { _onClose = std::move(value); }

    // Set from the first Hide on: the closing animation is playing.
    bool isHiding() const { return _hiding; }
    bool isClosing() const override { return _hiding; }

    // The back key and a tap on the backdrop press the close button while it is shown and
    // usable, so they close the dialog exactly as that button does; without one they do nothing.
    bool CloseByBack() override;
    bool closesByBack = true;

    // Set by the template (or its view binding).
    void set_cancellButton(engine::ui::Button* button) { _cancellButton = button; }
    void set_animator(engine::anim::Animator* animator);
    void set_backdrop(engine::ui::Image* image) { _backdrop = image; }

protected:
    void Start() override;
    void OnOpen() override;
    void OnClose() override;

    engine::ui::Button* _cancellButton = nullptr;
    engine::anim::Animator* _animator = nullptr;
    engine::ui::Image* _backdrop = nullptr;

private:
    std::function<void()> _onClose;
    bool _hiding = false;
    bool _closeHooked = false;
    engine::ScopedSubscription _cancelClicked;
    bool _backdropHooked = false;
};

}  // namespace Mafia::Services::Dialogs
