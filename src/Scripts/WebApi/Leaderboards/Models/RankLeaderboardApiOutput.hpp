#pragma once
// A weekly, monthly or seasonal board with the signed-in player's own row.

#include "Scripts/WebApi/Leaderboards/Models/LeaderboardUserApiOutput.hpp"

#include <boost/describe/class.hpp>

#include <optional>
#include <vector>

namespace Mafia::WebApi::Leaderboards::Models {

struct RankLeaderboardApiOutput {
    std::vector<LeaderboardUserApiOutput> topUsers{};
    std::optional<LeaderboardUserApiOutput> user{};  // none: no own row to show
};

BOOST_DESCRIBE_STRUCT(RankLeaderboardApiOutput, (), (topUsers, user))

}  // namespace Mafia::WebApi::Leaderboards::Models
