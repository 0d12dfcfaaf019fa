#pragma once
// The signed-in player's achievements and the claim of one achievement's reward. Nothing is
// kept and the account is not changed: after a successful claim the caller pays the reward
// and fetches the list again.
//
// Each operation returns a job that, once run, tests the internet, sends its request and calls
// the callback exactly once.

#include "Scripts/Domain/Enums/AchievementType.hpp"
#include "Scripts/Services/AchievementService/Models/AchievementServiceOutput.hpp"
#include "Scripts/Services/Infrastructure/ServiceCall.hpp"

#include "engine/Job.hpp"

#include <vector>

namespace Mafia::Services::AchievementService {

class IAchievementsService {
public:
    using Achievements = std::vector<Models::AchievementServiceOutput>;

    virtual ~IAchievementsService() = default;

    virtual engine::Job ClaimAchievement(Domain::Enums::AchievementType type,
                                         Infrastructure::ServiceCallback<> callback) = 0;
    // The list in the reply's order; no output when the reply carried none. The server counts
    // played time in minutes; the list gives it in whole hours.
    virtual engine::Job GetAchievements(Infrastructure::ServiceCallback<Achievements> callback) = 0;
};

}  // namespace Mafia::Services::AchievementService
