#pragma once
// The body of the one-time code request.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Auth::Models {

struct GetMobileLoginCodeApiInput {
    std::optional<std::string> mobileNumber;
    std::optional<std::string> encryptedDeviceId;
};

BOOST_DESCRIBE_STRUCT(GetMobileLoginCodeApiInput, (), (mobileNumber, encryptedDeviceId))

}  // namespace Mafia::WebApi::Auth::Models
