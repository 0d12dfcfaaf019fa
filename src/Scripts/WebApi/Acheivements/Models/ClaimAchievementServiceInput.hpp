#pragma once
// The body of an achievement claim.

#include "Scripts/Domain/Enums/AchievementType.hpp"

#include <boost/describe/class.hpp>

namespace Mafia::WebApi::Achivments::Models {

struct ClaimAchievementServiceInput {
    Domain::Enums::AchievementType type = Domain::Enums::AchievementType::Won;  // whose reward is claimed
};

BOOST_DESCRIBE_STRUCT(ClaimAchievementServiceInput, (), (type))

}  // namespace Mafia::WebApi::Achivments::Models
