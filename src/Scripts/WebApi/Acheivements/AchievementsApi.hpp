#pragma once

#include "Scripts/WebApi/Acheivements/IAchievementsApi.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpRequest.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpResponseHandler.hpp"
#include "Scripts/WebApi/Infrastructure/IUrlService.hpp"
#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"

#include "engine/Container.hpp"
#include "engine/net/HttpClient.hpp"

#include <memory>

namespace Mafia::WebApi::Achivments {

class AchievementsApi final : public IAchievementsApi {
public:
    using Inject =
        engine::Inject<Infrastructure::IHttpRequest, Infrastructure::IUrlService, Infrastructure::IHttpResponseHandler,
                       Services::Serialization::ISerializerService, engine::net::HttpClient>;
    AchievementsApi(std::shared_ptr<Infrastructure::IHttpRequest> requests,
                    std::shared_ptr<Infrastructure::IUrlService> urls,
                    std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
                    std::shared_ptr<Services::Serialization::ISerializerService> serializer,
                    std::shared_ptr<engine::net::HttpClient> http);

    engine::Job ClaimAchievement(Domain::Enums::AchievementType id, Callback<> callback) override;
    engine::Job GetAchievements(Callback<std::vector<Models::AchievementApiOutput>> callback) override;

private:
    Infrastructure::RestTransport _transport;
};

}  // namespace Mafia::WebApi::Achivments
