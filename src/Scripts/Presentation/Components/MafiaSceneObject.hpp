#pragma once
// Shows and hides its object.

#include "engine/Object.hpp"

namespace Mafia::Presentation::Components {

class MafiaSceneObject : public engine::Component {
public:
    void Active() { gameObject().SetActive(true); }
    void Dective() { gameObject().SetActive(false); }
};

}  // namespace Mafia::Presentation::Components
