/*
 * Compares the installed application's version with the limits a caller passes in. The version
 * text is read from the device facts on each call and nothing is cached; parsing and its errors
 * are left to Version.
 */
#include "Scripts/Services/Version/VersionService.hpp"

#include "engine/platform/DeviceInfo.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::Services::Version {

VersionService::VersionService(std::shared_ptr<engine::platform::DeviceInfo> deviceInfo)
    : _deviceInfo(std::move(deviceInfo)) {
    if (!_deviceInfo) throw std::invalid_argument("VersionService needs the device facts");
}

std::string VersionService::GetApplicationVersionText() { return _deviceInfo->applicationVersion(); }

// The view only has to last through the constructor, as Version keeps three numbers and no text.
Version VersionService::GetApplicationVersion() { return Version(std::string_view(_deviceInfo->applicationVersion())); }

VersionValidationResult VersionService::Validate(std::optional<std::string_view> minVersion,
                                                 std::optional<std::string_view> targetVersion) {
    const Version application = GetApplicationVersion();
    const Version minimum(minVersion);
    // With application 1.4.2, a minimum of 1.5.0 forces the update, while 1.4.2 passes. After
    // that, a target of 1.5.0 gives an optional update and 1.4.2 gives none.
    if (!(minimum < application)) return VersionValidationResult::ForcedUpdateAvailable;
    const Version target(targetVersion);
    return target < application ? VersionValidationResult::NoUpdatesAvailable
                                : VersionValidationResult::OptionalUpdateAvailable;
}

Version VersionService::GetVersion(std::optional<std::string_view> v) { return Version(v); }

}  // namespace Mafia::Services::Version
