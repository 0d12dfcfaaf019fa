/*
 * Declares the auth area over the REST transport, with two more services that serve LoginByCode
 * alone. The other operations depend only on their arguments and the transport from RestArea.
 */
#pragma once

#include "Scripts/Services/Analytics/AnalyticsService.hpp"
#include "Scripts/Services/Platform/IPlatformService.hpp"
#include "Scripts/WebApi/Auth/IAuthApi.hpp"
#include "Scripts/WebApi/Infrastructure/RestArea.hpp"

#include <memory>

namespace Mafia::WebApi::Auth {

// Unlike the areas that inherit RestArea's constructors, this one declares its own to receive the
// extra services. Inject lists the dependencies in the same order as the constructor parameters,
// so a change to one needs the same change in the other.
class AuthApi final : public IAuthApi, public Infrastructure::RestArea {
public:
    using Inject = engine::Inject<Infrastructure::RestTransport, Services::Platform::IPlatformService,
                                  Services::Analytics::AnalyticsService>;
    // The analytics service may be null: the body of LoginByCode then leaves its identifier out.
    AuthApi(std::shared_ptr<const Infrastructure::RestTransport> transport,
            std::shared_ptr<Services::Platform::IPlatformService> platform,
            std::shared_ptr<Services::Analytics::AnalyticsService> analytics);

    engine::Job ForgotPassword(Text mobileNumber, Text encryptedDeviceId,
                               Callback<Models::ForgetPasswordApiOutput> callback) override;
    engine::Job LoginByCode(Text code, std::int64_t loginId, Text encryptedDeviceId,
                            Callback<Models::LoginByCodeApiOutput> callback) override;
    engine::Job RequestLogin(Text mobileNumber, Text encryptedDeviceId,
                             Callback<Models::RequestLoginApiOutput> callback) override;
    engine::Job LoginByPassword(Text encryptedDeviceId, Text mobileNumber, Text password,
                                Services::Platform::Platform Platform, Text platformVersion,
                                Callback<Models::LoginByPasswordApiOutput> callback) override;
    engine::Job RefreshTokens(Services::Platform::Platform platform, Text platformVersion, Text refreshToken,
                              Text encryptedDeviceId, Callback<Models::RefreshTokensApiOutput> callback) override;
    engine::Job SetNewPassword(Text newPassword, Text resetPasswordKey, std::int64_t userId,
                               Callback<> callback) override;
    engine::Job ChangePassword(Text currentPassword, Text newPasswordKey, Callback<> callback) override;

private:
    // Coroutine behind LoginByCode. It receives the object as a raw pointer, which does not extend
    // its lifetime: the AuthApi must outlive any job returned by LoginByCode that may still run.
    static engine::Job PostLoginByCode(AuthApi* self, Text code, std::int64_t loginId, Text encryptedDeviceId,
                                       Callback<Models::LoginByCodeApiOutput> callback);

    // Never null once construction has succeeded.
    std::shared_ptr<Services::Platform::IPlatformService> _platform;
    // May be null, so test it before each use.
    std::shared_ptr<Services::Analytics::AnalyticsService> _analytics;
};

}  // namespace Mafia::WebApi::Auth
