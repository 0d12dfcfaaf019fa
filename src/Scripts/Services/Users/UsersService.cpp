/*
 * Turns user requests into jobs and their replies into the service's own models. Both operations
 * hand ServiceCall::Run the shared call context, a function that sends the request, a function
 * that maps the reply, and the caller's callback. Both requests are answered with a
 * GetStatsApiOutput: GetStats maps it through MapStats, which may need the badge service, and
 * FindByUniqueCode keeps just a short card of it.
 */
#include "Scripts/Services/Users/UsersService.hpp"

#include "Scripts/Core/Utilities/CopyMembers.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::Services::Users {

using Core::Utilities::CopyMembers;
using Infrastructure::ServiceCall;
using Infrastructure::ServiceCallback;
using Models::FindByUniqCodeServiceOutput;
using Models::GetStatsServiceOutput;
using WebApi::Users::Models::GetStatsApiOutput;
using RolePlayingBlock = GetStatsServiceOutput::RolePlayingGameStatsModel;

UsersService::UsersService(std::shared_ptr<WebApi::Users::IUsersApi> api,
                           std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                           std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                           std::shared_ptr<Badge::IBadgeService> badges)
    : _call{std::move(reachability), std::move(responses)}, _api(std::move(api)), _badges(std::move(badges)) {
    // The members are tested rather than the parameters, because the parameters were moved from
    // above and are null by now. Past this point the methods use all four without a check.
    if (!_api || !_call.reachability || !_call.responses || !_badges) throw std::invalid_argument("UsersService");
}

// Each block is copied whole from the block of its own name; a RolePlaying block the reply
// leaves out is all zeros, as are the other blocks and the league record the reader leaves at
// their defaults.
GetStatsServiceOutput UsersService::MapStats(const GetStatsApiOutput& reply) const {
    // The reply's id becomes userId here; the other fields keep their names. The group starts as
    // none and is filled in below, since its badge has to be decoded first. The initializers must
    // follow the order in which the struct declares its fields, so a new field goes at the same
    // place in both.
    GetStatsServiceOutput stats{
        .asModeratorCount = reply.asModeratorCount,
        .independentWins = reply.independentWins,
        .avatarDetails = reply.avatarDetails,
        .citizenWins = reply.citizenWins,
        .displayName = reply.displayName,
        .friendlyWins = reply.friendlyWins,
        .group = std::nullopt,
        .level = reply.level,
        .mafiaWins = reply.mafiaWins,
        .playedTime = reply.playedTime,
        .rank = reply.rank,
        .rankedWins = reply.rankedWins,
        .score = reply.score,
        .maxScoreRecord = reply.maxScoreRecord,
        .uniqueCode = reply.uniqueCode,
        .userId = reply.id,
        .commandoFriendlyGameStats = reply.commandoFriendlyGameStats,
        .commandoRankedGameStats = reply.commandoRankedGameStats,
        .interrogatorFriendlyGameStats = reply.interrogatorFriendlyGameStats,
        .interrogatorRankedGameStats = reply.interrogatorRankedGameStats,
        .customFriendlyGameStats = reply.customFriendlyGameStats.value_or(RolePlayingBlock{}),
        .customRankedGameStats = reply.customRankedGameStats.value_or(RolePlayingBlock{}),
        .leagueRecord = reply.leagueRecord,
    };
    // The badge service is asked only when the reply has a group; otherwise stats.group stays
    // none.
    if (reply.group) {
        stats.group = GetStatsServiceOutput::GroupModel{.uniqueCode = reply.group->uniqueCode,
                                                        .id = reply.group->id,
                                                        .title = reply.group->title,
                                                        .badge = _badges->GetBadgeModel(reply.group->badge)};
    }
    return stats;
}

engine::Job UsersService::GetStats(std::optional<std::int64_t> userId,
                                   ServiceCallback<GetStatsServiceOutput> callback) {
    // The request function holds its own share of the API, but the mapping function holds a bare
    // this, because MapStats reads _badges. The service must therefore still exist when the reply
    // is mapped.
    return ServiceCall::Run<GetStatsServiceOutput, GetStatsApiOutput>(
        _call, [api = _api, userId](auto reply) { return api->GetStats(userId, std::move(reply)); },
        [this](const GetStatsApiOutput& reply) { return MapStats(reply); }, std::move(callback));
}

engine::Job UsersService::FindByUniqueCode(std::string uniqueCode,
                                           ServiceCallback<FindByUniqCodeServiceOutput> callback) {
    // Unlike in GetStats, the mapping needs no badge service and captures nothing. Of the whole
    // statistics reply it keeps avatarDetails, displayName, level and id.
    return ServiceCall::Run<FindByUniqCodeServiceOutput, GetStatsApiOutput>(
        _call,
        [api = _api, uniqueCode = std::move(uniqueCode)](auto reply) {
            // The code was moved into the lambda, which outlives this method's parameter; the
            // lambda is not mutable, so its copy is passed on unchanged.
            return api->FindByUniqueCode(uniqueCode, std::move(reply));
        },
        [](const GetStatsApiOutput& reply) { return CopyMembers<FindByUniqCodeServiceOutput>(reply); },
        std::move(callback));
}

}  // namespace Mafia::Services::Users
