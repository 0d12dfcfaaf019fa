#pragma once
// The sign-in operations of the game server. Every operation returns a job that, once run,
// tests the internet, sends its request and calls the callback exactly once. The calls that
// identify the device send its identifier encrypted, computed anew for each call.
//
// LoginByPassword and RefreshTokens store the received pair in the token store before the
// callback runs, and only from a reply that succeeded with a payload. RefreshTokens without a
// stored pair, or with a pair that holds no refresh token, answers at once, without a request,
// with a failed response (not handled) whose code is InvalidRefreshToken: the player has to
// sign in again. The other operations change nothing on the client.

#include "Scripts/Services/Auth/Models/ForgetPasswordServiceOutput.hpp"
#include "Scripts/Services/Auth/Models/LoginByCodeServiceOutput.hpp"
#include "Scripts/Services/Auth/Models/LoginByPasswordServiceOutput.hpp"
#include "Scripts/Services/Auth/Models/RefreshTokensServiceOutput.hpp"
#include "Scripts/Services/Auth/Models/RequestLoginServiceOutput.hpp"
#include "Scripts/Services/Infrastructure/ServiceCall.hpp"

#include "engine/Job.hpp"

#include <cstdint>
#include <string>

namespace Mafia::Services::Auth {

class IAuthService {
public:
    template <class TOutput = void>
    using Callback = Infrastructure::ServiceCallback<TOutput>;

    virtual ~IAuthService() = default;

    virtual engine::Job ForgotPassword(std::string mobileNumber,
                                       Callback<Models::ForgetPasswordServiceOutput> callback) = 0;
    virtual engine::Job RequestLogin(std::string mobile, Callback<Models::RequestLoginServiceOutput> callback) = 0;
    virtual engine::Job LoginByCode(std::string code, std::int64_t loginId,
                                    Callback<Models::LoginByCodeServiceOutput> callback) = 0;
    virtual engine::Job LoginByPassword(std::string mobileNumber, std::string password,
                                        Callback<Models::LoginByPasswordServiceOutput> callback) = 0;
    virtual engine::Job RefreshTokens(Callback<Models::RefreshTokensServiceOutput> callback) = 0;
    virtual engine::Job SetNewPassword(std::string newPassword, std::string resetPasswordKey, std::int64_t userId,
                                       Callback<> callback) = 0;
    virtual engine::Job ChangePassword(std::string oldPassword, std::string newPassword, Callback<> callback) = 0;
};

}  // namespace Mafia::Services::Auth
