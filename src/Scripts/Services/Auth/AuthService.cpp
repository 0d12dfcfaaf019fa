/*
 * Carries out the sign-in, token and password requests against the auth API. Each request method
 * hands ServiceCall::Run the shared call context, a lambda that sends the request and the caller's
 * callback; those with a payload add a lambda that maps it to the service's output.
 * LoginByPassword and RefreshTokens also pass hooks that store the new token pair before the
 * callback, and the next refresh reads its token back from that store. The device identifier,
 * where a request carries one, is encrypted inside the sending lambda.
 */
#include "Scripts/Services/Auth/AuthService.hpp"

#include "Scripts/Services/Infrastructure/ServerTime.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::Services::Auth {

using Infrastructure::ServiceCall;
using Infrastructure::ServiceCallHooks;
using Infrastructure::ServiceResponse;
namespace api = WebApi::Auth::Models;

AuthService::AuthService(std::shared_ptr<WebApi::Auth::IAuthApi> api,
                         std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                         std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                         std::shared_ptr<UserToken::IUserTokenService> tokens,
                         std::shared_ptr<Platform::IPlatformService> platform,
                         std::shared_ptr<Version::IVersionService> version,
                         std::shared_ptr<Cryptography::ICryptographyService> cryptography,
                         std::shared_ptr<SystemInfo::ISystemInfoService> systemInfo)
    : _call{std::move(reachability), std::move(responses)},
      _api(std::move(api)),
      _tokens(std::move(tokens)),
      _platform(std::move(platform)),
      _version(std::move(version)),
      _cryptography(std::move(cryptography)),
      _systemInfo(std::move(systemInfo)) {
    // The parameters have been moved from by now, so the check reads the members. A missing
    // dependency stops construction here and can't surface later in the middle of a request.
    if (!_api || !_call.reachability || !_call.responses || !_tokens || !_platform || !_version || !_cryptography ||
        !_systemInfo) {
        throw std::invalid_argument("AuthService");
    }
}

// The password comes from the same cryptography service that encrypts. The sending lambdas call
// this, so the value is made when the request goes out and not when the job is created.
std::string AuthService::EncryptedDeviceId() const {
    return _cryptography->Encrypt(_systemInfo->GetDeviceUniqueIdentifier(), _cryptography->GetPassword());
}

// A reply that failed may still carry a model; only a succeeded one replaces the stored pair.
template <class TOutput>
ServiceCallHooks<TOutput> AuthService::StoreTokens() {
    // The hook holds the token service by its own shared pointer and not through this, so storing
    // the pair doesn't depend on this service still being alive.
    return {.beforeCallback = [tokens = _tokens](const ServiceResponse<TOutput>& response) {
        if (!response.isSucceeded || !response.output) return;
        // The server time at which the reply is handled goes in beside the expire value, so the
        // store gets both the moment of issue and the expiry data from one place.
        tokens->Set(response.output->accessToken, response.output->refreshToken, Infrastructure::ServerTime::now(),
                    response.output->expire);
    }};
}

// The loginId in the output is what LoginByCode takes next. The sending lambda captures this to
// reach the API and the device identifier, so the service has to be alive when the job sends the
// request; the other methods that send the identifier share this rule.
engine::Job AuthService::ForgotPassword(std::string mobileNumber,
                                        Callback<Models::ForgetPasswordServiceOutput> callback) {
    // The first type is what the callback receives, the second what the API replies with; the
    // mapping lambda below turns the second into the first.
    return ServiceCall::Run<Models::ForgetPasswordServiceOutput, api::ForgetPasswordApiOutput>(
        _call,
        [this, mobileNumber = std::move(mobileNumber)](auto reply) {
            return _api->ForgotPassword(mobileNumber, EncryptedDeviceId(), std::move(reply));
        },
        [](const api::ForgetPasswordApiOutput& payload) {
            return Models::ForgetPasswordServiceOutput{.loginId = payload.loginId};
        },
        std::move(callback));
}

// Gives a loginId for LoginByCode, as ForgotPassword does, and also reports whether the user
// already exists.
engine::Job AuthService::RequestLogin(std::string mobile, Callback<Models::RequestLoginServiceOutput> callback) {
    return ServiceCall::Run<Models::RequestLoginServiceOutput, api::RequestLoginApiOutput>(
        _call,
        [this, mobile = std::move(mobile)](auto reply) {
            return _api->RequestLogin(mobile, EncryptedDeviceId(), std::move(reply));
        },
        [](const api::RequestLoginApiOutput& payload) {
            return Models::RequestLoginServiceOutput{.userAlreadyExists = payload.userAlreadyExists,
                                                     .loginId = payload.loginId};
        },
        std::move(callback));
}

// Passes no hooks, so it stores no tokens: the output holds the key and user id that
// SetNewPassword takes. A reply without a key gives an empty resetPasswordKey, so a caller has to
// test for empty before going on to a new password.
engine::Job AuthService::LoginByCode(std::string code, std::int64_t loginId,
                                     Callback<Models::LoginByCodeServiceOutput> callback) {
    return ServiceCall::Run<Models::LoginByCodeServiceOutput, api::LoginByCodeApiOutput>(
        _call,
        [this, code = std::move(code), loginId](auto reply) {
            return _api->LoginByCode(code, loginId, EncryptedDeviceId(), std::move(reply));
        },
        [](const api::LoginByCodeApiOutput& payload) {
            return Models::LoginByCodeServiceOutput{.resetPasswordKey = payload.resetPasswordKey.value_or(""),
                                                    .userId = payload.userId};
        },
        std::move(callback));
}

engine::Job AuthService::LoginByPassword(std::string mobileNumber, std::string password,
                                         Callback<Models::LoginByPasswordServiceOutput> callback) {
    return ServiceCall::Run<Models::LoginByPasswordServiceOutput, api::LoginByPasswordApiOutput>(
        _call,
        [this, mobileNumber = std::move(mobileNumber), password = std::move(password)](auto reply) {
            // The platform type and application version are read as the request is sent, and
            // RefreshTokens sends the same two.
            return _api->LoginByPassword(EncryptedDeviceId(), mobileNumber, password, _platform->GetPlatformType(),
                                         _version->GetApplicationVersion().ToString(), std::move(reply));
        },
        [](const api::LoginByPasswordApiOutput& payload) {
            return Models::LoginByPasswordServiceOutput{.accessToken = payload.accessToken.value_or(""),
                                                        .expire = payload.expire,
                                                        .refreshToken = payload.refreshToken.value_or("")};
        },
        std::move(callback), StoreTokens<Models::LoginByPasswordServiceOutput>());
}

engine::Job AuthService::RefreshTokens(Callback<Models::RefreshTokensServiceOutput> callback) {
    // StoreTokens fills only beforeCallback; the refuse hook is added to the same object, so one
    // call both checks the old pair and stores the new one.
    ServiceCallHooks<Models::RefreshTokensServiceOutput> hooks = StoreTokens<Models::RefreshTokensServiceOutput>();
    // Without a stored refresh token there is nothing to refresh: the player has to sign in again.
    hooks.refuse = [tokens = _tokens]() -> std::optional<ServiceResponse<>> {
        // The local shared pointer keeps the checked pair alive through the test below, even if
        // the store replaces its pair meanwhile.
        const std::shared_ptr<Domain::Account::OAuthTokens> pair = tokens->tokens();
        // The empty test matters because the reply mappings turn a missing refresh token into "",
        // which StoreTokens then passes to Set. A pair stored that way is refused here just like
        // no pair at all; nullopt lets the refresh go ahead.
        if (pair && pair->refreshToken && !pair->refreshToken->empty()) return std::nullopt;
        ServiceResponse<> refused;
        refused.isServiceError = true;
        // With this result code, a caller that handles an invalid refresh token covers the local
        // refusal too; only the message tells the two apart.
        refused.resultCode = Domain::Enums::ApiResultCode::InvalidRefreshToken;
        refused.errorMessage = NoStoredTokensMessage;
        return refused;
    };
    // The sending lambda dereferences the stored pair without a check of its own, so it counts on
    // the refuse hook having passed first. Dropping that hook would make a refresh without a
    // stored pair dereference null.
    return ServiceCall::Run<Models::RefreshTokensServiceOutput, api::RefreshTokensApiOutput>(
        _call,
        [this](auto reply) {
            // The refresh token as stored when the job starts.
            std::optional<std::string> refreshToken = _tokens->tokens()->refreshToken;
            return _api->RefreshTokens(_platform->GetPlatformType(), _version->GetApplicationVersion().ToString(),
                                       std::move(refreshToken), EncryptedDeviceId(), std::move(reply));
        },
        [](const api::RefreshTokensApiOutput& payload) {
            return Models::RefreshTokensServiceOutput{.accessToken = payload.accessToken.value_or(""),
                                                      .refreshToken = payload.refreshToken.value_or(""),
                                                      .expire = payload.expire};
        },
        std::move(callback), std::move(hooks));
}

// Takes the resetPasswordKey and userId that LoginByCode gave. The lambda holds the API itself and
// not this, as no device identifier is sent, so it doesn't need the service to stay alive.
engine::Job AuthService::SetNewPassword(std::string newPassword, std::string resetPasswordKey, std::int64_t userId,
                                        Callback<> callback) {
    // There is no payload to map, so this form of Run takes no output types and no mapping lambda.
    return ServiceCall::Run(
        _call,
        [api = _api, newPassword = std::move(newPassword), resetPasswordKey = std::move(resetPasswordKey),
         userId](ServiceCall::ReplyHandler<> reply) {
            return api->SetNewPassword(newPassword, resetPasswordKey, userId, std::move(reply));
        },
        std::move(callback));
}

// Like SetNewPassword it passes no hooks, so a successful change leaves the stored token pair as
// this service last set it.
engine::Job AuthService::ChangePassword(std::string oldPassword, std::string newPassword, Callback<> callback) {
    return ServiceCall::Run(
        _call,
        [api = _api, oldPassword = std::move(oldPassword),
         newPassword = std::move(newPassword)](ServiceCall::ReplyHandler<> reply) {
            return api->ChangePassword(oldPassword, newPassword, std::move(reply));
        },
        std::move(callback));
}

}  // namespace Mafia::Services::Auth
