#pragma once
// The one stored token pair that every request and hub connection authenticates with.

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Domain/Account/OAuthTokens.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Mafia::Services::UserToken {

class IUserTokenService {
public:
    virtual ~IUserTokenService() = default;

    // The current pair, or null.
    virtual std::shared_ptr<Domain::Account::OAuthTokens> tokens() const = 0;
    virtual void set_tokens(std::shared_ptr<Domain::Account::OAuthTokens> value) = 0;

    // Makes the access token null and saves the pair; the refresh token and the expiry stay.
    // Does nothing when no pair is held.
    virtual void InvalidateAccessToken() = 0;

    // Stores a new pair expiring at currentTime + expireDuration seconds: the held record is
    // overwritten and updated, or, when none is held, a new one is inserted.
    virtual void Set(std::optional<std::string> accessToken, std::optional<std::string> refreshToken,
                     const Core::Time::DateTime& currentTime, std::int32_t expireDuration) = 0;

    // True when currentTime + expireThreshold seconds is at or after the pair's expiry, and
    // when no pair is held.
    virtual bool Expired(const Core::Time::DateTime& currentTime, std::int32_t expireThreshold) const = 0;
};

}  // namespace Mafia::Services::UserToken
