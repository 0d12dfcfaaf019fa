/*
 * Declares the logging service, built from the settings, the dispatcher and the log. It overrides
 * the string forms only: the interface's templates turn other values into text and come back
 * through these virtual methods.
 */
#pragma once

#include "Scripts/Presentation/Settings/AppSettings.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Dispatcher/IDispatcherService.hpp"
#include "engine/Container.hpp"
#include "engine/Log.hpp"

#include <memory>

namespace Mafia::Services::Debugger {

// Writes to the engine log. The debug switch is copied from the settings when the service
// is made and never changes afterwards.
class DebuggerService final : public IDebuggerService {
public:
    using Inject = engine::Inject<Presentation::Settings::AppSettings, Dispatcher::IDispatcherService, engine::EngineLog>;
    // The parameters stand in the same order as the types in Inject.
    DebuggerService(std::shared_ptr<Presentation::Settings::AppSettings> appSettings,
                    std::shared_ptr<Dispatcher::IDispatcherService> dispatcher, std::shared_ptr<engine::EngineLog> log);

    using IDebuggerService::ForcedLog;
    using IDebuggerService::ForcedLogError;
    using IDebuggerService::Log;
    using IDebuggerService::LogError;
    using IDebuggerService::LogErrorOnMainThread;
    using IDebuggerService::LogOnMainThread;

    // A Log declared here would hide the interface's templates of that name from callers that hold
    // this type; the using lines above keep them visible. Names without a using line, such as
    // EditorLog, have no template to hide.
    void Log(const std::vector<std::string>& values) override;
    void Log(const std::string& value) override;
    void ForcedLog(const std::string& value) override;
    void EditorLog(const std::string& value) override;
    void LogError(const std::string& value) override;
    void ForcedLogError(const std::string& value) override;
    void LogOnMainThread(const std::vector<std::string>& values) override;
    void LogOnMainThread(const std::string& value) override;
    void ForcedLogOnMainThread(const std::string& value) override;
    void EditorLogOnMainThread(const std::string& value) override;
    void LogErrorOnMainThread(const std::string& value) override;
    void ForcedLogErrorOnMainThread(const std::string& value) override;

private:
    // Tested in Log and LogError alone; the forced forms pass it by.
    bool _logging;
    std::shared_ptr<Dispatcher::IDispatcherService> _dispatcher;
    std::shared_ptr<engine::EngineLog> _log;
};

}  // namespace Mafia::Services::Debugger
