#pragma once
// The application's logging facade. The plain forms log only while the debug switch is on;
// the forced forms always log; the main-thread forms hand the logging to the main thread
// and wait for it. Values are logged in their text form (LogText).

#include "Scripts/Services/Debugger/LogText.hpp"

#include <string>
#include <type_traits>
#include <vector>

namespace Mafia::Services::Debugger {

class IDebuggerService {
public:
    virtual ~IDebuggerService() = default;

    virtual void Log(const std::vector<std::string>& values) = 0;
    virtual void Log(const std::string& value) = 0;
    virtual void ForcedLog(const std::string& value) = 0;
    virtual void EditorLog(const std::string& value) = 0;
    virtual void LogError(const std::string& value) = 0;
    virtual void ForcedLogError(const std::string& value) = 0;
    virtual void LogOnMainThread(const std::vector<std::string>& values) = 0;
    virtual void LogOnMainThread(const std::string& value) = 0;
    virtual void ForcedLogOnMainThread(const std::string& value) = 0;
    virtual void EditorLogOnMainThread(const std::string& value) = 0;
    virtual void LogErrorOnMainThread(const std::string& value) = 0;
    virtual void ForcedLogErrorOnMainThread(const std::string& value) = 0;

    // The same operations for values of any type, turned into text when called.
    template <class T>
    void Log(const std::vector<T>& values) { Log(Texts(values)); }
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string>)
    void Log(const T& value) { Log(LogText(value)); }
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string>)
    void ForcedLog(const T& value) { ForcedLog(LogText(value)); }
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string>)
    void LogError(const T& value) { LogError(LogText(value)); }
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string>)
    void ForcedLogError(const T& value) { ForcedLogError(LogText(value)); }
    template <class T>
    void LogOnMainThread(const std::vector<T>& values) { LogOnMainThread(Texts(values)); }
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string>)
    void LogOnMainThread(const T& value) { LogOnMainThread(LogText(value)); }
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string>)
    void LogErrorOnMainThread(const T& value) { LogErrorOnMainThread(LogText(value)); }

private:
    template <class T>
    static std::vector<std::string> Texts(const std::vector<T>& values) {
        std::vector<std::string> out;
        out.reserve(values.size());
        for (const auto& v : values) out.push_back(LogText(v));
        return out;
    }
};

}  // namespace Mafia::Services::Debugger
