#pragma once

#include "Scripts/Presentation/Settings/MarketSettings.hpp"
#include "Scripts/Services/Platform/IExternalLinkService.hpp"
#include "Scripts/Services/Platform/IPlatformService.hpp"
#include "Scripts/Services/Support/IMarketService.hpp"

#include "engine/Container.hpp"
#include "engine/Log.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Mafia::Services::Support {

class MarketService final : public IMarketService {
public:
    using Inject = engine::Inject<Platform::IPlatformService, Platform::IExternalLinkService,
                                  Presentation::Settings::MarketSettings, engine::EngineLog>;
    MarketService(std::shared_ptr<Platform::IPlatformService> platform,
                  std::shared_ptr<Platform::IExternalLinkService> links,
                  std::shared_ptr<Presentation::Settings::MarketSettings> settings,
                  std::shared_ptr<engine::EngineLog> log);

    void ShowReviewDialogBox() override;

    // The store's review deep link for the package; none for a build without a store or a
    // package identifier that is not a plain dotted name.
    static std::optional<std::string> ReviewLink(Platform::Platform store, std::string_view packageIdentifier);

private:
    std::shared_ptr<Platform::IPlatformService> _platform;
    std::shared_ptr<Platform::IExternalLinkService> _links;
    std::shared_ptr<Presentation::Settings::MarketSettings> _settings;
    std::shared_ptr<engine::EngineLog> _log;
};

}  // namespace Mafia::Services::Support
