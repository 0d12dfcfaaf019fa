#pragma once
// The body of the sign-in by password. The store platform travels under "Platform".

#include "Scripts/Services/Platform/Platform.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Auth::Models {

struct LoginByPasswordApiInput {
    std::optional<std::string> encryptedDeviceId;
    std::optional<std::string> mobileNumber;
    std::optional<std::string> password;
    Services::Platform::Platform Platform = Services::Platform::Platform::NoPlatform;
    std::optional<std::string> platformVersion;
};

BOOST_DESCRIBE_STRUCT(LoginByPasswordApiInput, (), (encryptedDeviceId, mobileNumber, password, Platform, platformVersion))

}  // namespace Mafia::WebApi::Auth::Models
