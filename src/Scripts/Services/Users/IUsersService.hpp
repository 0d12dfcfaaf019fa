#pragma once
// Other players, and the signed-in one, as the server knows them. Nothing is kept.
//
// Each operation returns a job that, once run, tests the internet, sends its request and calls
// the callback exactly once, with no output when the reply carried no model.

#include "Scripts/Services/Infrastructure/ServiceCall.hpp"
#include "Scripts/Services/Users/Models/FindByUniqCodeServiceOutput.hpp"
#include "Scripts/Services/Users/Models/GetStatsServiceOutput.hpp"

#include "engine/Job.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::Services::Users {

class IUsersService {
public:
    virtual ~IUsersService() = default;

    // No userId: the signed-in player's own statistics.
    virtual engine::Job GetStats(std::optional<std::int64_t> userId,
                                 Infrastructure::ServiceCallback<Models::GetStatsServiceOutput> callback) = 0;
    virtual engine::Job FindByUniqueCode(
        std::string uniqueCode, Infrastructure::ServiceCallback<Models::FindByUniqCodeServiceOutput> callback) = 0;
};

}  // namespace Mafia::Services::Users
