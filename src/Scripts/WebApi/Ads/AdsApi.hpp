#pragma once

#include "Scripts/WebApi/Ads/IAdsApi.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpRequest.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpResponseHandler.hpp"
#include "Scripts/WebApi/Infrastructure/IUrlService.hpp"
#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"

#include "engine/Container.hpp"
#include "engine/net/HttpClient.hpp"

#include <memory>

namespace Mafia::WebApi::Ads {

// Sends no model bodies, so it holds no serializer.
class AdsApi final : public IAdsApi {
public:
    using Inject = engine::Inject<Infrastructure::IHttpRequest, Infrastructure::IUrlService,
                                  Infrastructure::IHttpResponseHandler, engine::net::HttpClient>;
    AdsApi(std::shared_ptr<Infrastructure::IHttpRequest> requests, std::shared_ptr<Infrastructure::IUrlService> urls,
           std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
           std::shared_ptr<engine::net::HttpClient> http);

    engine::Job RewardedVideoWereSeen(Callback<Models::MarkAdAsSeenApiOutput> callback) override;
    engine::Job VerifyEnergyRewardedVideoAd(Callback<Models::VerifyEnergyRewardedVideoAdApiOutput> callback) override;

private:
    Infrastructure::RestTransport _transport;
};

}  // namespace Mafia::WebApi::Ads
