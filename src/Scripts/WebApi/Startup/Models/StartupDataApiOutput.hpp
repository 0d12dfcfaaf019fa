#pragma once
// The start-up data: versions, what the stored token pair was issued for, the update box and
// the server's present time.

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Services/Platform/Platform.hpp"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace Mafia::WebApi::Startup::Models {

struct StartupDataApiOutput {
    std::string minVersion{};  // major.minor.patch; an older build must update
    // The store platform the stored token pair was issued for; none when the server gives none.
    std::optional<Services::Platform::Platform> tokenPlatform{};
    // The application version the stored token pair was issued for; none or empty for none.
    std::optional<std::string> tokenVersion{};
    Core::Time::DateTime serverTime{};
    std::string targetVersion{};  // an older build is offered an update
    std::string updateLink{};
    std::string updateMessage{};
};

BOOST_DESCRIBE_STRUCT(StartupDataApiOutput, (),
                      (minVersion, tokenPlatform, tokenVersion, serverTime, targetVersion, updateLink, updateMessage))

}  // namespace Mafia::WebApi::Startup::Models
