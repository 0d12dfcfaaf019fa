#pragma once

#include "Scripts/Core/Time/DateTime.hpp"

namespace Mafia::Services::Ads::Models {

struct RewardedVideoWereSeenServiceOutput {
    Core::Time::DateTime nextValidTime;  // the earliest time at which the next rewarded video counts
};

}  // namespace Mafia::Services::Ads::Models
