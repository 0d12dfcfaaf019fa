#pragma once
// The daily reward: the claim of the day's step of the ladder the shop shows.
//
// Claim returns a job that, once run, tests the internet, sends the claim and calls the
// callback exactly once. After the callback, and only when the reply succeeded with code Ok,
// the cached catalogue's ladder moves on (last claimed day plus one, nothing claimable) and the
// account's coins rise by coinsReward, through their setter (coins event). Without a cached
// catalogue only the coins change.

#include "Scripts/Services/Infrastructure/ServiceCall.hpp"

#include "engine/Job.hpp"

#include <cstdint>

namespace Mafia::Services::RewardService {

class IRewardsService {
public:
    virtual ~IRewardsService() = default;

    // coinsReward: the coins of the claimed day, as the catalogue lists them.
    virtual engine::Job Claim(std::int32_t coinsReward, Infrastructure::ServiceCallback<> callback) = 0;
};

}  // namespace Mafia::Services::RewardService
