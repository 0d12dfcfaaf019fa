#pragma once
// The installer that lives in the scene: it binds the root of the user interface (the main
// canvas's rectangle) under the id "UIRoot". Added to the scene context as an installer by
// the scene builder; the component belongs to its object.

#include "engine/Object.hpp"
#include "engine/SceneContext.hpp"

namespace engine::ui {
class RectTransform;
}

namespace Mafia::Presentation::Installers {

class UIContextInstaller : public engine::Component, public engine::Installer {
public:
    static constexpr const char* UIRootId = "UIRoot";

    engine::ui::RectTransform* canvasTransform = nullptr;

    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace Mafia::Presentation::Installers
