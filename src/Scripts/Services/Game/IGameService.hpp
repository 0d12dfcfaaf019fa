#pragma once
// The REST road into games: the snapshot of the game the player is in or watches, per mode,
// turned into the mode's game-state model and kept; the player's past games and the full
// result of one; the live games that can be watched; joining one as a viewer; leaving.
//
// Every operation returns a job that, once run, tests the internet, sends its request and
// calls the callback exactly once. A snapshot fetch that succeeded with a snapshot stores the
// converted model in the mode's property before the callback, and the callback's output is
// that very object: what the caller changes on it (the game type, say) is what the property
// holds. Otherwise the caller gets a fresh empty model and the property keeps its model. The
// game tables write the properties too, on every pushed snapshot; nothing clears them.

#include "Scripts/Services/Game/Models/CommandoGameModelService.hpp"
#include "Scripts/Services/Game/Models/GameHistoriesServiceOutput.hpp"
#include "Scripts/Services/Game/Models/GameHistoryServiceOutputs.hpp"
#include "Scripts/Services/Game/Models/InterrogatorGameModelService.hpp"
#include "Scripts/Services/Game/Models/LiveGameServiceOutput.hpp"
#include "Scripts/Services/Game/Models/RolePlayingGameModelService.hpp"
#include "Scripts/Services/Infrastructure/ServiceCall.hpp"

#include "engine/Job.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Mafia::Services::Game {

class IGameService {
public:
    template <class T = void>
    using Callback = Infrastructure::ServiceCallback<T>;
    using CommandoModel = std::shared_ptr<Models::CommandoGameModelService>;
    using InterrogatorModel = std::shared_ptr<Models::InterrogatorGameModelService>;
    using RolePlayingModel = std::shared_ptr<Models::RolePlayingGameModelService>;

    virtual ~IGameService() = default;

    // The latest state of the mode's current game; null before the first.
    virtual CommandoModel commandoData() const = 0;
    virtual void set_commandoData(CommandoModel value) = 0;
    virtual InterrogatorModel interrogatorData() const = 0;
    virtual void set_interrogatorData(InterrogatorModel value) = 0;
    virtual RolePlayingModel rolePlayingData() const = 0;
    virtual void set_rolePlayingData(RolePlayingModel value) = 0;

    // The result of a finished game by its id; always an output, empty without a reply model.
    virtual engine::Job GetCommandoGameHistory(std::string id,
                                               Callback<Models::CommandoGameHistoryServiceOutput> callback) = 0;
    virtual engine::Job GetInterrogatorGameHistory(std::string id,
                                                   Callback<Models::InterrogatorGameHistoryServiceOutput> callback) = 0;
    virtual engine::Job GetRolePlayingGameHistory(std::string id,
                                                  Callback<Models::RolePlayingGameHistoryServiceOutput> callback) = 0;
    // The snapshot of the game the player is in or watches (the server knows which).
    virtual engine::Job GetCommandoGame(Callback<CommandoModel> callback) = 0;
    virtual engine::Job GetInterrogatorGame(Callback<InterrogatorModel> callback) = 0;
    virtual engine::Job GetRolePlayingGame(Callback<RolePlayingModel> callback) = 0;
    virtual engine::Job GetGameHistories(Callback<std::vector<Models::GameHistoriesServiceOutput>> callback) = 0;
    // Leaves the current game; the models stay.
    virtual engine::Job Leave(Callback<> callback) = 0;
    virtual engine::Job JoinAsViewer(std::string gameId, Callback<> callback) = 0;
    virtual engine::Job GetLiveGames(Callback<std::vector<Models::LiveGameServiceOutput>> callback) = 0;
};

}  // namespace Mafia::Services::Game
