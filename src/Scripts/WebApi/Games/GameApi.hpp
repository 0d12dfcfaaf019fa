#pragma once

#include "Scripts/WebApi/Games/IGameApi.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpRequest.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpResponseHandler.hpp"
#include "Scripts/WebApi/Infrastructure/IUrlService.hpp"
#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"

#include "engine/Container.hpp"
#include "engine/net/HttpClient.hpp"

#include <memory>

namespace Mafia::WebApi::Games {

class GameApi final : public IGameApi {
public:
    using Inject = engine::Inject<Infrastructure::IHttpRequest, Infrastructure::IUrlService,
                                  Infrastructure::IHttpResponseHandler, Services::Serialization::ISerializerService,
                                  engine::net::HttpClient>;
    GameApi(std::shared_ptr<Infrastructure::IHttpRequest> requests, std::shared_ptr<Infrastructure::IUrlService> urls,
            std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
            std::shared_ptr<Services::Serialization::ISerializerService> serializer,
            std::shared_ptr<engine::net::HttpClient> http);

    engine::Job GetCommandoGame(Callback<Services::HubService::Models::CommandoGameSignalrModel> callback) override;
    engine::Job GetInterrogatorGame(
        Callback<Services::HubService::Models::InterrogatorGameSignalrModel> callback) override;
    engine::Job GetCustomGame(Callback<Services::HubService::Models::RolePlayingGameSignalrModel> callback) override;
    engine::Job GetCommandoGameHistory(std::string id,
                                       Callback<Models::GetCommandoGameHistoryApiOutput> callback) override;
    engine::Job GetInterrogatorGameHistory(std::string id,
                                           Callback<Models::GetInterrogatorGameHistoryApiOutput> callback) override;
    engine::Job GetCustomGameHistory(std::string id,
                                     Callback<Models::GetRolePlayingGameHistoryApiOutput> callback) override;
    engine::Job GetGameHistories(Callback<std::vector<Models::GameHistoriesApiOutput>> callback) override;
    engine::Job Leave(Callback<> callback) override;
    engine::Job GetLiveGames(Callback<std::vector<Models::LiveGameApiOutput>> callback) override;
    engine::Job JoinAsVeiwer(std::string gameId, Callback<> callback) override;

private:
    Infrastructure::RestTransport _transport;
};

}  // namespace Mafia::WebApi::Games
