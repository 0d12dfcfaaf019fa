#pragma once

#include <cstdint>

namespace Mafia::Services::Platform {

// The Android store a build serves.
enum class Platform : std::int32_t {
    NoPlatform = 0,
    CafeBazaar = 1,
    Myket = 2,
};

}  // namespace Mafia::Services::Platform
