/*
 * Joins the achievements interface to RestArea, which holds the transport; the class adds no
 * state, so a claim does not update any list fetched earlier.
 */
#pragma once

#include "Scripts/WebApi/Acheivements/IAchievementsApi.hpp"
#include "Scripts/WebApi/Infrastructure/RestArea.hpp"

#include <memory>

namespace Mafia::WebApi::Achivments {

class AchievementsApi final : public IAchievementsApi, public Infrastructure::RestArea {
public:
    using RestArea::RestArea;

    engine::Job ClaimAchievement(Domain::Enums::AchievementType id, Callback<> callback) override;
    engine::Job GetAchievements(Callback<std::vector<Models::AchievementApiOutput>> callback) override;
};

}  // namespace Mafia::WebApi::Achivments
