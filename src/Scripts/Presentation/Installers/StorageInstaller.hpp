#pragma once
// The storage area: the settings service, the preferences, the two stores of the repository (file
// store first: the data-access configuration takes them in this order), the repository and its
// configuration, and the token store.

#include "engine/SceneContext.hpp"

namespace Mafia::Presentation::Installers {

class StorageInstaller : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace Mafia::Presentation::Installers
