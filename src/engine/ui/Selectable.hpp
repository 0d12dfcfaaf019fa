#pragma once
// The base of interactive widgets: interactable, a target graphic, a selection state
// (normal, highlighted, pressed, selected, disabled) and its colour-tint transition.
//
// A selectable is interactable when its own flag is set and every canvas group above it
// allows interaction. A press on an interactable selectable selects it in the event system.

#include "engine/ui/ComponentKinds.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace engine::ui {

enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    static constexpr std::uint32_t kComponentKind = kinds::Selectable;
    using ComponentKindOf = Selectable;
    std::uint32_t componentKinds() const override { return UIBehaviour::componentKinds() | kComponentKind; }

    bool interactable() const { return _interactable; }
    void set_interactable(bool value);
    // Own flag and the canvas groups above.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return _targetGraphic.Get(); }
    void set_targetGraphic(Graphic* graphic);
    Transition transition() const { return _transition; }
    void set_transition(Transition t) { _transition = t; }
    const ColorBlock& colors() const { return _colors; }
    void set_colors(const ColorBlock& colors) { _colors = colors; }

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return _pointerInside; }
    bool isPointerDown() const { return _pointerDown; }
    bool hasSelection() const { return _hasSelection; }

    // Selects this object in the event system.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Applies the state to the target graphic (colour tint); subclasses may add more.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);

private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
};

}  // namespace engine::ui
