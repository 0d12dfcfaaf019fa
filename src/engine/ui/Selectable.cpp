/*
 * Derives one selection state from the interactable flag, the pointer flags and the selection, and
 * fades the target graphic to that state's colour. Event handlers update their flag and call
 * EvaluateAndTransition, which works the state out afresh instead of tracking transitions.
 * Selection is requested through the event system and recorded here by OnSelect and OnDeselect.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"

namespace engine::ui {

void Selectable::set_interactable(bool value) {
    if (value == _interactable) return;
    _interactable = value;
    MarkChanged();
    if (!value && _hasSelection) {
        // The event system is cleared only if it still points here, so another object's selection
        // survives.
        if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::set_targetGraphic(Graphic* graphic) {
    _targetGraphic = graphic ? MakeRef(*graphic) : Ref<Graphic>();
    EvaluateAndTransition(true);
}

// The first match wins: a selected widget under the pointer shows Selected, and a disabled one
// stays Disabled even while pressed.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Select();
    // Set even when the widget is not interactable; the Disabled state outranks it.
    _pointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _pointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    _hasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    _hasSelection = false;
    EvaluateAndTransition();
}

void Selectable::Awake() {
    // A graphic assigned beforehand is kept.
    if (!_targetGraphic) {
        if (auto* g = GetComponent<Graphic>()) _targetGraphic = MakeRef(*g);
    }
}

void Selectable::OnEnable() { EvaluateAndTransition(true); }

void Selectable::OnDisable() {
    // The pointer flags are dropped so that the widget does not come back pressed or highlighted
    // when it is enabled again.
    _pointerDown = false;
    _pointerInside = false;
    if (_hasSelection) {
        if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
            es->SetSelectedGameObject(nullptr);
        _hasSelection = false;
    }
}

void Selectable::EvaluateAndTransition(bool instant) {
    // While the object is inactive only the flags change; OnEnable later applies the resulting
    // state without a fade.
    if (!gameObject().activeInHierarchy()) return;
    DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (_transition != Transition::ColorTint) return;
    auto* graphic = _targetGraphic.Get();
    if (!graphic) return;
    Color c;
    switch (state) {
    case SelectionState::Normal: c = _colors.normalColor; break;
    case SelectionState::Highlighted: c = _colors.highlightedColor; break;
    case SelectionState::Pressed: c = _colors.pressedColor; break;
    case SelectionState::Selected: c = _colors.selectedColor; break;
    case SelectionState::Disabled: c = _colors.disabledColor; break;
    }
    // The multiplier scales alpha as well as the colour channels.
    const float m = _colors.colorMultiplier;
    graphic->CrossFadeColor({c.r * m, c.g * m, c.b * m, c.a * m}, instant ? 0 : _colors.fadeDuration, true, true);
}

}  // namespace engine::ui
