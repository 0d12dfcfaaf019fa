#pragma once

#include "Scripts/Services/Application/IApplicationRestartHook.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"

#include <memory>
#include <vector>

namespace Mafia::Services::Application {

class ApplicationService final : public IApplicationService {
public:
    using Inject = engine::Inject<engine::Engine, engine::All<IApplicationRestartHook>>;
    ApplicationService(std::shared_ptr<engine::Engine> engine,
                       std::vector<std::shared_ptr<IApplicationRestartHook>> restartHooks);

    // Writes "Quit Application" to the platform log, then asks the engine to quit.
    void Quit() override;
    // Runs the restart hooks (a failing hook is logged and the others still run), then
    // reloads the scene: at the end of the frame when called inside one, else at once.
    void Restart() override;

private:
    std::shared_ptr<engine::Engine> _engine;
    std::vector<std::shared_ptr<IApplicationRestartHook>> _restartHooks;
};

}  // namespace Mafia::Services::Application
