#pragma once
// Accepts "http://host..." and "https://host..." (a host is required), and "<store>:..." for
// the store of this build ("bazaar" for CafeBazaar, "myket" for Myket; none for NoPlatform).
// Schemes compare without regard to case; surrounding white space is dropped. Anything else
// (other schemes, no scheme, white space or control characters inside) is refused and logged.

#include "Scripts/Services/Platform/IExternalLinkService.hpp"
#include "Scripts/Services/Platform/IPlatformService.hpp"
#include "Scripts/Services/Platform/Platform.hpp"
#include "engine/Container.hpp"
#include "engine/Log.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Mafia::Services::Platform {

class ExternalLinkService final : public IExternalLinkService {
public:
    using Inject = engine::Inject<IPlatformService, engine::EngineLog>;
    ExternalLinkService(std::shared_ptr<IPlatformService> platform, std::shared_ptr<engine::EngineLog> log);

    bool OpenUrl(std::string_view url) override;

    // The link as it would be opened, or none when it is refused.
    static std::optional<std::string> Accept(std::string_view url, Platform store);
    // The scheme of the store's own links; empty for NoPlatform.
    static std::string_view StoreScheme(Platform store);

private:
    std::shared_ptr<IPlatformService> _platform;
    std::shared_ptr<engine::EngineLog> _log;
};

}  // namespace Mafia::Services::Platform
