/*
 * Declares the version service, whose sole state is the source of the installed version's text;
 * each answer is worked out afresh from it.
 */
#pragma once
// The version gate over the version text of the installed application.

#include "Scripts/Services/Version/IVersionService.hpp"
#include "engine/Container.hpp"

#include <memory>

namespace engine::platform {
// A declaration is enough for the shared pointer here; the .cpp includes the full type.
class DeviceInfo;
}

namespace Mafia::Services::Version {

class VersionService final : public IVersionService {
public:
    using Inject = engine::Inject<engine::platform::DeviceInfo>;
    explicit VersionService(std::shared_ptr<engine::platform::DeviceInfo> deviceInfo);

    Version GetApplicationVersion() override;
    VersionValidationResult Validate(std::optional<std::string_view> minVersion,
                                     std::optional<std::string_view> targetVersion) override;
    Version GetVersion(std::optional<std::string_view> v) override;
    std::string GetApplicationVersionText() override;

private:
    // Never null, since the constructor throws std::invalid_argument otherwise.
    std::shared_ptr<engine::platform::DeviceInfo> _deviceInfo;
};

}  // namespace Mafia::Services::Version
