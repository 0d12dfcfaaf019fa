#pragma once

#include "Scripts/Domain/Enums/AchievementType.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>

namespace Mafia::Services::AchievementService::Models {

// One achievement of the signed-in player, with its progress and its reward.
struct AchievementServiceOutput {
    std::int32_t star = 0;  // stars earned so far
    Domain::Enums::AchievementType type = Domain::Enums::AchievementType::Won;
    std::int32_t maxValue = 0;      // the target of the next star; whole hours for PlayedMinutes
    std::int32_t currentValue = 0;  // the value reached; whole hours for PlayedMinutes
    std::optional<std::int32_t> coinReward;  // none when the reward pays no coins
    std::optional<std::int32_t> gemReward;   // none when the reward pays no gems
    bool claimable = false;

    friend bool operator==(const AchievementServiceOutput&, const AchievementServiceOutput&) = default;
};

BOOST_DESCRIBE_STRUCT(AchievementServiceOutput, (),
                      (star, type, maxValue, currentValue, coinReward, gemReward, claimable))

}  // namespace Mafia::Services::AchievementService::Models
