#pragma once
// The RankedGames area of the REST interface: the setups offered for ranked play, the
// matchmaking search (started for a mode and setup, stopped with no arguments: the server
// knows the running one) and joining a running ranked game as a moderator.

#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"
#include "Scripts/WebApi/RankedGames/Models/RankedGameSetupApiOutput.hpp"
#include "Scripts/WebApi/RankedGames/Models/StartSearchingServiceOutput.hpp"

#include "engine/Job.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::WebApi::RankedGames {

class IRankedGamesApi {
public:
    template <class TPayload = void>
    using Callback = std::function<void(Infrastructure::HttpResponse<TPayload>)>;

    virtual ~IRankedGamesApi() = default;

    // customSetupId: the chosen ranked setup's id, none to send no setup.
    virtual engine::Job StartSearch(Domain::Enums::SetupType setupType, std::optional<std::int32_t> customSetupId,
                                    Callback<Models::StartSearchingServiceOutput> callback) = 0;
    virtual engine::Job GetSetups(Callback<std::vector<Models::RankedGameSetupApiOutput>> callback) = 0;
    virtual engine::Job StopSearch(Callback<> callback) = 0;
    virtual engine::Job JoinAsModerator(std::string gameId, Callback<> callback) = 0;
};

}  // namespace Mafia::WebApi::RankedGames
