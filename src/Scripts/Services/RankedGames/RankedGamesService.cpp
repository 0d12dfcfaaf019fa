/*
 * Builds the ranked matchmaking jobs on top of ServiceCall::Run. Each operation supplies a closure
 * that sends its request through the API, and the two that return data add a conversion from the
 * API's model to the service's own. StartSearch also hooks in before the caller's callback to
 * store the result as the latest search, the only state that changes after construction.
 */
#include "Scripts/Services/RankedGames/RankedGamesService.hpp"

#include "Scripts/Core/Extensions/ListExtentions.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::Services::RankedGames {

using Infrastructure::ServiceCall;
using Infrastructure::ServiceResponse;
using ReplyHandler = ServiceCall::ReplyHandler<>;
namespace api = WebApi::RankedGames::Models;

RankedGamesService::RankedGamesService(std::shared_ptr<WebApi::RankedGames::IRankedGamesApi> api,
                                       std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                                       std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability)
    : _call{std::move(reachability), std::move(responses)}, _api(std::move(api)) {
    // The members are tested, not the parameters, which have been moved from by now and are null.
    if (!_api || !_call.reachability || !_call.responses) throw std::invalid_argument("RankedGamesService");
}

// Takes any value, null included, which puts the service back to its state before the first
// search.
void RankedGamesService::set_searchingData(std::shared_ptr<Models::StartSearchServiceOutput> value) {
    _searchingData = std::move(value);
}

// The mode is the one asked for: the reply names none.
engine::Job RankedGamesService::StartSearch(Domain::Enums::SetupType setupType,
                                            std::optional<std::int32_t> customSetupId,
                                            Callback<Models::StartSearchServiceOutput> callback) {
    return ServiceCall::Run<Models::StartSearchServiceOutput, api::StartSearchingServiceOutput>(
        _call,
        [api = _api, setupType, customSetupId](auto reply) {
            return api->StartSearch(setupType, customSetupId, std::move(reply));
        },
        [setupType](const api::StartSearchingServiceOutput& payload) {
            return Models::StartSearchServiceOutput{.setupType = setupType, .guides = payload.guides};
        },
        std::move(callback),
        {.beforeCallback = [this](const ServiceResponse<Models::StartSearchServiceOutput>& response) {
            // A failed search, or a success without a payload, leaves the previous search in
            // place.
            if (!response.isSucceeded || !response.output) return;
            // A new object is made rather than the old one overwritten, so whoever still holds the
            // earlier search keeps its mode and guides unchanged.
            _searchingData = std::make_shared<Models::StartSearchServiceOutput>(*response.output);
        }});
}

engine::Job RankedGamesService::GetSetups(Callback<std::vector<Models::RankedGameSetupServiceOutput>> callback) {
    return ServiceCall::Run<std::vector<Models::RankedGameSetupServiceOutput>, std::vector<api::RankedGameSetupApiOutput>>(
        _call, [api = _api](auto reply) { return api->GetSetups(std::move(reply)); },
        [](const std::vector<api::RankedGameSetupApiOutput>& payload) {
            // Converts row by row and field by field; a field added to both models must be added
            // here too, or it keeps its default.
            return Core::Extensions::ListExtentions::Select(payload, [](const api::RankedGameSetupApiOutput& setup) {
                return Models::RankedGameSetupServiceOutput{.setupType = setup.setupType,
                                                            .requiredLevel = setup.requiredLevel,
                                                            .id = setup.id,
                                                            .customSetupTitle = setup.customSetupTitle,
                                                            .customSetupRoles = setup.customSetupRoles,
                                                            .onlineCount = setup.onlineCount};
            });
        },
        std::move(callback));
}

// Leaves the stored search alone; only the request is sent.
engine::Job RankedGamesService::StopSearch(Callback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api](ReplyHandler reply) { return api->StopSearch(std::move(reply)); }, std::move(callback));
}

engine::Job RankedGamesService::JoinAsModerator(std::string gameId, Callback<> callback) {
    return ServiceCall::Run(
        _call,
        [api = _api, gameId = std::move(gameId)](ReplyHandler reply) {
            // The closure owns the id, so the caller's string need not last until the job runs. It
            // is passed on without a move because captures are const in a lambda that is not
            // mutable.
            return api->JoinAsModerator(gameId, std::move(reply));
        },
        std::move(callback));
}

}  // namespace Mafia::Services::RankedGames
