/*
 * Lists, adds and edits role setups by handing each request to ServiceCall::Run as a lambda that
 * starts the API call. Only GetSetups has a payload, which is mapped to the service's own type
 * before the callback gets it. The lambdas capture the API pointer and the arguments by value, not
 * this.
 */
#include "Scripts/Services/Setups/SetupsService.hpp"

#include "Scripts/Core/Extensions/ListExtentions.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::Services::Setups {

using Infrastructure::ServiceCall;
using ReplyHandler = ServiceCall::ReplyHandler<>;
using Roles = std::vector<Domain::Enums::RolePlayingGameRole>;
namespace api = WebApi::Setups::Models;

SetupsService::SetupsService(std::shared_ptr<WebApi::Setups::ISetupsApi> api,
                             std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                             std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability)
    : _call{std::move(reachability), std::move(responses)}, _api(std::move(api)) {
    // Tested after the moves, so it has to look at the members: the parameters are already empty.
    if (!_api || !_call.reachability || !_call.responses) throw std::invalid_argument("SetupsService");
}

engine::Job SetupsService::GetSetups(Callback<std::vector<Models::SetupServiceOutput>> callback) {
    // The first type is what the callback receives, the second what the API replies with; the
    // lambda after the request turns one into the other.
    return ServiceCall::Run<std::vector<Models::SetupServiceOutput>, std::vector<api::SetupForEditApiOutput>>(
        _call, [api = _api](auto reply) { return api->GetSetups(std::move(reply)); },
        [](const std::vector<api::SetupForEditApiOutput>& payload) {
            return Core::Extensions::ListExtentions::Select(payload, [](const api::SetupForEditApiOutput& setup) {
                return Models::SetupServiceOutput{
                    .id = setup.id, .title = setup.title, .isQuorvalenSetup = setup.isQuorvalenSetup, .roles = setup.roles};
            });
        },
        std::move(callback));
}

engine::Job SetupsService::Add(std::string title, Roles roles, Callback<> callback) {
    return ServiceCall::Run(
        _call,
        [api = _api, title = std::move(title), roles = std::move(roles)](ReplyHandler reply) {
            // The job runs after Add has returned, so the lambda owns the title and roles. It is
            // not mutable, so they are passed on as const and stay intact.
            return api->Add(title, roles, std::move(reply));
        },
        std::move(callback));
}

engine::Job SetupsService::Edit(std::int64_t id, std::string title, Roles roles, Callback<> callback) {
    return ServiceCall::Run(
        _call,
        [api = _api, id, title = std::move(title), roles = std::move(roles)](ReplyHandler reply) {
            // The same ownership as in Add, with the id choosing the setup to change.
            return api->Edit(id, title, roles, std::move(reply));
        },
        std::move(callback));
}

}  // namespace Mafia::Services::Setups
