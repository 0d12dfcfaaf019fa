/*
 * Reads running and finished games, and joins or leaves one, each through a single REST operation
 * on the inherited `_transport`. The current-game reads deliver the hub service's own models, so a
 * change made to those for the hub also changes what these calls expect. The history reads have
 * output models of their own and pick the game by a text id.
 */
#include "Scripts/WebApi/Games/GameApi.hpp"

#include "Scripts/WebApi/Games/Models/JoinAsVeiwerApiInput.hpp"
#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include <utility>

namespace Mafia::WebApi::Games {

using Infrastructure::RestOperation;
using Services::HubService::Models::CommandoGameSignalrModel;
using Services::HubService::Models::InterrogatorGameSignalrModel;
using Services::HubService::Models::RolePlayingGameSignalrModel;

// Takes no game id, unlike the history call. Each kind of game has its own path and payload type,
// so the caller must know the kind before choosing the call.
engine::Job GameApi::GetCommandoGame(Callback<CommandoGameSignalrModel> callback) {
    return RestOperation::Get<CommandoGameSignalrModel>(_transport, "Games/GetCommandoGame", {}, std::move(callback));
}

engine::Job GameApi::GetInterrogatorGame(Callback<InterrogatorGameSignalrModel> callback) {
    return RestOperation::Get<InterrogatorGameSignalrModel>(_transport, "Games/GetInterrogatorGame", {},
                                                            std::move(callback));
}

// "Custom" in the path and method goes with "RolePlaying" in the model; the same pairing returns
// in GetCustomGameHistory.
engine::Job GameApi::GetCustomGame(Callback<RolePlayingGameSignalrModel> callback) {
    return RestOperation::Get<RolePlayingGameSignalrModel>(_transport, "Games/GetCustomGame", {}, std::move(callback));
}

// The parameter is named plainly "id" in all three history calls; the path and the payload type
// are what tell them apart.
engine::Job GameApi::GetCommandoGameHistory(std::string id,
                                            Callback<Models::GetCommandoGameHistoryApiOutput> callback) {
    return RestOperation::Get<Models::GetCommandoGameHistoryApiOutput>(_transport, "Games/GetCommandoGameHistory",
                                                                       {"id", std::move(id)}, std::move(callback));
}

engine::Job GameApi::GetInterrogatorGameHistory(std::string id,
                                                Callback<Models::GetInterrogatorGameHistoryApiOutput> callback) {
    return RestOperation::Get<Models::GetInterrogatorGameHistoryApiOutput>(
        _transport, "Games/GetInterrogatorGameHistory", {"id", std::move(id)}, std::move(callback));
}

engine::Job GameApi::GetCustomGameHistory(std::string id,
                                          Callback<Models::GetRolePlayingGameHistoryApiOutput> callback) {
    return RestOperation::Get<Models::GetRolePlayingGameHistoryApiOutput>(_transport, "Games/GetCustomGameHistory",
                                                                          {"id", std::move(id)}, std::move(callback));
}

// The payload is the whole vector, so the callback gets the list in one response rather than one
// call per game.
engine::Job GameApi::GetGameHistories(Callback<std::vector<Models::GameHistoriesApiOutput>> callback) {
    return RestOperation::Get<std::vector<Models::GameHistoriesApiOutput>>(_transport, "Games/GetGameHistories", {},
                                                                           std::move(callback));
}

// Names no game and has no model to fill, so NoModelBody is sent as text, copied into a new string
// for each call.
engine::Job GameApi::Leave(Callback<> callback) {
    return RestOperation::PostText(_transport, "Games/Leave", std::string(RestOperation::NoModelBody),
                                   std::move(callback));
}

engine::Job GameApi::GetLiveGames(Callback<std::vector<Models::LiveGameApiOutput>> callback) {
    return RestOperation::Get<std::vector<Models::LiveGameApiOutput>>(_transport, "Games/GetLiveGames", {},
                                                                      std::move(callback));
}

// The path is spelled Viewer, the operation and its model Veiwer.
engine::Job GameApi::JoinAsVeiwer(std::string gameId, Callback<> callback) {
    // The callback carries no payload, so joining reports its outcome without returning any game
    // state.
    return RestOperation::Post(_transport, "Games/JoinAsViewer",
                               Models::JoinAsVeiwerApiInput{.gameId = std::move(gameId)}, std::move(callback));
}

}  // namespace Mafia::WebApi::Games
