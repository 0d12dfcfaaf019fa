/*
 * Claims the daily reward with a single POST. The body is the fixed no-model text, since the
 * request has no argument to carry.
 */
#include "Scripts/WebApi/Rewards/RewardsApi.hpp"

#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include <string>
#include <utility>

namespace Mafia::WebApi::Achivments {

using Infrastructure::RestOperation;

engine::Job RewardsApi::ClaimDailyReward(Callback<> callback) {
    return RestOperation::PostText(_transport, "Rewards/ClaimDailyReward", std::string(RestOperation::NoModelBody),
                                   std::move(callback));
}

}  // namespace Mafia::WebApi::Achivments
