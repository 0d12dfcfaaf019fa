#pragma once
// A button: onClick fires on a left click (or submit) while it is active and interactable.
//
//   clicked = button.onClick.SubscribeScoped([] { ... });   // ends with the guard

#include "engine/ui/ComponentKinds.hpp"
#include "engine/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static constexpr std::uint32_t kComponentKind = kinds::Button;
    using ComponentKindOf = Button;
    std::uint32_t componentKinds() const override { return Selectable::componentKinds() | kComponentKind; }

    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
};

}  // namespace engine::ui
