/*
 * Turns each ranked-games call into one REST request on the inherited transport and hands back the
 * job that RestOperation makes for it. Arguments are moved into a body model, and the callback is
 * moved along to receive the typed reply. Nothing is kept between calls, so starting and stopping
 * a search are linked only on the server.
 */
#include "Scripts/WebApi/RankedGames/RankedGamesApi.hpp"

#include "Scripts/WebApi/Games/Models/JoinAsVeiwerApiInput.hpp"
#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"
#include "Scripts/WebApi/RankedGames/Models/StartSearchingApiInput.hpp"

#include <utility>

namespace Mafia::WebApi::RankedGames {

using Infrastructure::RestOperation;

// An empty customSetupId is passed on as empty. Whether the id fits the setup type is not checked
// here.
engine::Job RankedGamesApi::StartSearch(Domain::Enums::SetupType setupType, std::optional<std::int32_t> customSetupId,
                                        Callback<Models::StartSearchingServiceOutput> callback) {
    return RestOperation::Post<Models::StartSearchingServiceOutput>(
        _transport, "RankedGames/StartSearchingBySetupType",
        Models::StartSearchingApiInput{.setupType = setupType, .customSetupId = customSetupId}, std::move(callback));
}

engine::Job RankedGamesApi::GetSetups(Callback<std::vector<Models::RankedGameSetupApiOutput>> callback) {
    // The empty braces are the query: this request takes no parameters.
    return RestOperation::Get<std::vector<Models::RankedGameSetupApiOutput>>(_transport, "RankedGames/GetSetups", {},
                                                                             std::move(callback));
}

// Names no setup: the server stops the search that is running.
engine::Job RankedGamesApi::StopSearch(Callback<> callback) {
    return RestOperation::PostText(_transport, "RankedGames/StopSearchingBySetupType",
                                   std::string(RestOperation::NoModelBody), std::move(callback));
}

// The same body as watching a game.
engine::Job RankedGamesApi::JoinAsModerator(std::string gameId, Callback<> callback) {
    // gameId is taken by value and moved, so the body owns its text and does not depend on the
    // caller's string.
    return RestOperation::Post(_transport, "RankedGames/JoinAsModerator",
                               Games::Models::JoinAsVeiwerApiInput{.gameId = std::move(gameId)}, std::move(callback));
}

}  // namespace Mafia::WebApi::RankedGames
