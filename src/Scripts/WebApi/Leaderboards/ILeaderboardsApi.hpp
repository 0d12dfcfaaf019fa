#pragma once
// The Leaderboards area of the REST interface: the level board (its top page by page, and the
// part around the signed-in player), the same two reads of a board ordered by score, and the
// rank boards of the week, the month and the season. Every read is a GET; the paged ones send
// the page's number as "Page".

#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"
#include "Scripts/WebApi/Leaderboards/Models/LeaderboardUserApiOutput.hpp"
#include "Scripts/WebApi/Leaderboards/Models/PageIndex.hpp"
#include "Scripts/WebApi/Leaderboards/Models/RankLeaderboardApiOutput.hpp"

#include "engine/Job.hpp"

#include <functional>
#include <vector>

namespace Mafia::WebApi::Leaderboards {

class ILeaderboardsApi {
public:
    template <class TPayload = void>
    using Callback = std::function<void(Infrastructure::HttpResponse<TPayload>)>;
    using Users = std::vector<Models::LeaderboardUserApiOutput>;

    virtual ~ILeaderboardsApi() = default;

    virtual engine::Job GetNearbyUsersByLevel(Callback<Users> callback) = 0;
    virtual engine::Job GetNearbyUsersByScore(Callback<Users> callback) = 0;
    virtual engine::Job GetTopUsersByLevel(Models::PageIndex pageIndex, Callback<Users> callback) = 0;
    virtual engine::Job GetTopUsersByScore(Models::PageIndex pageIndex, Callback<Users> callback) = 0;
    // Page 1 is the running period, page 2 the one before.
    virtual engine::Job GetMonthlyTopUsers(Models::PageIndex pageIndex,
                                           Callback<Models::RankLeaderboardApiOutput> callback) = 0;
    virtual engine::Job GetSeasonlyTopUsers(Models::PageIndex pageIndex,
                                            Callback<Models::RankLeaderboardApiOutput> callback) = 0;
    virtual engine::Job GetWeeklyTopUsers(Models::PageIndex pageIndex,
                                          Callback<Models::RankLeaderboardApiOutput> callback) = 0;
};

}  // namespace Mafia::WebApi::Leaderboards
