#pragma once
// The Accounts area of the game server: the rules acceptance, the look worn, the display name,
// the sign-up profile, and two operations nothing reaches (the age flag, the account read).
// All but GetAccountData are envelope-only POSTs of a compact JSON body; AcceptRules posts an
// empty body.
//
// Each operation returns a job that, once run, sends its request and calls the callback
// exactly once with the response (failures in its flags); nothing is sent before that.

#include "Scripts/Services/Startup/Models/Gender.hpp"
#include "Scripts/WebApi/Account/Models/GetAccountDataApiOutput.hpp"
#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"

#include "engine/Job.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Mafia::WebApi::Account {

class IAccountApi {
public:
    template <class TPayload = void>
    using Callback = std::function<void(Infrastructure::HttpResponse<TPayload>)>;
    using Text = std::optional<std::string>;

    virtual ~IAccountApi() = default;

    virtual engine::Job GetAccountData(Callback<Models::GetAccountDataApiOutput> callback) = 0;
    virtual engine::Job SetAge(bool underSixteen, Callback<> callback) = 0;
    virtual engine::Job SetAvatar(std::int32_t avatar, Callback<> callback) = 0;
    virtual engine::Job SetFrame(std::int32_t frame, Callback<> callback) = 0;
    virtual engine::Job SetCrown(std::int32_t crown, Callback<> callback) = 0;
    virtual engine::Job AcceptRules(Callback<> callback) = 0;
    virtual engine::Job SetDisplayName(Text displayName, Callback<> callback) = 0;
    // Posts the same body as SetDisplayName, to its own path.
    virtual engine::Job ChangeDisplayName(Text displayName, Callback<> callback) = 0;
    virtual engine::Job SetProfile(Text displayName, std::int32_t avatar, Services::Startup::Models::Gender gender,
                                   std::int32_t persianDay, std::int32_t persianMonth, std::int32_t persianYear,
                                   Callback<> callback) = 0;
};

}  // namespace Mafia::WebApi::Account
