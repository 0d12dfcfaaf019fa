/*
 * Groups the refresh token with the device and platform it is used from, as a described struct
 * whose members can be walked by name.
 */
#pragma once
// The body of the token refresh.

#include "Scripts/Services/Platform/Platform.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Auth::Models {

struct RefreshTokensApiInput {
    std::optional<std::string> encryptedDeviceId;
    // Lower case here but `Platform` in LoginByPasswordApiInput.
    Services::Platform::Platform platform = Services::Platform::Platform::NoPlatform;
    std::optional<std::string> platformVersion;
    std::optional<std::string> refreshToken;
};

BOOST_DESCRIBE_STRUCT(RefreshTokensApiInput, (), (encryptedDeviceId, platform, platformVersion, refreshToken))

}  // namespace Mafia::WebApi::Auth::Models
