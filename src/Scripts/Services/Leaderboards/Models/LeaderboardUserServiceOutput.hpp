/*
 * Holds one leaderboard row as plain values and describes its members to Boost.Describe.
 */
#pragma once

#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Mafia::Services::Leaderboards::Models {

// One row of a board.
struct LeaderboardUserServiceOutput {
    Core::Utilities::AvatarDetailsModel avatarDetails;
    std::string displayName;
    std::int32_t level = 0;
    std::int32_t rank = 0;  // the place on the board
    std::int32_t score = 0;
    std::int64_t userId = 0;

    friend bool operator==(const LeaderboardUserServiceOutput&, const LeaderboardUserServiceOutput&) = default;
};

// A new member must be added to this list by hand: the defaulted comparison picks it up by itself,
// but code that walks the description would miss it.
BOOST_DESCRIBE_STRUCT(LeaderboardUserServiceOutput, (), (avatarDetails, displayName, level, rank, score, userId))

}  // namespace Mafia::Services::Leaderboards::Models
