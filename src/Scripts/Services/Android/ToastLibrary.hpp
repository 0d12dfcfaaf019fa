#pragma once
// The bridge to the device's toasts through the native library.

#include "Scripts/Services/Android/AndroidLibrary.hpp"

#include <cstdint>
#include <string>

namespace Mafia::Services::Android {

class ToastLibrary final : public AndroidLibrary<ToastLibrary> {
public:
    enum class Duration : std::int32_t {
        LENGTH_SHORT = 0,
        LENGTH_LONG = 1,
    };

    ToastLibrary() = default;

    // When not Active the message goes to the platform log as "Toast: [message]".
    void Show(const std::string& message, Duration duration);
};

}  // namespace Mafia::Services::Android
