#pragma once
// A stand-in for the Android phone the application runs on: its audio manager, its toasts,
// the activity, and the small native library the application ships with. The library's two
// classes, "<kNativeLibraryPackage>.AudioLibrary" and "<kNativeLibraryPackage>.ToastLibrary",
// are Java classes of the JavaRuntime, made with no arguments; "setActivity" gives them the
// activity, through which they reach the device. Before that every other method throws.
//
//   AudioLibrary: getMode() -> int, setMode(int), isSpeakerphoneOn() -> boolean,
//                 setSpeakerphoneOn(boolean), getRingerMode() -> int, setRingerMode(int)
//   ToastLibrary: show(String message, int duration)
//
// Tests set the device's state, read what the application left in it, and can remove the
// library (a build without it). Main thread only.

#include "engine/platform/bridges/JavaRuntime.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::platform {

inline constexpr const char* kNativeLibraryPackage = "app.mafia.nativebridge";

// The values are the Android audio manager's.
struct AudioManagerState {
    std::int32_t mode = 0;        // MODE_NORMAL
    bool speakerphoneOn = false;
    std::int32_t ringerMode = 2;  // RINGER_MODE_NORMAL
};

struct Toast {
    std::string message;
    std::int32_t duration;  // 0 short, 1 long
};

class AndroidDevice {
public:
    static AndroidDevice& Instance();

    AudioManagerState audio;
    std::vector<Toast> toasts;

    // A device as it comes: default audio state, no toasts, a new activity, the library's
    // classes installed in the runtime and the runtime's journal empty.
    void Reset();
    // A build without the native library: its classes are no longer known to the runtime.
    void RemoveNativeLibrary();
    // The application has no activity (yet): the runtime's current activity is null.
    void RemoveActivity();

    // Installs the library's classes and an activity in the runtime.
    void InstallInto(JavaRuntime& runtime);
};

}  // namespace engine::platform
