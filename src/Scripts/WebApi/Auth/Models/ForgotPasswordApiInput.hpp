#pragma once
// The body of the password recovery request.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Auth::Models {

struct ForgotPasswordApiInput {
    std::optional<std::string> mobileNumber;
    std::optional<std::string> encryptedDeviceId;
};

BOOST_DESCRIBE_STRUCT(ForgotPasswordApiInput, (), (mobileNumber, encryptedDeviceId))

}  // namespace Mafia::WebApi::Auth::Models
