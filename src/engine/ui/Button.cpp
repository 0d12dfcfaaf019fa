/*
 * Turns left clicks and submits into one onClick event, dropping both while the button is inactive
 * or not interactable.
 */
#include "engine/ui/Button.hpp"

namespace engine::ui {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace engine::ui
