/*
 * Saves the preferences before a restart and again when the composition ends. A failed save is
 * only logged as a warning, so it holds up neither; the log may be null, the preferences may not.
 */
#include "Scripts/Services/Application/PreferencesRestartHook.hpp"

#include "engine/Log.hpp"
#include "engine/platform/Preferences.hpp"

namespace Mafia::Services::Application {

PreferencesRestartHook::PreferencesRestartHook(std::shared_ptr<engine::platform::Preferences> preferences,
                                               std::shared_ptr<engine::EngineLog> log)
    : _preferences(std::move(preferences)), _log(std::move(log)) {}

void PreferencesRestartHook::OnBeforeRestart() {
    if (!_preferences->Save() && _log) _log->Warning("The preferences could not be written before the restart");
}

// A composition that ends through a restart comes here too, so changes made after OnBeforeRestart
// get a second save.
void PreferencesRestartHook::Dispose() {
    if (!_preferences->Save() && _log) _log->Warning("The preferences could not be written as the client ended");
}

}  // namespace Mafia::Services::Application
