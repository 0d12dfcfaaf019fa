#pragma once
// A stand-in for the phone's Java side: objects made by class name with no constructor
// arguments, methods called by name with boxed arguments (int, boolean, string, object).
// The classes the device offers are registered here; an unknown class makes no object, as on
// a build without the library that defines it. Every call is written to a journal that
// tests read. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::platform {

class JavaObject;
using JavaObjectRef = std::shared_ptr<JavaObject>;
// Nothing (a void result or a null object), boolean, int, string, object.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::string, JavaObjectRef>;

// What a Java method throws; also an unknown method or arguments of the wrong kind.
struct JavaException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct JavaCall {
    std::string className;
    std::string method;
    std::vector<JavaValue> arguments;
};

class JavaObject {
public:
    explicit JavaObject(std::string className) : _className(std::move(className)) {}
    virtual ~JavaObject() = default;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    const std::string& className() const { return _className; }

    // Calls the method by name; recorded in the runtime's journal before it runs.
    JavaValue Call(std::string_view method, std::vector<JavaValue> arguments = {});

protected:
    virtual JavaValue Invoke(std::string_view method, const std::vector<JavaValue>& arguments) = 0;

    // The argument at `index` as the given kind; JavaException when missing or of another kind.
    static std::int32_t IntArgument(std::string_view method, const std::vector<JavaValue>& arguments,
                                    std::size_t index);
    static bool BoolArgument(std::string_view method, const std::vector<JavaValue>& arguments, std::size_t index);
    static std::string StringArgument(std::string_view method, const std::vector<JavaValue>& arguments,
                                      std::size_t index);
    static JavaObjectRef ObjectArgument(std::string_view method, const std::vector<JavaValue>& arguments,
                                        std::size_t index);
    [[noreturn]] void NoSuchMethod(std::string_view method) const;

private:
    std::string _className;
};

class JavaRuntime {
public:
    using Factory = std::function<JavaObjectRef()>;

    // The runtime of this process, with the device's classes installed (AndroidDevice).
    static JavaRuntime& Instance();

    void RegisterClass(std::string className, Factory factory);
    void UnregisterClass(std::string_view className);
    bool HasClass(std::string_view className) const;

    // A new object of the class, made with no arguments; null when the class is unknown.
    JavaObjectRef NewObject(std::string_view className);

    // The activity the application runs in (null before the application has one).
    const JavaObjectRef& currentActivity() const { return _currentActivity; }
    void set_currentActivity(JavaObjectRef activity) { _currentActivity = std::move(activity); }

    // --- the journal
    const std::vector<std::string>& createdObjects() const { return _created; }  // class names, in order
    const std::vector<JavaCall>& calls() const { return _calls; }
    // The calls of one method, in order.
    std::vector<JavaCall> CallsOf(std::string_view className, std::string_view method) const;
    void ClearJournal();
    void Record(JavaCall call) { _calls.push_back(std::move(call)); }

    // Forgets every class, the activity and the journal.
    void Clear();

private:
    struct Registration {
        std::string className;
        Factory factory;
    };
    std::vector<Registration> _classes;
    JavaObjectRef _currentActivity;
    std::vector<std::string> _created;
    std::vector<JavaCall> _calls;
};

}  // namespace engine::platform
