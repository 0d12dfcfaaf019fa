/*
 * Declares the concrete class behind IGameApi by joining that interface with RestArea. It adds no
 * fields and takes over RestArea's constructors, so an instance is built with whatever RestArea
 * needs. Each operation hands back an engine::Job and reports through its callback, where
 * Callback<> stands for a response without a payload.
 */
#pragma once

#include "Scripts/WebApi/Games/IGameApi.hpp"
#include "Scripts/WebApi/Infrastructure/RestArea.hpp"

#include <memory>

namespace Mafia::WebApi::Games {

class GameApi final : public IGameApi, public Infrastructure::RestArea {
public:
    using RestArea::RestArea;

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
    // The spelling is part of the interface: with override, renaming it here alone stops the
    // build, so change IGameApi and its callers together.
    engine::Job JoinAsVeiwer(std::string gameId, Callback<> callback) override;
};

}  // namespace Mafia::WebApi::Games
