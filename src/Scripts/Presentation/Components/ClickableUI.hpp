#pragma once
// A click catcher made by the UI factory: a click runs OnClicked (when set) and removes
// the object 0.1 s later. Clicks after the first are ignored: the object is on its way out.

#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/UIBehaviour.hpp"

#include <functional>

namespace Mafia::Presentation::Components {

class ClickableUI : public engine::ui::UIBehaviour, public engine::ui::IPointerClickHandler {
public:
    static constexpr double kDestroyDelay = 0.1;

    std::function<void()> OnClicked;

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    // Removes the object kDestroyDelay seconds from now.
    void DestroySceneObject();
    bool destroying() const { return _destroying; }

private:
    bool _destroying = false;
};

}  // namespace Mafia::Presentation::Components
