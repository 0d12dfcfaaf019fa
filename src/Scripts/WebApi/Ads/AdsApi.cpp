#include "Scripts/WebApi/Ads/AdsApi.hpp"

#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include <string>
#include <utility>

namespace Mafia::WebApi::Ads {

using Infrastructure::RestOperation;

engine::Job AdsApi::RewardedVideoWereSeen(Callback<Models::MarkAdAsSeenApiOutput> callback) {
    return RestOperation::PostText<Models::MarkAdAsSeenApiOutput>(
        _transport, "Ads/RewardedVideoWereSeen", std::string(RestOperation::NoModelBody), std::move(callback));
}

// The server knows one report of a watched video; only the reading of its reply differs.
engine::Job AdsApi::VerifyEnergyRewardedVideoAd(Callback<Models::VerifyEnergyRewardedVideoAdApiOutput> callback) {
    return RestOperation::PostText<Models::VerifyEnergyRewardedVideoAdApiOutput>(
        _transport, "Ads/RewardedVideoWereSeen", std::string(RestOperation::NoModelBody), std::move(callback));
}

}  // namespace Mafia::WebApi::Ads
