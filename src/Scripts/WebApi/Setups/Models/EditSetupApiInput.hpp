#pragma once
// The body of a change to one of the player's role setups.

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::WebApi::Setups::Models {

struct EditSetupApiInput {
    std::int64_t id = 0;
    std::string title{};
    std::vector<Domain::Enums::RolePlayingGameRole> roles{};
};

BOOST_DESCRIBE_STRUCT(EditSetupApiInput, (), (id, title, roles))

}  // namespace Mafia::WebApi::Setups::Models
