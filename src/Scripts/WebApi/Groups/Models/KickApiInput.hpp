#pragma once
// The member to remove from the player's group.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::Groups::Models {

struct KickApiInput {
    std::int64_t userId = 0;
};

BOOST_DESCRIBE_STRUCT(KickApiInput, (), (userId))

}  // namespace Mafia::WebApi::Groups::Models
