/*
 * Takes a dialog from opening to closing. OnOpen ties the cancel button to Hide and the backdrop
 * to CloseByBack, which presses that same button. Hide plays the closing animation, whose event
 * calls Close, and Close has the navigation service take the popup away. OnClose then runs the
 * owner's callback.
 */
#include "Scripts/Services/Dialogs/DialogBox.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Services::Dialogs {

namespace {

// On a dialog's backdrop: a tap there is the back key for its dialog.
class BackdropTap : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    // A Ref and not a pointer, so a tap after the dialog is gone finds null and does nothing.
    engine::Ref<DialogBox> dialog;
    void OnPointerClick(engine::ui::PointerEventData& eventData) override {
        if (eventData.button != engine::ui::PointerEventData::InputButton::Left) return;
        if (DialogBox* box = dialog.Get()) box->CloseByBack();
    }
};

}  // namespace

bool DialogBox::CloseByBack() {
    engine::ui::Button* cancel = _cancellButton;
    if (!closesByBack || !cancel || _hiding || !cancel->gameObject().activeInHierarchy() || !cancel->isActiveAndEnabled() ||
        !cancel->IsInteractable())
        return false;
    // Invoking the click event runs every listener of the button, not just Hide.
    cancel->onClick.Invoke();
    return true;
}

void DialogBox::set_animator(engine::anim::Animator* animator) {
    _animator = animator;
    // The close event was hooked on the old animator, so the next Hide must subscribe to the new
    // one.
    _closeHooked = false;
}

void DialogBox::Start() {
    SetParentAsCanvas();
}

void DialogBox::Show() {
    if (navigationService) navigationService->OpenPopup(*this);
}

void DialogBox::Hide() {
    // A second Hide while the animation plays would start it over and keep the box longer.
    if (_hiding) return;
    _hiding = true;
    // Without the closing state its event would never come and the dialog would stay open.
    const bool canAnimate = _animator && _animator->controller() &&
                            _animator->controller()->FindState(CloseAnimationState) != nullptr;
    if (!canAnimate) {
        Close();
        return;
    }
    if (!_closeHooked) {
        _closeHooked = true;
        _animator->OnEvent(CloseEvent, [this] { Close(); });
    }
    _animator->Play(CloseAnimationState, 0);
}

void DialogBox::Close() {
    if (navigationService) navigationService->ClosePopup(*this);
}

void DialogBox::OnOpen() {
    if (_backdrop && !_backdropHooked) {
        // A dialog opened again keeps its one tap handler.
        _backdropHooked = true;
        _backdrop->gameObject().AddComponent<BackdropTap>().dialog = engine::MakeRef(*this);
    }
    if (!_cancellButton) return;
    _cancelClicked = _cancellButton->onClick.SubscribeScoped([this] { Hide(); });
}

void DialogBox::OnClose() {
    if (_onClose) _onClose();
}

}  // namespace Mafia::Services::Dialogs
