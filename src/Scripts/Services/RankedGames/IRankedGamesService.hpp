#pragma once
// Ranked matchmaking: the setups that can be searched, starting a search for one (and keeping
// what the running search needs: its game mode and the tips shown while waiting), stopping it,
// and joining a running ranked game as a moderator.
//
// Every operation returns a job that, once run, tests the internet, sends its request and
// calls the callback exactly once. A search started with a success replaces searchingData
// before the callback; nothing clears it (a stopped search stays the latest one).

#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/Services/Infrastructure/ServiceCall.hpp"
#include "Scripts/Services/RankedGames/Models/RankedGameSetupServiceOutput.hpp"
#include "Scripts/Services/RankedGames/Models/StartSearchServiceOutput.hpp"

#include "engine/Job.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::RankedGames {

class IRankedGamesService {
public:
    template <class T = void>
    using Callback = Infrastructure::ServiceCallback<T>;

    virtual ~IRankedGamesService() = default;

    // The latest search started; null before the first.
    virtual std::shared_ptr<Models::StartSearchServiceOutput> searchingData() const = 0;
    virtual void set_searchingData(std::shared_ptr<Models::StartSearchServiceOutput> value) = 0;

    // customSetupId: the chosen setup's id, none for none.
    virtual engine::Job StartSearch(Domain::Enums::SetupType setupType, std::optional<std::int32_t> customSetupId,
                                    Callback<Models::StartSearchServiceOutput> callback) = 0;
    virtual engine::Job GetSetups(Callback<std::vector<Models::RankedGameSetupServiceOutput>> callback) = 0;
    virtual engine::Job StopSearch(Callback<> callback) = 0;
    virtual engine::Job JoinAsModerator(std::string gameId, Callback<> callback) = 0;
};

}  // namespace Mafia::Services::RankedGames
