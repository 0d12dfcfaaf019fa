/*
 * Builds the jobs that read the leaderboards. The row lists go through List and the rank boards
 * through Board. Both give ServiceCall the shared call context, a closure that sends the request
 * with the reply callback it receives, and a converter from the API models to the service models.
 * No board data is kept between calls, so they can be made in any order.
 */
#include "Scripts/Services/Leaderboards/LeaderboardsService.hpp"

#include "Scripts/Core/Utilities/CopyMembers.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::Services::Leaderboards {

using Core::Utilities::CopyMembers;
using Infrastructure::ServiceCall;
using Infrastructure::ServiceCallback;
using Models::LeaderboardUserServiceOutput;
using Models::RankLeaderboardServiceOutput;
using WebApi::Leaderboards::Models::PageIndex;
using WebApi::Leaderboards::Models::RankLeaderboardApiOutput;

// The context is filled with reachability first and responses second, the reverse of the parameter
// order.
LeaderboardsService::LeaderboardsService(std::shared_ptr<Api> api,
                                         std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                                         std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability)
    : _call{std::move(reachability), std::move(responses)}, _api(std::move(api)) {
    // Tests the members, because the parameters have been moved from by now and would read as
    // null.
    if (!_api || !_call.reachability || !_call.responses) throw std::invalid_argument("LeaderboardsService");
}

// The converter takes the rows themselves, not an optional, so unlike Board it has no say when a
// reply carries none.
engine::Job LeaderboardsService::List(ServiceCall::Rest<Api::Users> rest, ServiceCallback<Users> callback) {
    return ServiceCall::Run<Users, Api::Users>(
        _call, std::move(rest), [](const Api::Users& rows) { return CopyMembers<LeaderboardUserServiceOutput>(rows); },
        std::move(callback));
}

// A board is given even without a reply model, empty, so a page always has one to show.
engine::Job LeaderboardsService::Board(BoardRead read, std::int32_t pageIndex,
                                       ServiceCallback<RankLeaderboardServiceOutput> callback) {
    // RunWithReply passes the converter an optional, which lets a missing reply model still become
    // a board.
    return ServiceCall::RunWithReply<RankLeaderboardServiceOutput, RankLeaderboardApiOutput>(
        _call,
        [api = _api, read, pageIndex](auto reply) {
            // The parentheses around (*api).*read are required, since the call would otherwise
            // bind before the member pointer. The index is cast without a range check: 0 goes out
            // as 0, and a negative value is passed on too.
            return ((*api).*read)(static_cast<PageIndex>(pageIndex), std::move(reply));
        },
        [](const std::optional<RankLeaderboardApiOutput>& payload) {
            // Both branches yield a filled optional; without a payload it holds a default board,
            // with empty topUsers and no user.
            return std::optional<RankLeaderboardServiceOutput>(
                payload ? CopyMembers<RankLeaderboardServiceOutput>(*payload) : RankLeaderboardServiceOutput{});
        },
        std::move(callback));
}

engine::Job LeaderboardsService::GetNearbyUsersByLevel(ServiceCallback<Users> callback) {
    // The closure holds its own shared pointer to the API instead of this, so the API outlives the
    // call that built the job.
    return List([api = _api](auto reply) { return api->GetNearbyUsersByLevel(std::move(reply)); },
                std::move(callback));
}

engine::Job LeaderboardsService::GetNearbyUsersByScore(ServiceCallback<Users> callback) {
    return List([api = _api](auto reply) { return api->GetNearbyUsersByScore(std::move(reply)); },
                std::move(callback));
}

engine::Job LeaderboardsService::GetTopUsersByLevel(std::int32_t pageIndex, ServiceCallback<Users> callback) {
    return List(
        [api = _api, pageIndex](auto reply) {
            return api->GetTopUsersByLevel(static_cast<PageIndex>(pageIndex), std::move(reply));
        },
        std::move(callback));
}

engine::Job LeaderboardsService::GetTopUsersByScore(std::int32_t pageIndex, ServiceCallback<Users> callback) {
    return List(
        [api = _api, pageIndex](auto reply) {
            return api->GetTopUsersByScore(static_cast<PageIndex>(pageIndex), std::move(reply));
        },
        std::move(callback));
}

engine::Job LeaderboardsService::GetMonthlyTopUsers(std::int32_t pageIndex,
                                                    ServiceCallback<RankLeaderboardServiceOutput> callback) {
    // The member pointer is all that sets the three rank boards apart; paging and conversion are
    // the same for each.
    return Board(&Api::GetMonthlyTopUsers, pageIndex, std::move(callback));
}

engine::Job LeaderboardsService::GetSeasonlyTopUsers(std::int32_t pageIndex,
                                                     ServiceCallback<RankLeaderboardServiceOutput> callback) {
    return Board(&Api::GetSeasonlyTopUsers, pageIndex, std::move(callback));
}

engine::Job LeaderboardsService::GetWeeklyTopUsers(std::int32_t pageIndex,
                                                   ServiceCallback<RankLeaderboardServiceOutput> callback) {
    return Board(&Api::GetWeeklyTopUsers, pageIndex, std::move(callback));
}

}  // namespace Mafia::Services::Leaderboards
