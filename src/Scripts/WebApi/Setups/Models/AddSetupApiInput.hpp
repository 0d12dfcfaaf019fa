#pragma once
// The body of a new role setup. The roles go out in the caller's order, unchecked.

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Mafia::WebApi::Setups::Models {

struct AddSetupApiInput {
    std::string title{};
    std::vector<Domain::Enums::RolePlayingGameRole> roles{};
};

BOOST_DESCRIBE_STRUCT(AddSetupApiInput, (), (title, roles))

}  // namespace Mafia::WebApi::Setups::Models
