#pragma once
// The adapter through which the hub client's diagnostics reach the engine log.

#include "engine/Log.hpp"
#include "engine/logging/Logger.hpp"

#include <memory>

namespace Mafia::Core::Logging {

class FakeDisposable final : public engine::IDisposable {
public:
    void Dispose() override {}
};

// Warning, error and critical entries become engine warnings; every other level a plain
// entry. Nothing is filtered and nothing is written as an engine error.
class EngineLogger final : public engine::logging::ILogger {
public:
    explicit EngineLogger(std::shared_ptr<engine::EngineLog> log) : _log(std::move(log)) {}
    void Log(engine::logging::LogLevel level, const engine::logging::EventId& eventId, const std::string& state,
             const std::exception_ptr& exception, const engine::logging::Formatter& formatter) override;
    bool IsEnabled(engine::logging::LogLevel level) override;
    std::shared_ptr<engine::IDisposable> BeginScope(const std::string& state) override;

private:
    std::shared_ptr<engine::EngineLog> _log;
};

class EngineLoggerProvider final : public engine::logging::ILoggerProvider {
public:
    // Loggers share the log: a hub's thread may still write while it winds down after the
    // engine that made it is gone.
    explicit EngineLoggerProvider(std::shared_ptr<engine::EngineLog> log) : _log(std::move(log)) {}
    std::shared_ptr<engine::logging::ILogger> CreateLogger(const std::string& categoryName) override;
    void Dispose() override {}

private:
    std::shared_ptr<engine::EngineLog> _log;
};

}  // namespace Mafia::Core::Logging
