#pragma once
// The device identifier as the engine's device facts give it.

#include "Scripts/Services/SystemInfo/ISystemInfoService.hpp"
#include "engine/Container.hpp"

#include <memory>

namespace engine::platform {
class DeviceInfo;
}

namespace Mafia::Services::SystemInfo {

class SystemInfoService final : public ISystemInfoService {
public:
    using Inject = engine::Inject<engine::platform::DeviceInfo>;
    explicit SystemInfoService(std::shared_ptr<engine::platform::DeviceInfo> deviceInfo);

    std::string GetDeviceUniqueIdentifier() override;

private:
    std::shared_ptr<engine::platform::DeviceInfo> _deviceInfo;
};

}  // namespace Mafia::Services::SystemInfo
