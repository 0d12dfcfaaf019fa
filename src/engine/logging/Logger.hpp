#pragma once
// The diagnostic logging abstraction of the network clients (the hub client logs through it).
// The application plugs its own providers in.

#include "engine/Disposable.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace engine::logging {

enum class LogLevel { Trace = 0, Debug = 1, Information = 2, Warning = 3, Error = 4, Critical = 5, None = 6 };

struct EventId {
    int id = 0;
    std::string name;
};

using Formatter = std::function<std::string(const std::string& state, const std::exception_ptr& exception)>;

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(LogLevel level, const EventId& eventId, const std::string& state, const std::exception_ptr& exception,
                     const Formatter& formatter) = 0;
    virtual bool IsEnabled(LogLevel level) = 0;
    virtual std::shared_ptr<IDisposable> BeginScope(const std::string& state) = 0;
};

class ILoggerProvider : public IDisposable {
public:
    virtual std::shared_ptr<ILogger> CreateLogger(const std::string& categoryName) = 0;
};

}  // namespace engine::logging
