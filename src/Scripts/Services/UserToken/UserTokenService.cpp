/*
 * Holds one token pair in memory and writes its changes through to the repository. The constructor
 * adopts the first stored record or, failing that, builds one through Set. Set and
 * InvalidateAccessToken change the held record in place and then call Update, while set_tokens
 * only swaps the pointer and saves nothing.
 */
#include "Scripts/Services/UserToken/UserTokenService.hpp"

#include "Scripts/DataAccess/IRepository.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "engine/platform/Preferences.hpp"

namespace Mafia::Services::UserToken {

using Domain::Account::OAuthTokens;

namespace {
constexpr std::string_view kLegacyAccessTokenKey = "AccessToken";
constexpr std::string_view kLegacyRefreshTokenKey = "RefreshToken";
}  // namespace

UserTokenService::UserTokenService(std::shared_ptr<DataAccess::IRepository> repository,
                                   std::shared_ptr<engine::platform::Preferences> preferences)
    : _repository(std::move(repository)) {
    auto stored = _repository->GetAll<OAuthTokens>();
    if (!stored.empty()) {
        _tokens = std::move(stored.front());
        return;
    }
    // _tokens is still null here, so Set takes its insert branch. With a lifetime of 1, Expired is
    // already true at this same moment for a threshold of one second.
    Set(preferences->GetString(kLegacyAccessTokenKey), preferences->GetString(kLegacyRefreshTokenKey),
        Infrastructure::ServerTime::now(), 1);
}

void UserTokenService::InvalidateAccessToken() {
    if (!_tokens) return;
    _tokens->accessToken.reset();
    _repository->Update(_tokens);
}

void UserTokenService::Set(std::optional<std::string> accessToken, std::optional<std::string> refreshToken,
                           const Core::Time::DateTime& currentTime, std::int32_t expireDuration) {
    if (_tokens) {
        // Holders of the pointer from tokens() see the new pair too, as the object stays the same.
        _tokens->Set(std::move(accessToken), std::move(refreshToken), currentTime, expireDuration);
        _repository->Update(_tokens);
        return;
    }
    _tokens = _repository->Insert(
        std::make_shared<OAuthTokens>(std::move(accessToken), std::move(refreshToken), currentTime, expireDuration));
}

bool UserTokenService::Expired(const Core::Time::DateTime& currentTime, std::int32_t expireThreshold) const {
    // The null test must come first, as it guards the dereference.
    return !_tokens || _tokens->Expired(currentTime, expireThreshold);
}

}  // namespace Mafia::Services::UserToken
