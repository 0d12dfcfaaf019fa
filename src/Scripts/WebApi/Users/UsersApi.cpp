#include "Scripts/WebApi/Users/UsersApi.hpp"

#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include <string>
#include <utility>

namespace Mafia::WebApi::Users {

using Infrastructure::RestOperation;
using Models::GetStatsApiOutput;

// The pair goes out even without an id, with an empty value: the server then answers with
// the player's own statistics.
engine::Job UsersApi::GetStats(std::optional<std::int64_t> userId, Callback<GetStatsApiOutput> callback) {
    return RestOperation::Get<GetStatsApiOutput>(_transport, "Users/GetStats",
                                                 {"UserId", userId ? std::to_string(*userId) : std::string()},
                                                 std::move(callback));
}

engine::Job UsersApi::FindByUniqueCode(std::string uniqCode, Callback<GetStatsApiOutput> callback) {
    return RestOperation::Get<GetStatsApiOutput>(_transport, "Users/FindByUniqueCode",
                                                 {"UniqueCode", std::move(uniqCode)}, std::move(callback));
}

}  // namespace Mafia::WebApi::Users
