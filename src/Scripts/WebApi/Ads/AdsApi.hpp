/*
 * Joins the ads interface to RestArea's transport; both operations post the same report, so
 * running a job of each sends it twice.
 */
#pragma once

#include "Scripts/WebApi/Ads/IAdsApi.hpp"
#include "Scripts/WebApi/Infrastructure/RestArea.hpp"

#include <memory>

namespace Mafia::WebApi::Ads {

class AdsApi final : public IAdsApi, public Infrastructure::RestArea {
public:
    using RestArea::RestArea;

    engine::Job RewardedVideoWereSeen(Callback<Models::MarkAdAsSeenApiOutput> callback) override;
    engine::Job VerifyEnergyRewardedVideoAd(Callback<Models::VerifyEnergyRewardedVideoAdApiOutput> callback) override;
};

}  // namespace Mafia::WebApi::Ads
