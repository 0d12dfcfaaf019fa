#pragma once
// Writes the preferences store before a restart and when the composition ends (a quit). The
// store keeps its changes in memory until it is saved or destroyed, and the old composition may
// outlive the scene for a while (a hub thread still holds its services, and at the process's
// exit it may never let go), so without this the new start-up, or the next run, would read the
// file as it was before this run: a player who signed in would be asked to sign in again.

#include "Scripts/Services/Application/IApplicationRestartHook.hpp"
#include "engine/Container.hpp"
#include "engine/Disposable.hpp"

#include <memory>

namespace engine {
class EngineLog;
}
namespace engine::platform {
class Preferences;
}

namespace Mafia::Services::Application {

class PreferencesRestartHook final : public IApplicationRestartHook, public engine::IDisposable {
public:
    using Inject = engine::Inject<engine::platform::Preferences, engine::EngineLog>;
    PreferencesRestartHook(std::shared_ptr<engine::platform::Preferences> preferences,
                           std::shared_ptr<engine::EngineLog> log);

    void OnBeforeRestart() override;
    // The end of the composition, on the main thread as the scene is torn down.
    void Dispose() override;

private:
    std::shared_ptr<engine::platform::Preferences> _preferences;
    std::shared_ptr<engine::EngineLog> _log;
};

}  // namespace Mafia::Services::Application
