/*
 * Shows a toast through Java; the fallback to the log covers an inactive bridge only, not an
 * active call that throws.
 */
#include "Scripts/Services/Android/ToastLibrary.hpp"

namespace Mafia::Services::Android {

void ToastLibrary::Show(const std::string& message, Duration duration) {
    if (!Active()) {
        PlatformLog("Toast: [" + message + "]");
        return;
    }
    CallVoid("show", {message, static_cast<std::int32_t>(duration)});
}

}  // namespace Mafia::Services::Android
