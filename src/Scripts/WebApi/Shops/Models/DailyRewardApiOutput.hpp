#pragma once
// One day of the daily-reward ladder.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::Shops::Models {

struct DailyRewardApiOutput {
    std::int32_t coins = 0;  // coins given for that day
    std::int32_t day = 0;    // the day's number on the ladder
    std::int32_t pictureId = 0;
};

BOOST_DESCRIBE_STRUCT(DailyRewardApiOutput, (), (coins, day, pictureId))

}  // namespace Mafia::WebApi::Shops::Models
