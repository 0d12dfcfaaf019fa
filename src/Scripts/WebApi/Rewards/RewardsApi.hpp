/*
 * Declares the REST-backed daily-reward interface; its constructors come from RestArea, so it adds
 * no state of its own.
 */
#pragma once

#include "Scripts/WebApi/Infrastructure/RestArea.hpp"
#include "Scripts/WebApi/Rewards/IRewardsApi.hpp"

#include <memory>

namespace Mafia::WebApi::Achivments {

class RewardsApi final : public IRewardsApi, public Infrastructure::RestArea {
public:
    using RestArea::RestArea;

    engine::Job ClaimDailyReward(Callback<> callback) override;
};

}  // namespace Mafia::WebApi::Achivments
