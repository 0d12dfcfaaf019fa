#pragma once

#include "Scripts/WebApi/Infrastructure/IHttpRequest.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpResponseHandler.hpp"
#include "Scripts/WebApi/Infrastructure/IUrlService.hpp"
#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"
#include "Scripts/WebApi/RankedGames/IRankedGamesApi.hpp"

#include "engine/Container.hpp"
#include "engine/net/HttpClient.hpp"

#include <memory>

namespace Mafia::WebApi::RankedGames {

class RankedGamesApi final : public IRankedGamesApi {
public:
    using Inject = engine::Inject<Infrastructure::IHttpRequest, Infrastructure::IUrlService,
                                  Infrastructure::IHttpResponseHandler, Services::Serialization::ISerializerService,
                                  engine::net::HttpClient>;
    RankedGamesApi(std::shared_ptr<Infrastructure::IHttpRequest> requests,
                   std::shared_ptr<Infrastructure::IUrlService> urls,
                   std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
                   std::shared_ptr<Services::Serialization::ISerializerService> serializer,
                   std::shared_ptr<engine::net::HttpClient> http);

    engine::Job StartSearch(Domain::Enums::SetupType setupType, std::optional<std::int32_t> customSetupId,
                            Callback<Models::StartSearchingServiceOutput> callback) override;
    engine::Job GetSetups(Callback<std::vector<Models::RankedGameSetupApiOutput>> callback) override;
    engine::Job StopSearch(Callback<> callback) override;
    engine::Job JoinAsModerator(std::string gameId, Callback<> callback) override;

private:
    Infrastructure::RestTransport _transport;
};

}  // namespace Mafia::WebApi::RankedGames
