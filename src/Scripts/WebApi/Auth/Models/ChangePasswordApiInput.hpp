#pragma once
// The body of a signed-in player's password change.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Auth::Models {

struct ChangePasswordApiInput {
    std::optional<std::string> newPassword;
    std::optional<std::string> oldPassword;
};

BOOST_DESCRIBE_STRUCT(ChangePasswordApiInput, (), (newPassword, oldPassword))

}  // namespace Mafia::WebApi::Auth::Models
