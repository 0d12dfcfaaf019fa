#include "Scripts/Services/Dialogs/DialogBox.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"

namespace Mafia::Services::Dialogs {

void DialogBox::set_animator(engine::anim::Animator* animator) {
    _animator = animator;
    _closeHooked = false;
}

void DialogBox::Start() {
    SetParentAsCanvas();
}

void DialogBox::Show() {
    if (navigationService) navigationService->OpenPopup(*this);
}

void DialogBox::Hide() {
    _hiding = true;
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
    if (!_cancellButton) return;
    _cancelClicked = _cancellButton->onClick.SubscribeScoped([this] { Hide(); });
}

void DialogBox::OnClose() {
    if (_onClose) _onClose();
}

}  // namespace Mafia::Services::Dialogs
