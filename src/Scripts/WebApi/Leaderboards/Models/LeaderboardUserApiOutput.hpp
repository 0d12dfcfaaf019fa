#pragma once
// One row of a board.

#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Mafia::WebApi::Leaderboards::Models {

struct LeaderboardUserApiOutput {
    Core::Utilities::AvatarDetailsModel avatarDetails{};
    std::string displayName{};
    std::int32_t level = 0;  // shown on the level board
    std::int32_t rank = 0;   // the position on the board
    std::int32_t score = 0;  // shown on the rank boards
    std::int64_t userId = 0;
};

BOOST_DESCRIBE_STRUCT(LeaderboardUserApiOutput, (), (avatarDetails, displayName, level, rank, score, userId))

}  // namespace Mafia::WebApi::Leaderboards::Models
