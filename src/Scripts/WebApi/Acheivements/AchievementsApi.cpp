/*
 * Implements the list and the claim of achievements as two request jobs over the shared
 * _transport, with the outcome delivered through the callback.
 */
#include "Scripts/WebApi/Acheivements/AchievementsApi.hpp"

#include "Scripts/WebApi/Acheivements/Models/ClaimAchievementServiceInput.hpp"
#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include <utility>

namespace Mafia::WebApi::Achivments {

using Infrastructure::RestOperation;

engine::Job AchievementsApi::ClaimAchievement(Domain::Enums::AchievementType id, Callback<> callback) {
    // The id argument becomes the field named type: claiming Won posts type = Won.
    return RestOperation::Post(_transport, "Achievements/ClaimAchievement",
                               Models::ClaimAchievementServiceInput{.type = id}, std::move(callback));
}

engine::Job AchievementsApi::GetAchievements(Callback<std::vector<Models::AchievementApiOutput>> callback) {
    // The whole list arrives as one vector payload in a single callback, not one call per
    // achievement.
    return RestOperation::Get<std::vector<Models::AchievementApiOutput>>(_transport, "Achievements/GetAchievements", {},
                                                                         std::move(callback));
}

}  // namespace Mafia::WebApi::Achivments
