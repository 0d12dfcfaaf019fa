/*
 * Turns the configured store name into a Platform value once, at construction.
 */
#include "Scripts/Services/Platform/PlatformService.hpp"

#include "Scripts/Presentation/Settings/AppSettings.hpp"
#include "engine/Log.hpp"

namespace Mafia::Services::Platform {

PlatformService::PlatformService(std::shared_ptr<Presentation::Settings::AppSettings> settings,
                                 std::shared_ptr<engine::EngineLog> log)
    : _platform(FromStoreName(settings->platform.name)) {
    // The settings pointer is read here and in the initializer without a test, so it must not be
    // null.
    log->Info(settings->platform.name);
}

// Matching is exact and case-sensitive: "myket" gives NoPlatform.
Platform PlatformService::FromStoreName(std::string_view name) {
    if (name == "Myket") return Platform::Myket;
    if (name == "Bazaar") return Platform::CafeBazaar;
    return Platform::NoPlatform;
}

}  // namespace Mafia::Services::Platform
