#include "Scripts/WebApi/Rewards/RewardsApi.hpp"

#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include <string>
#include <utility>

namespace Mafia::WebApi::Achivments {

using Infrastructure::RestOperation;

RewardsApi::RewardsApi(std::shared_ptr<Infrastructure::IHttpRequest> requests,
                       std::shared_ptr<Infrastructure::IUrlService> urls,
                       std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
                       std::shared_ptr<engine::net::HttpClient> http)
    : _transport(std::move(requests), std::move(urls), std::move(responses), nullptr, std::move(http)) {}

engine::Job RewardsApi::ClaimDailyReward(Callback<> callback) {
    return RestOperation::PostText(_transport, "Rewards/ClaimDailyReward", std::string(RestOperation::NoModelBody),
                                   std::move(callback));
}

}  // namespace Mafia::WebApi::Achivments
