#pragma once
// The body that sets a password after a sign-in by code.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Auth::Models {

struct SetNewPasswordApiInput {
    std::optional<std::string> newPassword;
    std::optional<std::string> resetPasswordKey;
    std::int64_t userId = 0;
};

BOOST_DESCRIBE_STRUCT(SetNewPasswordApiInput, (), (newPassword, resetPasswordKey, userId))

}  // namespace Mafia::WebApi::Auth::Models
