/*
 * Declares the GET-only client of the leaderboards. The interface gives callers the operations,
 * and RestArea supplies the transport that they run on. The methods return jobs that must be
 * advanced before a request goes out.
 */
#pragma once

#include "Scripts/WebApi/Infrastructure/RestArea.hpp"
#include "Scripts/WebApi/Leaderboards/ILeaderboardsApi.hpp"

#include <memory>

namespace Mafia::WebApi::Leaderboards {

// Sends no bodies, so it holds no serializer.
class LeaderboardsApi final : public ILeaderboardsApi, public Infrastructure::RestArea {
public:
    using RestArea::RestArea;

    // Takes no page: the request carries no query pairs.
    engine::Job GetNearbyUsersByLevel(Callback<Users> callback) override;
    engine::Job GetNearbyUsersByScore(Callback<Users> callback) override;
    engine::Job GetTopUsersByLevel(Models::PageIndex pageIndex, Callback<Users> callback) override;
    engine::Job GetTopUsersByScore(Models::PageIndex pageIndex, Callback<Users> callback) override;
    // The rank boards deliver RankLeaderboardApiOutput, whose user is empty when there is no own
    // row, so callbacks must test it.
    engine::Job GetMonthlyTopUsers(Models::PageIndex pageIndex,
                                   Callback<Models::RankLeaderboardApiOutput> callback) override;
    engine::Job GetSeasonlyTopUsers(Models::PageIndex pageIndex,
                                    Callback<Models::RankLeaderboardApiOutput> callback) override;
    engine::Job GetWeeklyTopUsers(Models::PageIndex pageIndex,
                                  Callback<Models::RankLeaderboardApiOutput> callback) override;
};

}  // namespace Mafia::WebApi::Leaderboards
