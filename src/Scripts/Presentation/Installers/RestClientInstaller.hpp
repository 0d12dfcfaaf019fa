#pragma once
// The REST client area: the URL service, the request decoration, the request builder (per use), the
// response handler, the pending-request store, the bundle every area API holds (per use, like the
// request builder in it) and the area APIs.

#include "engine/SceneContext.hpp"

namespace Mafia::Presentation::Installers {

class RestClientInstaller : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace Mafia::Presentation::Installers
