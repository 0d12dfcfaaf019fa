/*
 * Declares the account service, which signs a player in, renews the token pair and changes
 * passwords, each as a job that reports through a callback. A forgotten password takes three calls
 * in order: ForgotPassword gives a loginId, LoginByCode turns it and the code into a
 * resetPasswordKey and a userId, and SetNewPassword takes those two. LoginByPassword and
 * RefreshTokens share the token service, where the first leaves the refresh token that the second
 * needs.
 */
#pragma once

#include "Scripts/Services/Auth/IAuthService.hpp"
#include "Scripts/Services/Cryptography/ICryptographyService.hpp"
#include "Scripts/Services/Platform/IPlatformService.hpp"
#include "Scripts/Services/SystemInfo/ISystemInfoService.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "Scripts/Services/Version/IVersionService.hpp"
#include "Scripts/WebApi/Auth/IAuthApi.hpp"

#include "engine/Container.hpp"

#include <memory>
#include <string>

namespace Mafia::Services::Auth {

class AuthService final : public IAuthService {
public:
    // The message of the refresh refused without a stored refresh token.
    static constexpr const char* NoStoredTokensMessage = "No stored refresh token";

    using Inject = engine::Inject<WebApi::Auth::IAuthApi, Infrastructure::IServiceResponseHandler,
                                  Infrastructure::InternetReachabilityChecker, UserToken::IUserTokenService,
                                  Platform::IPlatformService, Version::IVersionService,
                                  Cryptography::ICryptographyService, SystemInfo::ISystemInfoService>;
    // The parameters follow the order of the types in Inject, so change both together. A null one
    // throws std::invalid_argument.
    AuthService(std::shared_ptr<WebApi::Auth::IAuthApi> api,
                std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                std::shared_ptr<UserToken::IUserTokenService> tokens,
                std::shared_ptr<Platform::IPlatformService> platform,
                std::shared_ptr<Version::IVersionService> version,
                std::shared_ptr<Cryptography::ICryptographyService> cryptography,
                std::shared_ptr<SystemInfo::ISystemInfoService> systemInfo);

    engine::Job ForgotPassword(std::string mobileNumber,
                               Callback<Models::ForgetPasswordServiceOutput> callback) override;
    engine::Job RequestLogin(std::string mobile, Callback<Models::RequestLoginServiceOutput> callback) override;
    // Stores no tokens; resetPasswordKey is empty when the reply has none.
    engine::Job LoginByCode(std::string code, std::int64_t loginId,
                            Callback<Models::LoginByCodeServiceOutput> callback) override;
    // On success the callback already finds the new pair in the token service.
    engine::Job LoginByPassword(std::string mobileNumber, std::string password,
                                Callback<Models::LoginByPasswordServiceOutput> callback) override;
    // Without a non-empty stored refresh token it is refused with InvalidRefreshToken and
    // NoStoredTokensMessage.
    engine::Job RefreshTokens(Callback<Models::RefreshTokensServiceOutput> callback) override;
    engine::Job SetNewPassword(std::string newPassword, std::string resetPasswordKey, std::int64_t userId,
                               Callback<> callback) override;
    engine::Job ChangePassword(std::string oldPassword, std::string newPassword, Callback<> callback) override;

private:
    // The device's identifier, encrypted for the server; made anew for every request.
    std::string EncryptedDeviceId() const;
    // Stores the pair of a reply that succeeded with a payload, before the callback runs.
    template <class TOutput>
    Infrastructure::ServiceCallHooks<TOutput> StoreTokens();

    // The reachability checker and the response handler, passed to ServiceCall::Run by each
    // request.
    Infrastructure::ServiceCallContext _call;
    std::shared_ptr<WebApi::Auth::IAuthApi> _api;
    // Read by RefreshTokens and written by the hooks of StoreTokens, which hold their own
    // reference to it.
    std::shared_ptr<UserToken::IUserTokenService> _tokens;
    std::shared_ptr<Platform::IPlatformService> _platform;
    std::shared_ptr<Version::IVersionService> _version;
    // Supplies both the encryption of the device identifier and the password for it.
    std::shared_ptr<Cryptography::ICryptographyService> _cryptography;
    std::shared_ptr<SystemInfo::ISystemInfoService> _systemInfo;
};

}  // namespace Mafia::Services::Auth
