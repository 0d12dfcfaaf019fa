/*
 * Opens the review page of the store the build is made for: the platform type and the configured
 * package identifier become a deep link, which goes to the external link service. Without a link
 * only a warning is logged.
 */
#include "Scripts/Services/Support/MarketService.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Mafia::Services::Support {

MarketService::MarketService(std::shared_ptr<Platform::IPlatformService> platform,
                             std::shared_ptr<Platform::IExternalLinkService> links,
                             std::shared_ptr<Presentation::Settings::MarketSettings> settings,
                             std::shared_ptr<engine::EngineLog> log)
    : _platform(std::move(platform)), _links(std::move(links)), _settings(std::move(settings)), _log(std::move(log)) {
    if (!_platform || !_links || !_settings || !_log) throw std::invalid_argument("MarketService");
}

// The identifier goes into the link as it is, so only letters, digits, '_' and inner dots pass.
std::optional<std::string> MarketService::ReviewLink(Platform::Platform store, std::string_view packageIdentifier) {
    // The emptiness test comes first because front() and back() need at least one character.
    // "com.example.game" passes; "", ".game", "game." and "my-game" do not.
    const bool plain =
        !packageIdentifier.empty() && packageIdentifier.front() != '.' && packageIdentifier.back() != '.' &&
        std::all_of(packageIdentifier.begin(), packageIdentifier.end(), [](char c) {
            // Explicit ASCII ranges, since std::isalnum depends on the locale and is undefined for
            // negative char values.
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
        });
    if (!plain) return std::nullopt;
    switch (store) {
        case Platform::Platform::CafeBazaar: return "bazaar://details?id=" + std::string(packageIdentifier);
        case Platform::Platform::Myket: return "myket://comment?id=" + std::string(packageIdentifier);
        case Platform::Platform::NoPlatform: break;
    }
    // Reached for NoPlatform; a new store gives no link until it has its own case.
    return std::nullopt;
}

void MarketService::ShowReviewDialogBox() {
    const std::optional<std::string> link = ReviewLink(_platform->GetPlatformType(), _settings->packageIdentifier);
    if (!link) {
        _log->Warning("This build has no store review page to open");
        return;
    }
    _links->OpenUrl(*link);
}

}  // namespace Mafia::Services::Support
