#pragma once
// The tokens are credentials: never logged.

#include <cstdint>
#include <string>

namespace Mafia::Services::Auth::Models {

struct LoginByPasswordServiceOutput {
    std::string accessToken;
    std::int32_t expire = 0;  // the access token's lifetime in seconds
    std::string refreshToken;
};

}  // namespace Mafia::Services::Auth::Models
