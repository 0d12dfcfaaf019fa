/*
 * Declares the leaderboard reader that the container builds from the web API, the response handler
 * and the reachability check. The public operations differ in the endpoint they name and the
 * output they give. They share two private helpers, one for plain row lists and one for rank
 * boards, which both work from the same call context.
 */
#pragma once

#include "Scripts/Services/Leaderboards/ILeaderboardsService.hpp"
#include "Scripts/WebApi/Leaderboards/ILeaderboardsApi.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::Leaderboards {

class LeaderboardsService final : public ILeaderboardsService {
public:
    using Inject = engine::Inject<WebApi::Leaderboards::ILeaderboardsApi, Infrastructure::IServiceResponseHandler,
                                  Infrastructure::InternetReachabilityChecker>;
    // Throws std::invalid_argument when any of the three is null, so the operations use them
    // without testing again.
    LeaderboardsService(std::shared_ptr<WebApi::Leaderboards::ILeaderboardsApi> api,
                        std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                        std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability);

    engine::Job GetNearbyUsersByLevel(Infrastructure::ServiceCallback<Users> callback) override;
    engine::Job GetNearbyUsersByScore(Infrastructure::ServiceCallback<Users> callback) override;
    engine::Job GetTopUsersByLevel(std::int32_t pageIndex, Infrastructure::ServiceCallback<Users> callback) override;
    engine::Job GetTopUsersByScore(std::int32_t pageIndex, Infrastructure::ServiceCallback<Users> callback) override;
    engine::Job GetMonthlyTopUsers(
        std::int32_t pageIndex,
        Infrastructure::ServiceCallback<Models::RankLeaderboardServiceOutput> callback) override;
    engine::Job GetSeasonlyTopUsers(
        std::int32_t pageIndex,
        Infrastructure::ServiceCallback<Models::RankLeaderboardServiceOutput> callback) override;
    engine::Job GetWeeklyTopUsers(
        std::int32_t pageIndex,
        Infrastructure::ServiceCallback<Models::RankLeaderboardServiceOutput> callback) override;

private:
    using Api = WebApi::Leaderboards::ILeaderboardsApi;
    using BoardRead = engine::Job (Api::*)(WebApi::Leaderboards::Models::PageIndex,
                                           Api::Callback<WebApi::Leaderboards::Models::RankLeaderboardApiOutput>);

    // rest is the request still to be sent: it is given the reply callback and returns the job
    // that does the sending.
    engine::Job List(Infrastructure::ServiceCall::Rest<Api::Users> rest,
                     Infrastructure::ServiceCallback<Users> callback);
    // read must match the BoardRead signature exactly, so an endpoint with other parameters or
    // another reply model needs its own path.
    engine::Job Board(BoardRead read, std::int32_t pageIndex,
                      Infrastructure::ServiceCallback<Models::RankLeaderboardServiceOutput> callback);

    // Holds the reachability check and the response handler, set once in the constructor and used
    // for every request.
    Infrastructure::ServiceCallContext _call;
    std::shared_ptr<Api> _api;
};

}  // namespace Mafia::Services::Leaderboards
