#pragma once
// The base of the bridges to the small native library the application ships with on the
// phone. Each bridge exists once (made on first use through Instance()); making it makes the
// library's Java object of the bridge's class, "<package>.<ClassName>", with no arguments, and
// gives it the current activity ("setActivity"). Operations call the Java methods by name.
// A bridge is Active when the library is there to call: the class exists and the application
// has an activity. A Java call that throws is logged and answered as an inactive bridge
// answers. Main thread only.

#include "Scripts/Core/Singletons/Singleton.hpp"
#include "engine/platform/bridges/JavaRuntime.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Mafia::Services::Android {

namespace detail {
// What every bridge does, whatever its type.
class AndroidLibraryBase {
public:
    bool Available() const { return true; }
    bool Active() const { return _active; }
    const std::string& ClassName() const { return _className; }

    // The Java object of the bridge; null when the library's class is missing.
    engine::platform::JavaObjectRef JavaObject;

protected:
    explicit AndroidLibraryBase(std::string className);
    ~AndroidLibraryBase() = default;

    // The results of a Java call; none when the bridge is not active or the call failed.
    std::optional<std::int32_t> CallInt(std::string_view method, std::vector<engine::platform::JavaValue> arguments = {});
    std::optional<bool> CallBool(std::string_view method, std::vector<engine::platform::JavaValue> arguments = {});
    void CallVoid(std::string_view method, std::vector<engine::platform::JavaValue> arguments);

    // The platform log (the engine log), whatever the debug switch says.
    static void PlatformLog(std::string text);

private:
    std::optional<engine::platform::JavaValue> CallJava(std::string_view method,
                                                       std::vector<engine::platform::JavaValue> arguments);
    std::string _className;
    bool _active = false;
};

std::string ShortName(const std::type_info& type);
}  // namespace detail

template <class T>
class AndroidLibrary : public Core::Singletons::Singleton<T>, public detail::AndroidLibraryBase {
protected:
    AndroidLibrary() : detail::AndroidLibraryBase(detail::ShortName(typeid(T))) {}
};

}  // namespace Mafia::Services::Android
