#pragma once
// One role setup of the RolePlaying mode: a titled list of the roles dealt, one entry per
// player (a role dealt to three players stands in the list three times).

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::Services::Setups::Models {

struct SetupServiceOutput {
    std::int64_t id = 0;  // what Edit and a new lobby take
    std::string title{};
    bool isQuorvalenSetup = false;  // ships with the game: not one of the player's own
    std::vector<Domain::Enums::RolePlayingGameRole> roles{};

    friend bool operator==(const SetupServiceOutput&, const SetupServiceOutput&) = default;
};

}  // namespace Mafia::Services::Setups::Models
