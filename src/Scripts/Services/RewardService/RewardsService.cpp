#include "Scripts/Services/RewardService/RewardsService.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::Services::RewardService {

using Infrastructure::ServiceCall;
using Infrastructure::ServiceCallback;
using Infrastructure::ServiceResponse;

RewardsService::RewardsService(std::shared_ptr<WebApi::Achivments::IRewardsApi> api,
                               std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                               std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                               std::shared_ptr<Account::IAccountService> account,
                               std::shared_ptr<Shops::IShopService> shop)
    : _call{std::move(reachability), std::move(responses)},
      _api(std::move(api)),
      _account(std::move(account)),
      _shop(std::move(shop)) {
    if (!_api || !_call.reachability || !_call.responses || !_account || !_shop)
        throw std::invalid_argument("RewardsService");
}

// The coins come from the caller's catalogue row, not from the reply. The ladder lives in the
// cached catalogue, which the start-up loads before any page can claim; should there be none,
// the claim still pays, and the next catalogue brings the server's ladder.
engine::Job RewardsService::Claim(std::int32_t coinsReward, ServiceCallback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api](ServiceCall::ReplyHandler<> reply) { return api->ClaimDailyReward(std::move(reply)); },
        std::move(callback), {.afterCallback = [this, coinsReward](const ServiceResponse<>& response) {
            if (!response.isSucceeded || response.resultCode != Domain::Enums::ApiResultCode::Ok) return;
            if (const auto catalogue = _shop->shopData()) {
                catalogue->dailyRewardLastClaimedDay += 1;
                catalogue->dailyRewardClaimableDay = 0;
            }
            if (const auto account = _account->data()) account->AddCoins(coinsReward);
        }});
}

}  // namespace Mafia::Services::RewardService
