/*
 * Judges the player's sign-in from the stored tokens and sends account changes to the server,
 * mirroring accepted ones in the held account object. Each setter except ChangeDisplayName builds
 * its job from two lambdas: one passes the request to the API, the other goes through AfterSuccess
 * and edits the account once the reply has succeeded. Both lambdas own the values they use,
 * because the job can outlive the setter's own call. ValidateTokens makes the one judgement of the
 * tokens, and isLoggedIn only interprets its result.
 */
#include "Scripts/Services/Account/AccountService.hpp"

#include "Scripts/Services/Infrastructure/ServerTime.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::Services::Account {

using Infrastructure::ServiceCall;
using Infrastructure::ServiceCallback;
using Infrastructure::ServiceResponse;
using Startup::Models::AccountDetailsServiceOutput;
using ReplyHandler = ServiceCall::ReplyHandler<>;

AccountService::AccountService(std::shared_ptr<WebApi::Account::IAccountApi> api,
                               std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                               std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                               std::shared_ptr<UserToken::IUserTokenService> tokens)
    : _call{std::move(reachability), std::move(responses)}, _api(std::move(api)), _tokens(std::move(tokens)) {
    // The members are tested, not the parameters, which have been moved from by now and are null.
    // A missing dependency thus stops the construction instead of surfacing at the first request.
    if (!_api || !_call.reachability || !_call.responses || !_tokens) throw std::invalid_argument("AccountService");
}

void AccountService::set_data(std::shared_ptr<AccountDetailsServiceOutput> value) { _data = std::move(value); }

bool AccountService::isLoggedIn() const {
    return ValidateTokens(LoginExpireThreshold) != OAuthTokensValidationResult::LogingNeeded;
}

void AccountService::LogOut() { _tokens->InvalidateAccessToken(); }

// The tests go from the access token to the refresh token. A non-empty access token is judged by
// its expiry alone; only without one does the refresh token decide. An empty access token beside a
// filled refresh token gives RefreshTokensNeeded, while two empty ones give LogingNeeded.
OAuthTokensValidationResult AccountService::ValidateTokens(std::int32_t expireThreshold) const {
    const std::shared_ptr<Domain::Account::OAuthTokens> tokens = _tokens->tokens();
    if (!tokens) return OAuthTokensValidationResult::LogingNeeded;
    if (tokens->accessToken && !tokens->accessToken->empty()) {
        // The time comes from ServerTime, so a device clock that is set wrongly does not decide
        // the expiry.
        return tokens->Expired(Infrastructure::ServerTime::now(), expireThreshold)
                   ? OAuthTokensValidationResult::RefreshTokensNeeded
                   : OAuthTokensValidationResult::Valid;
    }
    // A refresh token that is absent and one that is an empty string count alike.
    const bool noRefreshToken = !tokens->refreshToken || tokens->refreshToken->empty();
    return noRefreshToken ? OAuthTokensValidationResult::LogingNeeded
                          : OAuthTokensValidationResult::RefreshTokensNeeded;
}

// A refused change must not show as made: the account changes only on a reply that succeeded.
Infrastructure::ServiceCallHooks<> AccountService::AfterSuccess(AccountUpdate update) {
    // The hook reads _data when it runs, not when the setter is called, so an object that set_data
    // has put in place meanwhile receives the change. It holds a plain this pointer: the service
    // must live until the job has finished.
    return {.afterCallback = [this, update = std::move(update)](const ServiceResponse<>& response) {
        if (!response.isSucceeded || !_data) return;
        update(*_data);
    }};
}

engine::Job AccountService::SetAvatar(std::int32_t avatar, ServiceCallback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api, avatar](ReplyHandler reply) { return api->SetAvatar(avatar, std::move(reply)); },
        std::move(callback), AfterSuccess([avatar](AccountDetailsServiceOutput& account) {
            // The look is copied at reply time, changed in one field and set as a whole. Going
            // through the setter is what raises the avatar-change event, and copying this late
            // keeps a frame or crown that another reply has changed in the meantime.
            Core::Utilities::AvatarDetailsModel look = account.avatarDetails();
            look.avatar = avatar;
            account.set_avatarDetails(look);
        }));
}

engine::Job AccountService::SetFrame(std::int32_t frame, ServiceCallback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api, frame](ReplyHandler reply) { return api->SetFrame(frame, std::move(reply)); },
        std::move(callback), AfterSuccess([frame](AccountDetailsServiceOutput& account) {
            // Only the frame is replaced: with avatar 5, frame 2 and crown 1, SetFrame(3) leaves
            // avatar 5, frame 3 and crown 1.
            Core::Utilities::AvatarDetailsModel look = account.avatarDetails();
            look.frame = frame;
            account.set_avatarDetails(look);
        }));
}

engine::Job AccountService::SetCrown(std::int32_t crown, ServiceCallback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api, crown](ReplyHandler reply) { return api->SetCrown(crown, std::move(reply)); },
        std::move(callback), AfterSuccess([crown](AccountDetailsServiceOutput& account) {
            Core::Utilities::AvatarDetailsModel look = account.avatarDetails();
            look.crown = crown;
            account.set_avatarDetails(look);
        }));
}

engine::Job AccountService::AcceptRules(ServiceCallback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api](ReplyHandler reply) { return api->AcceptRules(std::move(reply)); }, std::move(callback),
        AfterSuccess([](AccountDetailsServiceOutput& account) { account.isRulesAccepted = true; }));
}

// Both lambdas copy the name. Moving it into one of them could leave the other with an emptied
// string, as the order in which the arguments are evaluated is not fixed.
engine::Job AccountService::SetDisplayName(std::string displayName, ServiceCallback<> callback) {
    return ServiceCall::Run(
        _call,
        [api = _api, displayName](ReplyHandler reply) { return api->SetDisplayName(displayName, std::move(reply)); },
        std::move(callback), AfterSuccess([displayName](AccountDetailsServiceOutput& account) {
            account.set_displayName(displayName);
            // The guard keeps the count from going negative: 1 becomes 0, and 0 stays 0 even
            // though the server accepted the name.
            if (account.renameAbilityCount > 0) --account.renameAbilityCount;
        }));
}

// The request is the sole user of the name, so it can be moved into the lambda. No hook is passed,
// and the held account keeps its old name even after success.
engine::Job AccountService::ChangeDisplayName(std::string displayName, ServiceCallback<> callback) {
    return ServiceCall::Run(
        _call,
        [api = _api, displayName = std::move(displayName)](ReplyHandler reply) {
            return api->ChangeDisplayName(displayName, std::move(reply));
        },
        std::move(callback));
}

engine::Job AccountService::SetProfile(std::string displayName, std::int32_t avatar, Startup::Models::Gender gender,
                                       std::int32_t persianDay, std::int32_t persianMonth, std::int32_t persianYear,
                                       ServiceCallback<> callback) {
    // The date parts go into the request lambda alone, as the account update has no use for them.
    return ServiceCall::Run(
        _call,
        [api = _api, displayName, avatar, gender, persianDay, persianMonth, persianYear](ReplyHandler reply) {
            return api->SetProfile(displayName, avatar, gender, persianDay, persianMonth, persianYear,
                                   std::move(reply));
        },
        std::move(callback), AfterSuccess([displayName, avatar, gender](AccountDetailsServiceOutput& account) {
            // The avatar is written in place without an event; the name through its setter.
            account.avatarDetailsInPlace().avatar = avatar;
            // Set after the avatar, so that whatever reacts to the new name already finds the new
            // avatar number.
            account.set_displayName(displayName);
            account.gender = gender;
        }));
}

}  // namespace Mafia::Services::Account
