#pragma once
// The pages area: the navigation service (with the start page and the page-stack switch), the
// service runner, the log handler, and every page controller, per use.

#include "Scripts/Presentation/Installers/ServicesInstallerSettings.hpp"
#include "engine/SceneContext.hpp"

namespace Mafia::Presentation::Installers {

class PagesInstaller : public engine::Installer {
public:
    explicit PagesInstaller(ServicesInstallerSettings settings) : _settings(std::move(settings)) {}
    void InstallBindings(engine::DiContainer& container) override;

private:
    ServicesInstallerSettings _settings;
};

}  // namespace Mafia::Presentation::Installers
