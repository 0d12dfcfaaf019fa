#pragma once

#include "Scripts/Services/Leaderboards/Models/LeaderboardUserServiceOutput.hpp"

#include <boost/describe/class.hpp>

#include <optional>
#include <vector>

namespace Mafia::Services::Leaderboards::Models {

// A weekly, monthly or seasonal board with the signed-in player's own row.
struct RankLeaderboardServiceOutput {
    std::vector<LeaderboardUserServiceOutput> topUsers;  // in the reply's order; empty without rows
    std::optional<LeaderboardUserServiceOutput> user;     // none when the reply has no own row
};

BOOST_DESCRIBE_STRUCT(RankLeaderboardServiceOutput, (), (topUsers, user))

}  // namespace Mafia::Services::Leaderboards::Models
