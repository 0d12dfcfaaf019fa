/*
 * Declares the service that fetches games and their histories and holds the current game model of
 * each of the three modes. A model gets in by two ways: a fetch of that mode that succeeds with a
 * snapshot, or the setter. Either way the getter then returns it, so the last writer wins. The
 * three models are independent, and setting one doesn't clear the others.
 */
#pragma once

#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/WebApi/Games/IGameApi.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::Game {

class GameService final : public IGameService {
public:
    using Inject = engine::Inject<WebApi::Games::IGameApi, Infrastructure::IServiceResponseHandler,
                                  Infrastructure::InternetReachabilityChecker>;
    // Takes its dependencies in the order of the Inject list above and throws
    // std::invalid_argument if one of them is null.
    GameService(std::shared_ptr<WebApi::Games::IGameApi> api,
                std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability);

    // Null until a model has been fetched or set, so callers have to test it. The pointer is
    // shared, not a copy of the model: a change made through it is seen by all other holders.
    CommandoModel commandoData() const override { return _commandoData; }
    // Swaps the pointer only. Whoever still holds the earlier model keeps that object and won't
    // see the new one.
    void set_commandoData(CommandoModel value) override { _commandoData = std::move(value); }
    InterrogatorModel interrogatorData() const override { return _interrogatorData; }
    void set_interrogatorData(InterrogatorModel value) override { _interrogatorData = std::move(value); }
    RolePlayingModel rolePlayingData() const override { return _rolePlayingData; }
    void set_rolePlayingData(RolePlayingModel value) override { _rolePlayingData = std::move(value); }

    engine::Job GetCommandoGameHistory(std::string id,
                                       Callback<Models::CommandoGameHistoryServiceOutput> callback) override;
    engine::Job GetInterrogatorGameHistory(std::string id,
                                           Callback<Models::InterrogatorGameHistoryServiceOutput> callback) override;
    engine::Job GetRolePlayingGameHistory(std::string id,
                                          Callback<Models::RolePlayingGameHistoryServiceOutput> callback) override;
    // Unlike the history calls, the three game fetches can also replace the stored model of their
    // mode, and they do so before the callback runs.
    engine::Job GetCommandoGame(Callback<CommandoModel> callback) override;
    engine::Job GetInterrogatorGame(Callback<InterrogatorModel> callback) override;
    engine::Job GetRolePlayingGame(Callback<RolePlayingModel> callback) override;
    engine::Job GetGameHistories(Callback<std::vector<Models::GameHistoriesServiceOutput>> callback) override;
    engine::Job Leave(Callback<> callback) override;
    engine::Job JoinAsViewer(std::string gameId, Callback<> callback) override;
    engine::Job GetLiveGames(Callback<std::vector<Models::LiveGameServiceOutput>> callback) override;

private:
    // Copied into each call, so that a job holds its own share of the checker and the handler.
    Infrastructure::ServiceCallContext _call;
    std::shared_ptr<WebApi::Games::IGameApi> _api;
    CommandoModel _commandoData;
    InterrogatorModel _interrogatorData;
    RolePlayingModel _rolePlayingData;
};

// A live game of the REST reply or of the main hub's push, as the live-games page keeps it
// (not deleted, no cell height yet).
Models::LiveGameServiceOutput ToLiveGame(const WebApi::Games::Models::LiveGameApiOutput& game);

}  // namespace Mafia::Services::Game
