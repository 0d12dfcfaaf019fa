#pragma once
// Which store this build serves, fixed for the run.

#include "Scripts/Services/Platform/Platform.hpp"

#include <cstdint>

namespace Mafia::Services::Platform {

class IPlatformService {
public:
    virtual ~IPlatformService() = default;
    virtual Platform GetPlatformType() = 0;
    virtual std::int32_t GetPlatformNumber() = 0;
};

}  // namespace Mafia::Services::Platform
