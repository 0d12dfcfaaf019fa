#pragma once
// The body of a moderator's removal: the member who stops being one.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::FriednlyGames::Models {

struct RemoveModeratorApiInput {
    std::int64_t userId = 0;
};

BOOST_DESCRIBE_STRUCT(RemoveModeratorApiInput, (), (userId))

}  // namespace Mafia::WebApi::FriednlyGames::Models
