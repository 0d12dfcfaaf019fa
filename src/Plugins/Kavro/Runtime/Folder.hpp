#pragma once
// A scene-organising object: it stays at the world origin, unrotated and unscaled, and can
// hand its children to its parent.

#include "engine/Object.hpp"

namespace Plugins::Kavro::Runtime {

class Folder : public engine::Component {
public:
    // Moves every direct child (active or not) to the folder's parent, renamed
    // "<folder>/<child>", then destroys the folder.
    void Flatten();

protected:
    void LateUpdate() override;
};

}  // namespace Plugins::Kavro::Runtime
