#pragma once
// Binds the two configuration records, AppSettings and ServerSettings, read from
// "config/settings.json" in the assets, and the device identifier's cryptography settings.
// A missing or broken file is a composition failure. Runs after the platform installer.
// A host address given to the installer replaces the one of the file (a client pointed at
// another server).

#include "engine/SceneContext.hpp"

#include <optional>
#include <string>

namespace Mafia::Presentation::Installers {

class MafiaGameSettingsInstaller : public engine::Installer {
public:
    static constexpr const char* AssetPath = "config/settings.json";
    explicit MafiaGameSettingsInstaller(std::optional<std::string> hostAddress = std::nullopt)
        : _hostAddress(std::move(hostAddress)) {}
    void InstallBindings(engine::DiContainer& container) override;

private:
    std::optional<std::string> _hostAddress;
};

}  // namespace Mafia::Presentation::Installers
