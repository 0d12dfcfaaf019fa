#include "Scripts/WebApi/Users/UsersApi.hpp"

#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include <string>
#include <utility>

namespace Mafia::WebApi::Users {

using Infrastructure::RestOperation;
using Models::GetStatsApiOutput;

UsersApi::UsersApi(std::shared_ptr<Infrastructure::IHttpRequest> requests,
                   std::shared_ptr<Infrastructure::IUrlService> urls,
                   std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
                   std::shared_ptr<engine::net::HttpClient> http)
    : _transport(std::move(requests), std::move(urls), std::move(responses), nullptr, std::move(http)) {}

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
