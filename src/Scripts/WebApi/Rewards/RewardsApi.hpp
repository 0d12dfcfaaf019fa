#pragma once

#include "Scripts/WebApi/Infrastructure/IHttpRequest.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpResponseHandler.hpp"
#include "Scripts/WebApi/Infrastructure/IUrlService.hpp"
#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"
#include "Scripts/WebApi/Rewards/IRewardsApi.hpp"

#include "engine/Container.hpp"
#include "engine/net/HttpClient.hpp"

#include <memory>

namespace Mafia::WebApi::Achivments {

// Sends no model bodies, so it holds no serializer.
class RewardsApi final : public IRewardsApi {
public:
    using Inject = engine::Inject<Infrastructure::IHttpRequest, Infrastructure::IUrlService,
                                  Infrastructure::IHttpResponseHandler, engine::net::HttpClient>;
    RewardsApi(std::shared_ptr<Infrastructure::IHttpRequest> requests,
               std::shared_ptr<Infrastructure::IUrlService> urls,
               std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
               std::shared_ptr<engine::net::HttpClient> http);

    engine::Job ClaimDailyReward(Callback<> callback) override;

private:
    Infrastructure::RestTransport _transport;
};

}  // namespace Mafia::WebApi::Achivments
