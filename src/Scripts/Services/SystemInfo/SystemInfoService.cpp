/*
 * Forwards each request for the identifier to the engine's DeviceInfo and caches nothing;
 * `_deviceInfo` is used untested, so it must not be null.
 */
#include "Scripts/Services/SystemInfo/SystemInfoService.hpp"

#include "engine/platform/DeviceInfo.hpp"

namespace Mafia::Services::SystemInfo {

SystemInfoService::SystemInfoService(std::shared_ptr<engine::platform::DeviceInfo> deviceInfo)
    : _deviceInfo(std::move(deviceInfo)) {}

std::string SystemInfoService::GetDeviceUniqueIdentifier() { return _deviceInfo->deviceUniqueIdentifier(); }

}  // namespace Mafia::Services::SystemInfo
