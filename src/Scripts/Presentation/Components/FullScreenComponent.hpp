#pragma once
// A full-screen overlay: SetParentAsCanvas moves it under the object tagged "MainCanvas"
// with scale 1 and no margins, so (stretched over its parent) it covers the canvas.

#include "engine/ui/UIBehaviour.hpp"

namespace Mafia::Presentation::Components {

class FullScreenComponent : public engine::ui::UIBehaviour {
public:
    static constexpr const char* kCanvasTag = "MainCanvas";

    // False (logged) when no active object carries the tag; the overlay then stays where it is.
    bool SetParentAsCanvas();
};

}  // namespace Mafia::Presentation::Components
