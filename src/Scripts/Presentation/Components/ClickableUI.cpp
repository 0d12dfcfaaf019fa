/*
 * Runs a callback on the first click and then schedules the object's removal, with _destroying
 * blocking repeats.
 */
#include "Scripts/Presentation/Components/ClickableUI.hpp"

#include "engine/Engine.hpp"

namespace Mafia::Presentation::Components {

void ClickableUI::OnPointerClick(engine::ui::PointerEventData&) {
    if (_destroying) return;
    // Taken before the callback runs, because this may no longer be valid afterwards.
    const auto self = engine::MakeRef(*this);
    if (OnClicked) OnClicked();
    // The callback may have destroyed the object already.
    if (auto* alive = self.Get(); alive && !alive->IsDestroying()) alive->DestroySceneObject();
}

void ClickableUI::DestroySceneObject() {
    if (_destroying) return;
    _destroying = true;
    engine().Destroy(gameObject(), kDestroyDelay);
}

}  // namespace Mafia::Presentation::Components
