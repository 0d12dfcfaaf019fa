#pragma once
// The role setups of the RolePlaying mode: listed (the player's own and the built-in ones),
// added and edited. No state is kept and the account is not touched: the gem price of adding
// or editing a setup is taken by the calling page after a success.
//
// Every operation returns a job that, once run, tests the internet, sends its request and
// calls the callback exactly once.

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Services/Infrastructure/ServiceCall.hpp"
#include "Scripts/Services/Setups/Models/SetupServiceOutput.hpp"

#include "engine/Job.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::Services::Setups {

class ISetupsService {
public:
    template <class T = void>
    using Callback = Infrastructure::ServiceCallback<T>;

    virtual ~ISetupsService() = default;

    virtual engine::Job GetSetups(Callback<std::vector<Models::SetupServiceOutput>> callback) = 0;
    // The roles go out in the caller's order, repeats included.
    virtual engine::Job Add(std::string title, std::vector<Domain::Enums::RolePlayingGameRole> roles,
                            Callback<> callback) = 0;
    virtual engine::Job Edit(std::int64_t id, std::string title, std::vector<Domain::Enums::RolePlayingGameRole> roles,
                             Callback<> callback) = 0;
};

}  // namespace Mafia::Services::Setups
