/*
 * Builds the sign-in, token and password requests and sends them through RestOperation, giving the
 * replies to the caller's callback. Nothing is stored between calls, so the caller carries values
 * from one step to the next: ForgotPassword answers with a loginId, LoginByCode takes it with the
 * code and answers with userId and resetPasswordKey, and SetNewPassword takes those two. Most
 * bodies are filled during the call; LoginByCode alone goes through a coroutine and fills its body
 * when the job runs.
 */
#include "Scripts/WebApi/Auth/AuthApi.hpp"

#include "Scripts/WebApi/Auth/Models/ChangePasswordApiInput.hpp"
#include "Scripts/WebApi/Auth/Models/ForgotPasswordApiInput.hpp"
#include "Scripts/WebApi/Auth/Models/GetMobileLoginCodeApiInput.hpp"
#include "Scripts/WebApi/Auth/Models/LoginByCodeApiInput.hpp"
#include "Scripts/WebApi/Auth/Models/LoginByPasswordApiInput.hpp"
#include "Scripts/WebApi/Auth/Models/RefreshTokensApiInput.hpp"
#include "Scripts/WebApi/Auth/Models/SetNewPasswordApiInput.hpp"
#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::WebApi::Auth {

using Infrastructure::RestOperation;

AuthApi::AuthApi(std::shared_ptr<const Infrastructure::RestTransport> transport,
                 std::shared_ptr<Services::Platform::IPlatformService> platform,
                 std::shared_ptr<Services::Analytics::AnalyticsService> analytics)
    : RestArea(std::move(transport)),
      _platform(std::move(platform)),
      _analytics(std::move(analytics)) {
    // The check reads the member because the parameter has already been moved from and is null by
    // now. LoginByCode dereferences the platform service without a test, so a null one is refused
    // here; a null analytics service is accepted.
    if (!_platform) throw std::invalid_argument("platform");
}

engine::Job AuthApi::ForgotPassword(Text mobileNumber, Text encryptedDeviceId,
                                    Callback<Models::ForgetPasswordApiOutput> callback) {
    return RestOperation::Post<Models::ForgetPasswordApiOutput>(
        _transport, "Auth/ForgotPassword",
        Models::ForgotPasswordApiInput{.mobileNumber = std::move(mobileNumber),
                                       .encryptedDeviceId = std::move(encryptedDeviceId)},
        std::move(callback));
}

engine::Job AuthApi::LoginByCode(Text code, std::int64_t loginId, Text encryptedDeviceId,
                                 Callback<Models::LoginByCodeApiOutput> callback) {
    // Only hands over the arguments and this; the services are not touched until the job runs, so
    // this object must still exist then.
    return PostLoginByCode(this, std::move(code), loginId, std::move(encryptedDeviceId), std::move(callback));
}

// The installation identifier and the platform are read when the job first runs, not when
// the operation is called.
engine::Job AuthApi::PostLoginByCode(AuthApi* self, Text code, std::int64_t loginId, Text encryptedDeviceId,
                                     Callback<Models::LoginByCodeApiOutput> callback) {
    // The arguments were taken by value and so live in the coroutine frame, which lets them be
    // moved into the body after the caller has returned. Without an analytics service
    // appMetricaUuid becomes nullopt.
    Models::LoginByCodeApiInput input{
        .code = std::move(code),
        .encryptedDeviceId = std::move(encryptedDeviceId),
        .loginId = loginId,
        .appMetricaUuid = self->_analytics ? self->_analytics->GetInstallationId() : std::nullopt,
        .platform = self->_platform->GetPlatformType(),
    };
    // The co_await is what makes this function a coroutine. Returning the inner job directly would
    // turn it into a plain function, and the two services would then be read during the call. It
    // also keeps this job unfinished until the request job is done.
    co_await RestOperation::Post<Models::LoginByCodeApiOutput>(self->_transport, "Auth/LoginByCode", std::move(input),
                                                               std::move(callback));
}

engine::Job AuthApi::RequestLogin(Text mobileNumber, Text encryptedDeviceId,
                                  Callback<Models::RequestLoginApiOutput> callback) {
    // The body has the same two fields as that of ForgotPassword but is a separate struct, so the
    // two requests can change independently.
    return RestOperation::Post<Models::RequestLoginApiOutput>(
        _transport, "Auth/RequestLogin",
        Models::GetMobileLoginCodeApiInput{.mobileNumber = std::move(mobileNumber),
                                           .encryptedDeviceId = std::move(encryptedDeviceId)},
        std::move(callback));
}

// Platform and version come from the caller, unlike in LoginByCode, which asks the platform
// service itself. Three of the leading arguments are Text, with the device identifier first, so a
// wrong order compiles.
engine::Job AuthApi::LoginByPassword(Text encryptedDeviceId, Text mobileNumber, Text password,
                                     Services::Platform::Platform Platform, Text platformVersion,
                                     Callback<Models::LoginByPasswordApiOutput> callback) {
    return RestOperation::Post<Models::LoginByPasswordApiOutput>(
        _transport, "Auth/LoginByPassword",
        Models::LoginByPasswordApiInput{.encryptedDeviceId = std::move(encryptedDeviceId),
                                        .mobileNumber = std::move(mobileNumber),
                                        .password = std::move(password),
                                        .Platform = Platform,
                                        .platformVersion = std::move(platformVersion)},
        std::move(callback));
}

engine::Job AuthApi::RefreshTokens(Services::Platform::Platform platform, Text platformVersion, Text refreshToken,
                                   Text encryptedDeviceId, Callback<Models::RefreshTokensApiOutput> callback) {
    // The initializers follow the field order of the struct, not the parameter order. The new
    // tokens are only passed to the callback; this class does not keep them.
    return RestOperation::Post<Models::RefreshTokensApiOutput>(
        _transport, "Auth/RefreshTokens",
        Models::RefreshTokensApiInput{.encryptedDeviceId = std::move(encryptedDeviceId),
                                      .platform = platform,
                                      .platformVersion = std::move(platformVersion),
                                      .refreshToken = std::move(refreshToken)},
        std::move(callback));
}

engine::Job AuthApi::SetNewPassword(Text newPassword, Text resetPasswordKey, std::int64_t userId, Callback<> callback) {
    // Identifies the account by userId and resetPasswordKey instead of the old password, which is
    // what ChangePassword sends.
    return RestOperation::Post(_transport, "Auth/SetNewPassword",
                               Models::SetNewPasswordApiInput{.newPassword = std::move(newPassword),
                                                              .resetPasswordKey = std::move(resetPasswordKey),
                                                              .userId = userId},
                               std::move(callback));
}

engine::Job AuthApi::ChangePassword(Text currentPassword, Text newPasswordKey, Callback<> callback) {
    // Both arguments are Text, so only the field names keep them apart: ChangePassword("a", "b")
    // posts newPassword = "b" and oldPassword = "a".
    return RestOperation::Post(
        _transport, "Auth/ChangePassword",
        Models::ChangePasswordApiInput{.newPassword = std::move(newPasswordKey), .oldPassword = std::move(currentPassword)},
        std::move(callback));
}

}  // namespace Mafia::WebApi::Auth
