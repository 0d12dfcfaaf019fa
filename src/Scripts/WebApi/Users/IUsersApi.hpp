#pragma once
// The users area of the REST interface: a player's public profile and statistics, by user id
// or by unique code.

#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"
#include "Scripts/WebApi/Users/Models/GetStatsApiOutput.hpp"

#include "engine/Job.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Mafia::WebApi::Users {

class IUsersApi {
public:
    template <class TPayload = void>
    using Callback = std::function<void(Infrastructure::HttpResponse<TPayload>)>;

    virtual ~IUsersApi() = default;

    // No id: the player's own statistics.
    virtual engine::Job GetStats(std::optional<std::int64_t> userId, Callback<Models::GetStatsApiOutput> callback) = 0;
    // NotFound when no player has that code.
    virtual engine::Job FindByUniqueCode(std::string uniqCode, Callback<Models::GetStatsApiOutput> callback) = 0;
};

}  // namespace Mafia::WebApi::Users
