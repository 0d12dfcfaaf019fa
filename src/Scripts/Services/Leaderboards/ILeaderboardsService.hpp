#pragma once
// The level and rank boards. Only reads: nothing is kept and nothing else changes.
//
// Each operation returns a job that, once run, tests the internet, sends its request and calls
// the callback exactly once. The four lists give the rows in the reply's order, or no output
// when the reply carried none. The three rank boards always give a board: without a reply
// model it has no rows and no own row. pageIndex is sent unchanged, as the query "Page".

#include "Scripts/Services/Infrastructure/ServiceCall.hpp"
#include "Scripts/Services/Leaderboards/Models/LeaderboardUserServiceOutput.hpp"
#include "Scripts/Services/Leaderboards/Models/RankLeaderboardServiceOutput.hpp"

#include "engine/Job.hpp"

#include <cstdint>
#include <vector>

namespace Mafia::Services::Leaderboards {

class ILeaderboardsService {
public:
    using Users = std::vector<Models::LeaderboardUserServiceOutput>;

    virtual ~ILeaderboardsService() = default;

    virtual engine::Job GetNearbyUsersByLevel(Infrastructure::ServiceCallback<Users> callback) = 0;
    virtual engine::Job GetNearbyUsersByScore(Infrastructure::ServiceCallback<Users> callback) = 0;
    virtual engine::Job GetTopUsersByLevel(std::int32_t pageIndex, Infrastructure::ServiceCallback<Users> callback) = 0;
    virtual engine::Job GetTopUsersByScore(std::int32_t pageIndex, Infrastructure::ServiceCallback<Users> callback) = 0;
    virtual engine::Job GetMonthlyTopUsers(
        std::int32_t pageIndex, Infrastructure::ServiceCallback<Models::RankLeaderboardServiceOutput> callback) = 0;
    virtual engine::Job GetSeasonlyTopUsers(
        std::int32_t pageIndex, Infrastructure::ServiceCallback<Models::RankLeaderboardServiceOutput> callback) = 0;
    virtual engine::Job GetWeeklyTopUsers(
        std::int32_t pageIndex, Infrastructure::ServiceCallback<Models::RankLeaderboardServiceOutput> callback) = 0;
};

}  // namespace Mafia::Services::Leaderboards
