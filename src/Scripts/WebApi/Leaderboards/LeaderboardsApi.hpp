#pragma once

#include "Scripts/WebApi/Infrastructure/IHttpRequest.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpResponseHandler.hpp"
#include "Scripts/WebApi/Infrastructure/IUrlService.hpp"
#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"
#include "Scripts/WebApi/Leaderboards/ILeaderboardsApi.hpp"

#include "engine/Container.hpp"
#include "engine/net/HttpClient.hpp"

#include <memory>

namespace Mafia::WebApi::Leaderboards {

// Sends no bodies, so it holds no serializer.
class LeaderboardsApi final : public ILeaderboardsApi {
public:
    using Inject = engine::Inject<Infrastructure::IHttpRequest, Infrastructure::IUrlService,
                                  Infrastructure::IHttpResponseHandler, engine::net::HttpClient>;
    LeaderboardsApi(std::shared_ptr<Infrastructure::IHttpRequest> requests,
                    std::shared_ptr<Infrastructure::IUrlService> urls,
                    std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
                    std::shared_ptr<engine::net::HttpClient> http);

    engine::Job GetNearbyUsersByLevel(Callback<Users> callback) override;
    engine::Job GetNearbyUsersByScore(Callback<Users> callback) override;
    engine::Job GetTopUsersByLevel(Models::PageIndex pageIndex, Callback<Users> callback) override;
    engine::Job GetTopUsersByScore(Models::PageIndex pageIndex, Callback<Users> callback) override;
    engine::Job GetMonthlyTopUsers(Models::PageIndex pageIndex,
                                   Callback<Models::RankLeaderboardApiOutput> callback) override;
    engine::Job GetSeasonlyTopUsers(Models::PageIndex pageIndex,
                                    Callback<Models::RankLeaderboardApiOutput> callback) override;
    engine::Job GetWeeklyTopUsers(Models::PageIndex pageIndex,
                                  Callback<Models::RankLeaderboardApiOutput> callback) override;

private:
    Infrastructure::RestTransport _transport;
};

}  // namespace Mafia::WebApi::Leaderboards
