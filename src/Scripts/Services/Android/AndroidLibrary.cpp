/*
 * Builds a bridge to one Java class and sends its operations through CallJava, which turns an
 * inactive bridge or a Java exception into an empty result. CallInt and CallBool add a type check
 * on top, so their callers supply one default for all three cases. Messages go to the log of the
 * current engine and are dropped when there is none.
 */
#include "Scripts/Services/Android/AndroidLibrary.hpp"

#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/platform/bridges/AndroidDevice.hpp"

namespace Mafia::Services::Android::detail {

namespace ep = engine::platform;

// The C++ type name doubles as the Java class name, so renaming a bridge class without its Java
// counterpart breaks the lookup.
std::string ShortName(const std::type_info& type) { return engine::ShortTypeName(type); }

AndroidLibraryBase::AndroidLibraryBase(std::string className) : _className(std::move(className)) {
    auto& runtime = ep::JavaRuntime::Instance();
    JavaObject = runtime.NewObject(std::string(ep::kNativeLibraryPackage) + "." + _className);
    if (!JavaObject) {
        PlatformLog(_className + ": the native library is not there");
        return;
    }
    auto activity = runtime.currentActivity();
    // JavaObject stays set on this path although the bridge is inactive: test Active(), not the
    // object, before relying on a call.
    if (!activity) {
        PlatformLog(_className + ": there is no activity to give the native library");
        return;
    }
    // CallJava refuses while _active is false, so the flag goes up before the first call and comes
    // down again if setActivity fails.
    _active = true;
    if (!CallJava("setActivity", {activity})) _active = false;
}

std::optional<ep::JavaValue> AndroidLibraryBase::CallJava(std::string_view method, std::vector<ep::JavaValue> arguments) {
    if (!_active) return std::nullopt;
    try {
        return JavaObject->Call(method, std::move(arguments));
    } catch (const ep::JavaException& e) {
        if (auto* engine = engine::Engine::current())
            engine->log().Error(_className + "." + std::string(method) + " failed: " + e.what());
        return std::nullopt;
    }
}

std::optional<std::int32_t> AndroidLibraryBase::CallInt(std::string_view method, std::vector<ep::JavaValue> arguments) {
    auto result = CallJava(method, std::move(arguments));
    // A Java method that answers with another type gives none here, where std::get alone would
    // throw.
    if (!result || !std::holds_alternative<std::int32_t>(*result)) return std::nullopt;
    return std::get<std::int32_t>(*result);
}

std::optional<bool> AndroidLibraryBase::CallBool(std::string_view method, std::vector<ep::JavaValue> arguments) {
    auto result = CallJava(method, std::move(arguments));
    if (!result || !std::holds_alternative<bool>(*result)) return std::nullopt;
    return std::get<bool>(*result);
}

void AndroidLibraryBase::CallVoid(std::string_view method, std::vector<ep::JavaValue> arguments) {
    (void)CallJava(method, std::move(arguments));
}

// Each bridge exists once for the process, as the phone's native library does, and is made by
// no container: it writes to the running engine's log, the stand-in for the phone's own log.
void AndroidLibraryBase::PlatformLog(std::string text) {
    if (auto* engine = engine::Engine::current()) engine->log().Info(std::move(text));
}

}  // namespace Mafia::Services::Android::detail
