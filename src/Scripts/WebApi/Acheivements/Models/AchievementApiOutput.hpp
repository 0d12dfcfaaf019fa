#pragma once
// One achievement of the player, with its progress and its reward.

#include "Scripts/Domain/Enums/AchievementType.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>

namespace Mafia::WebApi::Achivments::Models {

struct AchievementApiOutput {
    std::int32_t star = 0;  // stars earned so far
    Domain::Enums::AchievementType type = Domain::Enums::AchievementType::Won;
    std::int32_t maxValue = 0;      // the target value
    std::int32_t currentValue = 0;  // the progress towards it (minutes for PlayedMinutes)
    std::optional<std::int32_t> coinReward{};
    std::optional<std::int32_t> gemReward{};
    bool claimable = false;  // a reward is waiting
};

BOOST_DESCRIBE_STRUCT(AchievementApiOutput, (), (star, type, maxValue, currentValue, coinReward, gemReward, claimable))

}  // namespace Mafia::WebApi::Achivments::Models
