/*
 * Lists, adds and edits role setups, each through its own endpoint. The list is a GET with a typed
 * payload; the two changes are POSTs whose replies carry none, so a caller that wants the stored
 * result has to call GetSetups again.
 */
#include "Scripts/WebApi/Setups/SetupsApi.hpp"

#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"
#include "Scripts/WebApi/Setups/Models/AddSetupApiInput.hpp"
#include "Scripts/WebApi/Setups/Models/EditSetupApiInput.hpp"

#include <utility>

namespace Mafia::WebApi::Setups {

using Infrastructure::RestOperation;

engine::Job SetupsApi::GetSetups(Callback<std::vector<Models::SetupForEditApiOutput>> callback) {
    return RestOperation::Get<std::vector<Models::SetupForEditApiOutput>>(_transport, "Setups/GetSetups", {},
                                                                          std::move(callback));
}

engine::Job SetupsApi::Add(std::string title, std::vector<Domain::Enums::RolePlayingGameRole> roles,
                           Callback<> callback) {
    // Title and roles are moved, not copied; neither is checked for being empty.
    return RestOperation::Post(_transport, "Setups/Add",
                               Models::AddSetupApiInput{.title = std::move(title), .roles = std::move(roles)},
                               std::move(callback));
}

engine::Job SetupsApi::Edit(std::int64_t id, std::string title, std::vector<Domain::Enums::RolePlayingGameRole> roles,
                            Callback<> callback) {
    // Both title and roles are always in the body, so a caller changing only one must pass the
    // current value of the other. The id is the one GetSetups returned.
    return RestOperation::Post(
        _transport, "Setups/Edit",
        Models::EditSetupApiInput{.id = id, .title = std::move(title), .roles = std::move(roles)}, std::move(callback));
}

}  // namespace Mafia::WebApi::Setups
