#pragma once
// The body of a kick from the lobby: the member the owner removes.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::FriednlyGames::Models {

struct KickApiInput {
    std::int64_t userId = 0;
};

BOOST_DESCRIBE_STRUCT(KickApiInput, (), (userId))

}  // namespace Mafia::WebApi::FriednlyGames::Models
