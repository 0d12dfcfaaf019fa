/*
 * Turns each leaderboard read into a GET job run by RestOperation. A method picks the path, the
 * query pairs and the output type, and the template argument decides how the reply's model is
 * decoded. Nothing is sent during the call itself: the returned job does the work once it is
 * advanced, and reports through the callback.
 */
#include "Scripts/WebApi/Leaderboards/LeaderboardsApi.hpp"

#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Mafia::WebApi::Leaderboards {

using Infrastructure::RestOperation;
using Models::PageIndex;
using Models::RankLeaderboardApiOutput;

namespace {

// The one query pair of a paged read: the page's number, never its name.
std::vector<std::string> PageQuery(PageIndex pageIndex) {
    // The enum's values start at 1, so no offset is added: PageIndex::Page2 gives {"Page", "2"}.
    // The value is not range-checked here.
    return {"Page", std::to_string(static_cast<std::int32_t>(pageIndex))};
}

}  // namespace

engine::Job LeaderboardsApi::GetNearbyUsersByLevel(Callback<Users> callback) {
    // Get takes the transport by value, so the job keeps its own pointers to the services and does
    // not read this object later. The empty braces mean no query pairs.
    return RestOperation::Get<Users>(_transport, "Leaderboards/GetNearbyLevelUsers", {}, std::move(callback));
}

engine::Job LeaderboardsApi::GetNearbyUsersByScore(Callback<Users> callback) {
    return RestOperation::Get<Users>(_transport, "Leaderboards/GetNearbyUsersOrderedByScore", {}, std::move(callback));
}

engine::Job LeaderboardsApi::GetTopUsersByLevel(PageIndex pageIndex, Callback<Users> callback) {
    return RestOperation::Get<Users>(_transport, "Leaderboards/GetTopLevelUsers", PageQuery(pageIndex),
                                     std::move(callback));
}

engine::Job LeaderboardsApi::GetTopUsersByScore(PageIndex pageIndex, Callback<Users> callback) {
    // Same row type and page pair as the level board; only the path selects the ordering.
    return RestOperation::Get<Users>(_transport, "Leaderboards/GetTopUsersOrderedByScore", PageQuery(pageIndex),
                                     std::move(callback));
}

engine::Job LeaderboardsApi::GetMonthlyTopUsers(PageIndex pageIndex, Callback<RankLeaderboardApiOutput> callback) {
    // The rank boards decode to one object, not a bare list, because the player's own row travels
    // beside the top rows.
    return RestOperation::Get<RankLeaderboardApiOutput>(_transport, "Leaderboards/GetMonthlyTopUsers",
                                                        PageQuery(pageIndex), std::move(callback));
}

engine::Job LeaderboardsApi::GetSeasonlyTopUsers(PageIndex pageIndex, Callback<RankLeaderboardApiOutput> callback) {
    return RestOperation::Get<RankLeaderboardApiOutput>(_transport, "Leaderboards/GetSeasonlyTopUsers",
                                                        PageQuery(pageIndex), std::move(callback));
}

engine::Job LeaderboardsApi::GetWeeklyTopUsers(PageIndex pageIndex, Callback<RankLeaderboardApiOutput> callback) {
    // With PageIndex::Page2 this sends Page=2, which asks for the week before the running one.
    return RestOperation::Get<RankLeaderboardApiOutput>(_transport, "Leaderboards/GetWeeklyTopUsers",
                                                        PageQuery(pageIndex), std::move(callback));
}

}  // namespace Mafia::WebApi::Leaderboards
