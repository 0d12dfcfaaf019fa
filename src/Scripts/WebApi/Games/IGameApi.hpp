#pragma once
// The Games area of the REST interface: the snapshot of the player's running game in each mode,
// the record of a finished game in each mode, the player's past games, the games being played
// now, watching one and leaving the current one. The server names the player by the request's
// authorisation only. Its paths and keys call the RolePlaying mode Custom.

#include "Scripts/Services/HubService/Models/CommandoGameSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorGameSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/RolePlayingGameSignalrModel.hpp"
#include "Scripts/WebApi/Games/Models/GameHistoriesApiOutput.hpp"
#include "Scripts/WebApi/Games/Models/GetCommandoGameHistoryApiOutput.hpp"
#include "Scripts/WebApi/Games/Models/GetInterrogatorGameHistoryApiOutput.hpp"
#include "Scripts/WebApi/Games/Models/GetRolePlayingGameHistoryApiOutput.hpp"
#include "Scripts/WebApi/Games/Models/LiveGameApiOutput.hpp"
#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"

#include "engine/Job.hpp"

#include <functional>
#include <string>
#include <vector>

namespace Mafia::WebApi::Games {

class IGameApi {
public:
    template <class TPayload = void>
    using Callback = std::function<void(Infrastructure::HttpResponse<TPayload>)>;

    virtual ~IGameApi() = default;

    // The running game's snapshot; NotFound when the player is in no game of that mode.
    virtual engine::Job GetCommandoGame(Callback<Services::HubService::Models::CommandoGameSignalrModel> callback) = 0;
    virtual engine::Job GetInterrogatorGame(
        Callback<Services::HubService::Models::InterrogatorGameSignalrModel> callback) = 0;
    virtual engine::Job GetCustomGame(Callback<Services::HubService::Models::RolePlayingGameSignalrModel> callback) = 0;
    // A finished game, by the gameId of its history row.
    virtual engine::Job GetCommandoGameHistory(std::string id,
                                               Callback<Models::GetCommandoGameHistoryApiOutput> callback) = 0;
    virtual engine::Job GetInterrogatorGameHistory(std::string id,
                                                   Callback<Models::GetInterrogatorGameHistoryApiOutput> callback) = 0;
    virtual engine::Job GetCustomGameHistory(std::string id,
                                             Callback<Models::GetRolePlayingGameHistoryApiOutput> callback) = 0;
    virtual engine::Job GetGameHistories(Callback<std::vector<Models::GameHistoriesApiOutput>> callback) = 0;
    virtual engine::Job Leave(Callback<> callback) = 0;
    virtual engine::Job GetLiveGames(Callback<std::vector<Models::LiveGameApiOutput>> callback) = 0;
    virtual engine::Job JoinAsVeiwer(std::string gameId, Callback<> callback) = 0;
};

}  // namespace Mafia::WebApi::Games
