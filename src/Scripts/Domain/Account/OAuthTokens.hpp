#pragma once
// The sign-in token pair and its expiry. The times are the server-corrected clock
// (ServerTime::now), a local time of the device. The stored form is encrypted at rest.

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Domain/Entity.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::Domain::Account {

struct OAuthTokens : Entity {
    std::optional<std::string> accessToken;
    std::optional<std::string> refreshToken;
    Core::Time::DateTime expireTime;

    OAuthTokens() = default;
    // expireTime = currentTime + expireDuration seconds.
    OAuthTokens(std::optional<std::string> accessToken, std::optional<std::string> refreshToken,
                const Core::Time::DateTime& currentTime, std::int32_t expireDuration);

    // Overwrites both tokens and the expiry as the constructor sets them.
    void Set(std::optional<std::string> accessToken, std::optional<std::string> refreshToken,
             const Core::Time::DateTime& currentTime, std::int32_t expireDuration);

    // True when currentTime + expireThreshold seconds is at or after expireTime.
    bool Expired(const Core::Time::DateTime& currentTime, std::int32_t expireThreshold) const;
};

BOOST_DESCRIBE_STRUCT(OAuthTokens, (Entity), (accessToken, refreshToken, expireTime))

}  // namespace Mafia::Domain::Account
