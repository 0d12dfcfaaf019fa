#pragma once
// One role setup of the setup list: the player's own, or one the service provides.

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::WebApi::Setups::Models {

struct SetupForEditApiOutput {
    std::int64_t id = 0;  // what editing it sends back
    std::string title{};
    bool isQuorvalenSetup = false;  // provided by the service: not editable by the player
    std::vector<Domain::Enums::RolePlayingGameRole> roles{};  // in order
};

BOOST_DESCRIBE_STRUCT(SetupForEditApiOutput, (), (id, title, isQuorvalenSetup, roles))

}  // namespace Mafia::WebApi::Setups::Models
