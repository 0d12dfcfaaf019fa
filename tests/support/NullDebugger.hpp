#pragma once
// A debugger service that writes nothing, for code under test (and fuzz targets) that logs
// through one but whose lines nobody reads.

#include "Scripts/Services/Debugger/IDebuggerService.hpp"

#include <string>
#include <vector>

namespace TestSupport {

class NullDebugger final : public Mafia::Services::Debugger::IDebuggerService {
public:
    using IDebuggerService::ForcedLog;
    using IDebuggerService::ForcedLogError;
    using IDebuggerService::Log;
    using IDebuggerService::LogError;
    using IDebuggerService::LogErrorOnMainThread;
    using IDebuggerService::LogOnMainThread;
    void Log(const std::vector<std::string>&) override {}
    void Log(const std::string&) override {}
    void ForcedLog(const std::string&) override {}
    void EditorLog(const std::string&) override {}
    void LogError(const std::string&) override {}
    void ForcedLogError(const std::string&) override {}
    void LogOnMainThread(const std::vector<std::string>&) override {}
    void LogOnMainThread(const std::string&) override {}
    void ForcedLogOnMainThread(const std::string&) override {}
    void EditorLogOnMainThread(const std::string&) override {}
    void LogErrorOnMainThread(const std::string&) override {}
    void ForcedLogErrorOnMainThread(const std::string&) override {}
};

}  // namespace TestSupport
