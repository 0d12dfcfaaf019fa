#pragma once

#include <cstdint>

namespace Mafia::Services::Account {

// What the stored token pair allows, judged without a request.
enum class OAuthTokensValidationResult : std::int32_t {
    Valid = 0,                // the access token is usable beyond the threshold
    LogingNeeded = 1,         // no usable pair: the player signs in
    RefreshTokensNeeded = 2,  // a refresh token remains: the pair is refreshed
};

}  // namespace Mafia::Services::Account
