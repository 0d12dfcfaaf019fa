#pragma once
// Binds what the device provides: the data and assets folders, the preferences store, the key
// store and the device facts, as instances made once per composition.

#include "engine/SceneContext.hpp"

#include <filesystem>

namespace Mafia::Presentation::Installers {

struct PlatformPaths {
    std::filesystem::path persistentData;  // the application's own writable folder
    std::filesystem::path assets;          // the read-only assets shipped with the build
};

class PlatformInstaller : public engine::Installer {
public:
    explicit PlatformInstaller(PlatformPaths paths) : _paths(std::move(paths)) {}
    void InstallBindings(engine::DiContainer& container) override;

private:
    PlatformPaths _paths;
};

}  // namespace Mafia::Presentation::Installers
