#pragma once
// The Setups area of the REST interface: the player's role setups for RolePlaying games (a
// titled list of roles a lobby can be made with), listed, added and edited.

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"
#include "Scripts/WebApi/Setups/Models/SetupForEditApiOutput.hpp"

#include "engine/Job.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Mafia::WebApi::Setups {

class ISetupsApi {
public:
    template <class TPayload = void>
    using Callback = std::function<void(Infrastructure::HttpResponse<TPayload>)>;

    virtual ~ISetupsApi() = default;

    // The player's setups and the ones the service provides.
    virtual engine::Job GetSetups(Callback<std::vector<Models::SetupForEditApiOutput>> callback) = 0;
    virtual engine::Job Add(std::string title, std::vector<Domain::Enums::RolePlayingGameRole> roles,
                            Callback<> callback) = 0;
    virtual engine::Job Edit(std::int64_t id, std::string title, std::vector<Domain::Enums::RolePlayingGameRole> roles,
                             Callback<> callback) = 0;
};

}  // namespace Mafia::WebApi::Setups
