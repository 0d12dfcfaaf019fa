/*
 * Turns a diagnostic entry into one text for the shared engine log: the formatted state, followed
 * by the failure's type and message when an exception came with it. The provider makes a new
 * logger for each request, but all of its loggers hold the same log, so neither categories nor
 * scopes leave a trace in what is written.
 */
#include "Scripts/Core/Logging/EngineLogger.hpp"

#include "engine/Container.hpp"

namespace Mafia::Core::Logging {

namespace {
// The failure's full type name, its message and its stack trace (C++ keeps none).
std::string DescribeException(const std::exception_ptr& exception) {
    std::string typeName = "unknown exception";
    std::string message;
    try {
        // Rethrowing gives access to the object behind the pointer. The pointer must not be null,
        // which Log checks first. A thrown value that is no std::exception keeps the default type
        // name and an empty message.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        typeName = engine::DemangledName(typeid(e));
        message = e.what();
    } catch (...) {
    }
    const std::string stackTrace;
    return "\nException: " + typeName + "\n" + message + "\n" + stackTrace;
}
}  // namespace

void EngineLogger::Log(engine::logging::LogLevel level, const engine::logging::EventId& /*eventId*/,
                       const std::string& state, const std::exception_ptr& exception,
                       const engine::logging::Formatter& formatter) {
    // An empty formatter may not be called, so the raw state stands in for it.
    std::string text = formatter ? formatter(state, exception) : state;
    if (exception) text += DescribeException(exception);
    using engine::logging::LogLevel;
    const bool warning = level == LogLevel::Warning || level == LogLevel::Error || level == LogLevel::Critical;
    _log->Write(warning ? engine::LogLevel::Warning : engine::LogLevel::Plain, std::move(text));
}

bool EngineLogger::IsEnabled(engine::logging::LogLevel /*level*/) { return true; }

std::shared_ptr<engine::IDisposable> EngineLogger::BeginScope(const std::string& /*state*/) {
    return std::make_shared<FakeDisposable>();
}

std::shared_ptr<engine::logging::ILogger> EngineLoggerProvider::CreateLogger(const std::string& /*categoryName*/) {
    return std::make_shared<EngineLogger>(_log);
}

}  // namespace Mafia::Core::Logging
