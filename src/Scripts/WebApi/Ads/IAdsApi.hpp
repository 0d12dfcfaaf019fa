#pragma once
// The advertisement area of the REST interface: the report of a watched rewarded video.

#include "Scripts/WebApi/Ads/Models/MarkAdAsSeenApiOutput.hpp"
#include "Scripts/WebApi/Ads/Models/VerifyEnergyRewardedVideoAdApiOutput.hpp"
#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"

#include "engine/Job.hpp"

#include <functional>

namespace Mafia::WebApi::Ads {

class IAdsApi {
public:
    template <class TPayload = void>
    using Callback = std::function<void(Infrastructure::HttpResponse<TPayload>)>;

    virtual ~IAdsApi() = default;

    // Reports a watched video; the reply says when the next one may be watched.
    virtual engine::Job RewardedVideoWereSeen(Callback<Models::MarkAdAsSeenApiOutput> callback) = 0;
    // The same report, its reply read with a time that may be missing.
    virtual engine::Job VerifyEnergyRewardedVideoAd(
        Callback<Models::VerifyEnergyRewardedVideoAdApiOutput> callback) = 0;
};

}  // namespace Mafia::WebApi::Ads
