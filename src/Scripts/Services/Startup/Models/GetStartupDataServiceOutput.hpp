#pragma once
// The start-up data of one reply: versions, the version and store platform the stored token
// pair was issued for, the update box's text and link, and the server's present time.

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Services/Platform/Platform.hpp"

#include <optional>
#include <string>

namespace Mafia::Services::Startup::Models {

struct GetStartupDataServiceOutput {
    std::string minVersion;                  // the lowest version that may run
    std::optional<std::string> tokenVersion;  // none or empty when the server gives none
    std::optional<Platform::Platform> tokenPlatform;
    std::string targetVersion;               // the newest version
    std::string updateMessage;
    std::string updateLink;
    Core::Time::DateTime serverTime;
};

}  // namespace Mafia::Services::Startup::Models
