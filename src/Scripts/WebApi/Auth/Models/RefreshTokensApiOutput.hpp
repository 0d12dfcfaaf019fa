#pragma once
// A renewed token pair; credentials, never logged.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Auth::Models {

struct RefreshTokensApiOutput {
    std::optional<std::string> accessToken;
    std::optional<std::string> refreshToken;
    std::int32_t expire = 0;  // lifetime of the access token in seconds
};

BOOST_DESCRIBE_STRUCT(RefreshTokensApiOutput, (), (accessToken, refreshToken, expire))

}  // namespace Mafia::WebApi::Auth::Models
