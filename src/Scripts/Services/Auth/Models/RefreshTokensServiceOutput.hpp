#pragma once
// The tokens are credentials: never logged.

#include <cstdint>
#include <string>

namespace Mafia::Services::Auth::Models {

struct RefreshTokensServiceOutput {
    std::string accessToken;
    std::string refreshToken;
    std::int32_t expire = 0;  // the access token's lifetime in seconds
};

}  // namespace Mafia::Services::Auth::Models
