/*
 * Declares the daily reward service, which sends the claim through the rewards API and then
 * updates the locally held shop catalogue and account to match. All five dependencies are
 * required: the constructor throws std::invalid_argument if one is null.
 */
#pragma once

#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/RewardService/IRewardsService.hpp"
#include "Scripts/Services/Shops/IShopService.hpp"
#include "Scripts/WebApi/Rewards/IRewardsApi.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::RewardService {

class RewardsService final : public IRewardsService {
public:
    using Inject = engine::Inject<WebApi::Achivments::IRewardsApi, Infrastructure::IServiceResponseHandler,
                                  Infrastructure::InternetReachabilityChecker, Account::IAccountService,
                                  Shops::IShopService>;
    RewardsService(std::shared_ptr<WebApi::Achivments::IRewardsApi> api,
                   std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                   std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                   std::shared_ptr<Account::IAccountService> account, std::shared_ptr<Shops::IShopService> shop);

    // The job's follow-up step uses this object through a plain pointer, so the service must
    // outlive the job.
    engine::Job Claim(std::int32_t coinsReward, Infrastructure::ServiceCallback<> callback) override;

private:
    Infrastructure::ServiceCallContext _call;
    std::shared_ptr<WebApi::Achivments::IRewardsApi> _api;
    std::shared_ptr<Account::IAccountService> _account;
    // Its catalogue is changed in place: last claimed day 3 becomes 4.
    std::shared_ptr<Shops::IShopService> _shop;
};

}  // namespace Mafia::Services::RewardService
