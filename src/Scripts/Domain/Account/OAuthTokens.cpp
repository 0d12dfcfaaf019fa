/*
 * Turns a lifetime in seconds into an absolute expiry and answers whether a given moment has
 * reached it. The caller passes the current time on every call, so nothing here reads a clock.
 */
#include "Scripts/Domain/Account/OAuthTokens.hpp"

#include <utility>

namespace Mafia::Domain::Account {

using Core::Time::DateTime;
using Core::Time::TimeSpan;

OAuthTokens::OAuthTokens(std::optional<std::string> accessToken, std::optional<std::string> refreshToken,
                         const DateTime& currentTime, std::int32_t expireDuration) {
    Set(std::move(accessToken), std::move(refreshToken), currentTime, expireDuration);
}

void OAuthTokens::Set(std::optional<std::string> accessToken, std::optional<std::string> refreshToken,
                      const DateTime& currentTime, std::int32_t expireDuration) {
    this->accessToken = std::move(accessToken);
    this->refreshToken = std::move(refreshToken);
    expireTime = currentTime + TimeSpan::FromSeconds(expireDuration);
}

bool OAuthTokens::Expired(const DateTime& currentTime, std::int32_t expireThreshold) const {
    // With expireTime at 12:00:00 and a threshold of 60, the answer is true from 11:59:00 on.
    return currentTime + TimeSpan::FromSeconds(expireThreshold) >= expireTime;
}

}  // namespace Mafia::Domain::Account
