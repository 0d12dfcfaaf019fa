#pragma once
// Binds the two configuration records, AppSettings and ServerSettings, read from
// "config/settings.json" in the assets, and the device identifier's cryptography settings.
// A missing or broken file is a composition failure. Runs after the platform installer.

#include "engine/SceneContext.hpp"

namespace Mafia::Presentation::Installers {

class MafiaGameSettingsInstaller : public engine::Installer {
public:
    static constexpr const char* AssetPath = "config/settings.json";
    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace Mafia::Presentation::Installers
