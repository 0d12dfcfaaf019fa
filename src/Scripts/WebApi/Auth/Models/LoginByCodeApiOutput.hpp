#pragma once
// The answer to the sign-in by code: the key that allows setting a password.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Auth::Models {

struct LoginByCodeApiOutput {
    std::int64_t userId = 0;
    std::optional<std::string> resetPasswordKey;
};

BOOST_DESCRIBE_STRUCT(LoginByCodeApiOutput, (), (userId, resetPasswordKey))

}  // namespace Mafia::WebApi::Auth::Models
