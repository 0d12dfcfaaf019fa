/*
 * Answers calls to two Java library classes from an in-memory device. InstallInto registers a
 * factory for each class and sets the current activity. A library object must first receive that
 * activity through "setActivity"; its other calls then pass from LibraryObject::Invoke to
 * InvokeOnDevice, which reads or changes the state of the device behind the activity.
 */
#include "engine/platform/bridges/AndroidDevice.hpp"

#include <memory>

namespace engine::platform {

namespace {

// The activity: what the library's classes reach the device through.
class Activity final : public JavaObject {
public:
    explicit Activity(AndroidDevice& device) : JavaObject("android.app.Activity"), device(device) {}
    // A plain reference, so the device must outlive each activity made for it, including those
    // that library objects still share.
    AndroidDevice& device;

protected:
    // The activity only carries the device to the library objects; it offers no methods of its
    // own.
    JavaValue Invoke(std::string_view method, const std::vector<JavaValue>&) override { NoSuchMethod(method); }
};

// What both classes of the library share: the activity given by "setActivity".
class LibraryObject : public JavaObject {
public:
    using JavaObject::JavaObject;

protected:
    // Final, so that no derived class can bypass the handling of "setActivity"; they add their
    // methods in InvokeOnDevice.
    JavaValue Invoke(std::string_view method, const std::vector<JavaValue>& arguments) final {
        if (method == "setActivity") {
            // An object that is not an Activity becomes null in the cast and also displaces an
            // earlier activity, so later device calls fail as if none had been given.
            _activity = std::dynamic_pointer_cast<Activity>(ObjectArgument(method, arguments, 0));
            return {};
        }
        return InvokeOnDevice(method, arguments);
    }
    virtual JavaValue InvokeOnDevice(std::string_view method, const std::vector<JavaValue>& arguments) = 0;

    AndroidDevice& device() const {
        // Turns a missing activity into a Java exception instead of a null dereference.
        if (!_activity) throw JavaException("NullPointerException: " + className() + " has no activity");
        return _activity->device;
    }

private:
    std::shared_ptr<Activity> _activity;
};

class AudioLibraryObject final : public LibraryObject {
public:
    AudioLibraryObject() : LibraryObject(std::string(kNativeLibraryPackage) + ".AudioLibrary") {}

protected:
    JavaValue InvokeOnDevice(std::string_view method, const std::vector<JavaValue>& arguments) override {
        // The device is fetched before the name is compared, so without an activity even an
        // unknown method ends in the NullPointerException.
        auto& audio = device().audio;
        if (method == "getMode") return audio.mode;
        if (method == "setMode") {
            audio.mode = IntArgument(method, arguments, 0);
            return {};
        }
        if (method == "isSpeakerphoneOn") return audio.speakerphoneOn;
        if (method == "setSpeakerphoneOn") {
            audio.speakerphoneOn = BoolArgument(method, arguments, 0);
            return {};
        }
        if (method == "getRingerMode") return audio.ringerMode;
        if (method == "setRingerMode") {
            audio.ringerMode = IntArgument(method, arguments, 0);
            return {};
        }
        NoSuchMethod(method);
    }
};

class ToastLibraryObject final : public LibraryObject {
public:
    ToastLibraryObject() : LibraryObject(std::string(kNativeLibraryPackage) + ".ToastLibrary") {}

protected:
    JavaValue InvokeOnDevice(std::string_view method, const std::vector<JavaValue>& arguments) override {
        if (method == "show") {
            // Both arguments are taken before the device is asked for, so the list grows only when
            // the message, the duration and the activity are all there.
            auto message = StringArgument(method, arguments, 0);
            auto duration = IntArgument(method, arguments, 1);
            device().toasts.push_back({std::move(message), duration});
            return {};
        }
        NoSuchMethod(method);
    }
};

}  // namespace

AndroidDevice& AndroidDevice::Instance() {
    static AndroidDevice device;
    return device;
}

// Each factory call makes a new object without an activity, so "setActivity" is needed once per
// object, not once per class.
void AndroidDevice::InstallInto(JavaRuntime& runtime) {
    runtime.RegisterClass(std::string(kNativeLibraryPackage) + ".AudioLibrary",
                          [] { return std::make_shared<AudioLibraryObject>(); });
    runtime.RegisterClass(std::string(kNativeLibraryPackage) + ".ToastLibrary",
                          [] { return std::make_shared<ToastLibraryObject>(); });
    runtime.set_currentActivity(std::make_shared<Activity>(*this));
}

// The runtime is cleared before the installation, so the classes and the new activity are
// registered on an emptied runtime.
void AndroidDevice::Reset() {
    audio = {};
    toasts.clear();
    auto& runtime = JavaRuntime::Instance();
    runtime.Clear();
    InstallInto(runtime);
}

// The names must match those in InstallInto. The current activity is left in place.
void AndroidDevice::RemoveNativeLibrary() {
    auto& runtime = JavaRuntime::Instance();
    runtime.UnregisterClass(std::string(kNativeLibraryPackage) + ".AudioLibrary");
    runtime.UnregisterClass(std::string(kNativeLibraryPackage) + ".ToastLibrary");
}

// The library classes stay registered. An object that was already given the activity shares
// ownership of it and can still reach the device.
void AndroidDevice::RemoveActivity() { JavaRuntime::Instance().set_currentActivity(nullptr); }

}  // namespace engine::platform
