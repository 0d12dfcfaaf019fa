#pragma once
// The store from the configuration's store name: "Myket" is Myket, "Bazaar" is CafeBazaar, any
// other name (none included) NoPlatform. The name is written to the platform log when made.

#include "Scripts/Presentation/Settings/AppSettings.hpp"
#include "Scripts/Services/Platform/IPlatformService.hpp"
#include "engine/Container.hpp"
#include "engine/Log.hpp"

#include <memory>
#include <string_view>

namespace Mafia::Services::Platform {

class PlatformService final : public IPlatformService {
public:
    using Inject = engine::Inject<Presentation::Settings::AppSettings, engine::EngineLog>;
    PlatformService(std::shared_ptr<Presentation::Settings::AppSettings> settings,
                    std::shared_ptr<engine::EngineLog> log);

    Platform GetPlatformType() override { return _platform; }
    std::int32_t GetPlatformNumber() override { return static_cast<std::int32_t>(_platform); }

    static Platform FromStoreName(std::string_view name);

private:
    Platform _platform;
};

}  // namespace Mafia::Services::Platform
