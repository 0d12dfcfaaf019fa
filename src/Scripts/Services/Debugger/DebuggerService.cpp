/*
 * Writes text to the engine log, as information or as errors. The plain calls test the switch and
 * pass on to the forced ones, which hold the only writes to the log. The main-thread calls go
 * through the dispatcher and come back into the same-named call of this object.
 */
#include "Scripts/Services/Debugger/DebuggerService.hpp"

#include "Scripts/Presentation/Settings/AppSettings.hpp"
#include "Scripts/Services/Dispatcher/IDispatcherService.hpp"
#include "engine/Log.hpp"

namespace Mafia::Services::Debugger {

// Null settings count as debug off, so only the forced calls write then.
DebuggerService::DebuggerService(std::shared_ptr<Presentation::Settings::AppSettings> appSettings,
                                 std::shared_ptr<Dispatcher::IDispatcherService> dispatcher,
                                 std::shared_ptr<engine::EngineLog> log)
    : _logging(appSettings && appSettings->debug), _dispatcher(std::move(dispatcher)), _log(std::move(log)) {}

// Each value becomes an entry of its own, in list order; an empty list writes nothing.
void DebuggerService::Log(const std::vector<std::string>& values) {
    for (const auto& v : values) Log(v);
}

void DebuggerService::Log(const std::string& value) {
    if (_logging) ForcedLog(value);
}

void DebuggerService::ForcedLog(const std::string& value) { _log->Info(value); }

// Writes nothing, whatever the switch says.
void DebuggerService::EditorLog(const std::string& /*value*/) {}

void DebuggerService::LogError(const std::string& value) {
    if (_logging) ForcedLogError(value);
}

void DebuggerService::ForcedLogError(const std::string& value) { _log->Error(value); }

// Each main-thread form hands the same-named operation over with the value as its one
// argument; the switch is tested there, on the main thread.
void DebuggerService::LogOnMainThread(const std::vector<std::string>& values) {
    // The lambda holds a bare this and no share in the service, so the service has to stay alive
    // until the dispatcher has run it.
    _dispatcher->Send([this](const std::vector<std::string>& v) { Log(v); }, values);
}

void DebuggerService::LogOnMainThread(const std::string& value) {
    _dispatcher->Send([this](const std::string& v) { Log(v); }, value);
}

void DebuggerService::ForcedLogOnMainThread(const std::string& value) {
    _dispatcher->Send([this](const std::string& v) { ForcedLog(v); }, value);
}

void DebuggerService::EditorLogOnMainThread(const std::string& value) {
    _dispatcher->Send([this](const std::string& v) { EditorLog(v); }, value);
}

void DebuggerService::LogErrorOnMainThread(const std::string& value) {
    _dispatcher->Send([this](const std::string& v) { LogError(v); }, value);
}

void DebuggerService::ForcedLogErrorOnMainThread(const std::string& value) {
    _dispatcher->Send([this](const std::string& v) { ForcedLogError(v); }, value);
}

}  // namespace Mafia::Services::Debugger
