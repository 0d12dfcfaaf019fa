/*
 * Keeps a table of factories by class name and a journal of what was made and called. NewObject
 * looks a class up and runs its factory; Call on the object writes to the journal, then hands over
 * to the subclass's Invoke, which can unpack its arguments through the typed helpers. Wrong
 * arguments end in a JavaException, while an unknown class yields null.
 */
#include "engine/platform/bridges/JavaRuntime.hpp"

#include "engine/platform/bridges/AndroidDevice.hpp"

#include <algorithm>

namespace engine::platform {

namespace {
std::string Describe(std::string_view method, std::size_t index, const char* kind) {
    return std::string(method) + ": argument " + std::to_string(index) + " is not " + kind;
}

// Nothing is converted: the value must hold exactly T, so reading {true} at index 0 as an int for
// "setMode" throws "setMode: argument 0 is not an int". The reference points into the caller's
// vector.
template <class T>
const T& ArgumentAs(std::string_view method, const std::vector<JavaValue>& arguments, std::size_t index,
                    const char* kind) {
    if (index >= arguments.size() || !std::holds_alternative<T>(arguments[index]))
        throw JavaException(Describe(method, index, kind));
    return std::get<T>(arguments[index]);
}
}  // namespace

JavaValue JavaObject::Call(std::string_view method, std::vector<JavaValue> arguments) {
    // The journal gets its own copy of the arguments, and a call whose Invoke throws stays
    // recorded.
    JavaRuntime::Instance().Record({_className, std::string(method), arguments});
    return Invoke(method, arguments);
}

std::int32_t JavaObject::IntArgument(std::string_view method, const std::vector<JavaValue>& arguments,
                                     std::size_t index) {
    return ArgumentAs<std::int32_t>(method, arguments, index, "an int");
}

bool JavaObject::BoolArgument(std::string_view method, const std::vector<JavaValue>& arguments, std::size_t index) {
    return ArgumentAs<bool>(method, arguments, index, "a boolean");
}

std::string JavaObject::StringArgument(std::string_view method, const std::vector<JavaValue>& arguments,
                                       std::size_t index) {
    return ArgumentAs<std::string>(method, arguments, index, "a string");
}

JavaObjectRef JavaObject::ObjectArgument(std::string_view method, const std::vector<JavaValue>& arguments,
                                         std::size_t index) {
    // Null arrives as monostate, which ArgumentAs would refuse; an index past the end still falls
    // through and throws.
    if (index < arguments.size() && std::holds_alternative<std::monostate>(arguments[index])) return nullptr;
    return ArgumentAs<JavaObjectRef>(method, arguments, index, "an object");
}

void JavaObject::NoSuchMethod(std::string_view method) const {
    throw JavaException("NoSuchMethodError: " + _className + "." + std::string(method));
}

JavaRuntime& JavaRuntime::Instance() {
    static JavaRuntime runtime;
    // Runs once, on first use. The runtime is passed in because entering Instance() again before
    // this initializer finishes is undefined behaviour.
    static const bool installed = [] {
        AndroidDevice::Instance().InstallInto(runtime);
        return true;
    }();
    (void)installed;
    return runtime;
}

void JavaRuntime::RegisterClass(std::string className, Factory factory) {
    // One entry per name: a later registration replaces the earlier one.
    UnregisterClass(className);
    _classes.push_back({std::move(className), std::move(factory)});
}

void JavaRuntime::UnregisterClass(std::string_view className) {
    std::erase_if(_classes, [&](const Registration& r) { return r.className == className; });
}

bool JavaRuntime::HasClass(std::string_view className) const {
    return std::any_of(_classes.begin(), _classes.end(),
                       [&](const Registration& r) { return r.className == className; });
}

JavaObjectRef JavaRuntime::NewObject(std::string_view className) {
    for (auto& r : _classes) {
        if (r.className != className) continue;
        // Noted before the factory runs, so a factory that throws still leaves its entry.
        _created.push_back(r.className);
        return r.factory();
    }
    return nullptr;
}

std::vector<JavaCall> JavaRuntime::CallsOf(std::string_view className, std::string_view method) const {
    std::vector<JavaCall> out;
    for (const auto& c : _calls)
        if (c.className == className && c.method == method) out.push_back(c);
    return out;
}

void JavaRuntime::ClearJournal() {
    _created.clear();
    _calls.clear();
}

// Classes installed by Instance() do not come back by themselves, as its initializer runs only
// once.
void JavaRuntime::Clear() {
    _classes.clear();
    _currentActivity.reset();
    ClearJournal();
}

}  // namespace engine::platform
