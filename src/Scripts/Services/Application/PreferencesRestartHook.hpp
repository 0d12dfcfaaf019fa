#pragma once
// Writes the preferences store before a restart. The store keeps its changes in memory until
// it is saved or destroyed, and the old composition may outlive the reload for a while (a hub
// thread still holds its services), so without this the new start-up would read the file as
// it was before this run: a player who signed in would be asked to sign in again.

#include "Scripts/Services/Application/IApplicationRestartHook.hpp"
#include "engine/Container.hpp"

#include <memory>

namespace engine {
class EngineLog;
}
namespace engine::platform {
class Preferences;
}

namespace Mafia::Services::Application {

class PreferencesRestartHook final : public IApplicationRestartHook {
public:
    using Inject = engine::Inject<engine::platform::Preferences, engine::EngineLog>;
    PreferencesRestartHook(std::shared_ptr<engine::platform::Preferences> preferences,
                           std::shared_ptr<engine::EngineLog> log);

    void OnBeforeRestart() override;

private:
    std::shared_ptr<engine::platform::Preferences> _preferences;
    std::shared_ptr<engine::EngineLog> _log;
};

}  // namespace Mafia::Services::Application
