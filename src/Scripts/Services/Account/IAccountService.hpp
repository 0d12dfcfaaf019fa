#pragma once
// The signed-in player's account: the account object the pages observe (`data`), the judgement
// of the stored token pair, sign-out, and the setters of the player's look, name and profile.
//
// Every setter returns a job that, once run, tests the internet, sends its request and calls
// the callback exactly once. A setter changes `data` only after the callback has returned and
// only when the reply succeeded, with the values it sent (not values from the reply); without
// `data` it changes nothing.

#include "Scripts/Services/Account/OAuthTokensValidationResult.hpp"
#include "Scripts/Services/Infrastructure/ServiceCall.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "Scripts/Services/Startup/Models/Gender.hpp"

#include "engine/Job.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace Mafia::Services::Account {

class IAccountService {
public:
    // The threshold that the start-up flow and isLoggedIn judge the access token with: two days.
    static constexpr std::int32_t LoginExpireThreshold = 172800;

    virtual ~IAccountService() = default;

    // The one account object of the run, set by the start-up service; null before.
    virtual std::shared_ptr<Startup::Models::AccountDetailsServiceOutput> data() const = 0;
    virtual void set_data(std::shared_ptr<Startup::Models::AccountDetailsServiceOutput> value) = 0;

    // ValidateTokens(LoginExpireThreshold) is not LogingNeeded (also while only a refresh is due).
    virtual bool isLoggedIn() const = 0;

    // Drops the stored access token (the refresh token stays); sends nothing, keeps `data`.
    virtual void LogOut() = 0;

    // After success: avatarDetails gets the number and is set again (avatar-change event).
    virtual engine::Job SetAvatar(std::int32_t avatar, Infrastructure::ServiceCallback<> callback) = 0;
    virtual engine::Job SetFrame(std::int32_t frame, Infrastructure::ServiceCallback<> callback) = 0;
    virtual engine::Job SetCrown(std::int32_t crown, Infrastructure::ServiceCallback<> callback) = 0;
    // After success: isRulesAccepted = true (no event).
    virtual engine::Job AcceptRules(Infrastructure::ServiceCallback<> callback) = 0;
    // After success: displayName through its setter, then renameAbilityCount one lower (not below 0).
    virtual engine::Job SetDisplayName(std::string displayName, Infrastructure::ServiceCallback<> callback) = 0;
    // Changes nothing locally.
    virtual engine::Job ChangeDisplayName(std::string displayName, Infrastructure::ServiceCallback<> callback) = 0;
    // After success: avatarDetails.avatar in place (no event), displayName through its setter,
    // gender (no event). The date parts are only sent.
    virtual engine::Job SetProfile(std::string displayName, std::int32_t avatar, Startup::Models::Gender gender,
                                   std::int32_t persianDay, std::int32_t persianMonth, std::int32_t persianYear,
                                   Infrastructure::ServiceCallback<> callback) = 0;

    // The stored pair judged against the server-corrected clock; no request, nothing stored.
    virtual OAuthTokensValidationResult ValidateTokens(std::int32_t expireThreshold) const = 0;
};

}  // namespace Mafia::Services::Account
