#pragma once
// The body of the sign-in by one-time code.

#include "Scripts/Services/Platform/Platform.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Auth::Models {

struct LoginByCodeApiInput {
    std::optional<std::string> code;
    std::optional<std::string> encryptedDeviceId;
    std::int64_t loginId = 0;
    std::optional<std::string> appMetricaUuid;  // the analytics identifier of this installation; left out when unknown
    Services::Platform::Platform platform = Services::Platform::Platform::NoPlatform;
};

BOOST_DESCRIBE_STRUCT(LoginByCodeApiInput, (), (code, encryptedDeviceId, loginId, appMetricaUuid, platform))

}  // namespace Mafia::WebApi::Auth::Models
