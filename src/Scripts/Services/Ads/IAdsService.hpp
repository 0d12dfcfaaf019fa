#pragma once
// The report of a rewarded video advertisement watched to its end, which earns the coins the
// server settings name and blocks the next video until the time the reply gives.
//
// RewardedVideoWereSeen returns a job that, once run, tests the internet, sends the report and
// calls the callback exactly once. When the reply succeeded with code Ok, before the callback:
// the account's nextValidVideoAdTime takes the reply's time, and its coins rise by the
// settings' videoSeenCoinsReward through their setter (coins event); the output carries the
// time. Any other reply changes nothing and calls back without output. Its steps are written
// to the log whatever the debug switch says.

#include "Scripts/Services/Ads/Models/RewardedVideoWereSeenServiceOutput.hpp"
#include "Scripts/Services/Infrastructure/ServiceCall.hpp"

#include "engine/Job.hpp"

namespace Mafia::Services::Ads {

class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual engine::Job RewardedVideoWereSeen(
        Infrastructure::ServiceCallback<Models::RewardedVideoWereSeenServiceOutput> callback) = 0;
};

}  // namespace Mafia::Services::Ads
