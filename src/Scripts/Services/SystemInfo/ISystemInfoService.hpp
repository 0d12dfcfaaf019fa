#pragma once

#include <string>

namespace Mafia::Services::SystemInfo {

class ISystemInfoService {
public:
    virtual ~ISystemInfoService() = default;

    // The device's unique identifier, stable for the device and the installation. It is sent
    // encrypted at sign-in and in the clear to the hubs; it is never logged.
    virtual std::string GetDeviceUniqueIdentifier() = 0;
};

}  // namespace Mafia::Services::SystemInfo
