/*
 * Fetches the player's achievements and claims their rewards, each as a single request run through
 * ServiceCall. A fetched list passes row by row through Map, which turns server rows into the form
 * the pages show; a claim brings back no rows and needs no mapping. No result is stored between
 * calls, so the operations can be used in any order.
 */
#include "Scripts/Services/AchievementService/AchievementsService.hpp"

#include "Scripts/Core/Extensions/ListExtentions.hpp"
#include "Scripts/Core/Utilities/CopyMembers.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::Services::AchievementService {

using Core::Utilities::CopyMembers;
using Domain::Enums::AchievementType;
using Infrastructure::ServiceCall;
using Infrastructure::ServiceCallback;
using Row = WebApi::Achivments::Models::AchievementApiOutput;

AchievementsService::AchievementsService(std::shared_ptr<WebApi::Achivments::IAchievementsApi> api,
                                         std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                                         std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability)
    : _call{std::move(reachability), std::move(responses)}, _api(std::move(api)) {
    // Tests the members because the parameters are already moved from.
    if (!_api || !_call.reachability || !_call.responses) throw std::invalid_argument("AchievementsService");
}

// Played time travels in minutes and is shown in whole hours, truncated (119 minutes are 1).
Models::AchievementServiceOutput AchievementsService::Map(const Row& row) {
    // The whole row is copied first, and the two values are then overwritten for PlayedMinutes
    // alone; other types keep the server's numbers.
    Models::AchievementServiceOutput item = CopyMembers<Models::AchievementServiceOutput>(row);
    if (row.type == AchievementType::PlayedMinutes) {
        // Integer division drops the remainder of each value separately: 150 of 600 minutes become
        // 2 of 10 hours, and 59 minutes show as 0.
        item.currentValue = row.currentValue / 60;
        item.maxValue = row.maxValue / 60;
    }
    return item;
}

engine::Job AchievementsService::ClaimAchievement(AchievementType type, ServiceCallback<> callback) {
    return ServiceCall::Run(
        _call,
        [api = _api, type](ServiceCall::ReplyHandler<> reply) { return api->ClaimAchievement(type, std::move(reply)); },
        std::move(callback));
}

engine::Job AchievementsService::GetAchievements(ServiceCallback<Achievements> callback) {
    // The template arguments name the output type and the reply's payload type, and Map leads from
    // one to the other.
    return ServiceCall::Run<Achievements, std::vector<Row>>(
        _call, [api = _api](auto reply) { return api->GetAchievements(std::move(reply)); },
        [](const std::vector<Row>& rows) { return Core::Extensions::ListExtentions::Select(rows, &Map); },
        std::move(callback));
}

}  // namespace Mafia::Services::AchievementService
