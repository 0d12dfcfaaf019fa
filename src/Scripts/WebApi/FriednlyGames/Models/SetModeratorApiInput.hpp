#pragma once
// The body that makes a member a moderator of the lobby at a position.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::FriednlyGames::Models {

struct SetModeratorApiInput {
    std::int32_t position = 0;  // the lobby room offers 1 and 2
    std::int64_t userId = 0;
};

BOOST_DESCRIBE_STRUCT(SetModeratorApiInput, (), (position, userId))

}  // namespace Mafia::WebApi::FriednlyGames::Models
