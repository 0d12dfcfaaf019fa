#pragma once
// A new token pair; credentials, never logged.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Auth::Models {

struct LoginByPasswordApiOutput {
    std::optional<std::string> accessToken;
    std::int32_t expire = 0;  // lifetime of the access token in seconds
    std::optional<std::string> refreshToken;
};

BOOST_DESCRIBE_STRUCT(LoginByPasswordApiOutput, (), (accessToken, expire, refreshToken))

}  // namespace Mafia::WebApi::Auth::Models
