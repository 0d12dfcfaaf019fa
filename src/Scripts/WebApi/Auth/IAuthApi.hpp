#pragma once
// The Auth area of the game server: one-time codes, sign-in by code or password, the token
// refresh and the password operations. All seven are POSTs of a compact JSON body.
//
// Each operation returns a job that, once run, builds its body, sends it and calls the
// callback exactly once with the response (failures in its flags); nothing is sent before
// that. A null string argument is left out of the body; nothing is trimmed or validated.

#include "Scripts/Services/Platform/Platform.hpp"
#include "Scripts/WebApi/Auth/Models/ForgetPasswordApiOutput.hpp"
#include "Scripts/WebApi/Auth/Models/LoginByCodeApiOutput.hpp"
#include "Scripts/WebApi/Auth/Models/LoginByPasswordApiOutput.hpp"
#include "Scripts/WebApi/Auth/Models/RefreshTokensApiOutput.hpp"
#include "Scripts/WebApi/Auth/Models/RequestLoginApiOutput.hpp"
#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"

#include "engine/Job.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Mafia::WebApi::Auth {

class IAuthApi {
public:
    template <class TPayload = void>
    using Callback = std::function<void(Infrastructure::HttpResponse<TPayload>)>;
    using Text = std::optional<std::string>;

    virtual ~IAuthApi() = default;

    virtual engine::Job ForgotPassword(Text mobileNumber, Text encryptedDeviceId,
                                       Callback<Models::ForgetPasswordApiOutput> callback) = 0;
    // The body also carries the analytics identifier of this installation and the store
    // platform, both read when the body is made.
    virtual engine::Job LoginByCode(Text code, std::int64_t loginId, Text encryptedDeviceId,
                                    Callback<Models::LoginByCodeApiOutput> callback) = 0;
    virtual engine::Job RequestLogin(Text mobileNumber, Text encryptedDeviceId,
                                     Callback<Models::RequestLoginApiOutput> callback) = 0;
    virtual engine::Job LoginByPassword(Text encryptedDeviceId, Text mobileNumber, Text password,
                                        Services::Platform::Platform Platform, Text platformVersion,
                                        Callback<Models::LoginByPasswordApiOutput> callback) = 0;
    virtual engine::Job RefreshTokens(Services::Platform::Platform platform, Text platformVersion, Text refreshToken,
                                      Text encryptedDeviceId, Callback<Models::RefreshTokensApiOutput> callback) = 0;
    virtual engine::Job SetNewPassword(Text newPassword, Text resetPasswordKey, std::int64_t userId,
                                       Callback<> callback) = 0;
    // Posts oldPassword = currentPassword, newPassword = newPasswordKey.
    virtual engine::Job ChangePassword(Text currentPassword, Text newPasswordKey, Callback<> callback) = 0;
};

}  // namespace Mafia::WebApi::Auth
