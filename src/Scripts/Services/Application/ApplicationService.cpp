#include "Scripts/Services/Application/ApplicationService.hpp"

#include "engine/Engine.hpp"

#include <exception>

namespace Mafia::Services::Application {

ApplicationService::ApplicationService(std::shared_ptr<engine::Engine> engine,
                                       std::vector<std::shared_ptr<IApplicationRestartHook>> restartHooks)
    : _engine(std::move(engine)), _restartHooks(std::move(restartHooks)) {}

void ApplicationService::Quit() {
    _engine->log().Info("Quit Application");
    _engine->Quit();
}

void ApplicationService::Restart() {
    for (const auto& hook : _restartHooks) {
        try {
            hook->OnBeforeRestart();
        } catch (const std::exception& e) {
            _engine->log().Error(std::string("A restart hook failed: ") + e.what());
        }
    }
    // Outside a frame the reload happens inside this call and ends the container that owns
    // this service: nothing of it is touched afterwards.
    engine::Engine& owner = *_engine;
    owner.ReloadScene();
}

}  // namespace Mafia::Services::Application
