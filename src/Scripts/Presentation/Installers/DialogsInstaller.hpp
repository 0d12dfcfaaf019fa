#pragma once
// The dialogs area: the message, progress and prompt box services, the hubs' wait box, the dialog catalogue, the
// factories that make views from the layout library's templates (message, progress and prompt
// boxes, avatar views, the full-screen overlay) and the avatar service that uses them.

#include "Scripts/Presentation/Installers/ServicesInstallerSettings.hpp"
#include "engine/SceneContext.hpp"

namespace Mafia::Presentation::Installers {

class DialogsInstaller : public engine::Installer {
public:
    explicit DialogsInstaller(ServicesInstallerSettings settings) : _settings(std::move(settings)) {}
    void InstallBindings(engine::DiContainer& container) override;

private:
    ServicesInstallerSettings _settings;
};

}  // namespace Mafia::Presentation::Installers
