#pragma once
// The achievements area of the REST interface: the player's achievements and their claims.

#include "Scripts/Domain/Enums/AchievementType.hpp"
#include "Scripts/WebApi/Acheivements/Models/AchievementApiOutput.hpp"
#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"

#include "engine/Job.hpp"

#include <functional>
#include <vector>

namespace Mafia::WebApi::Achivments {

class IAchievementsApi {
public:
    template <class TPayload = void>
    using Callback = std::function<void(Infrastructure::HttpResponse<TPayload>)>;

    virtual ~IAchievementsApi() = default;

    // Claims the reward of one achievement.
    virtual engine::Job ClaimAchievement(Domain::Enums::AchievementType id, Callback<> callback) = 0;
    virtual engine::Job GetAchievements(Callback<std::vector<Models::AchievementApiOutput>> callback) = 0;
};

}  // namespace Mafia::WebApi::Achivments
