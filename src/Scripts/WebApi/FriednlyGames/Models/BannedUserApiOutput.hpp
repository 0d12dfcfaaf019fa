#pragma once
// A user banned from the player's lobby.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Mafia::WebApi::FriednlyGames::Models {

struct BannedUserApiOutput {
    std::string displayName{};
    std::int64_t id = 0;  // what an unban takes
};

BOOST_DESCRIBE_STRUCT(BannedUserApiOutput, (), (displayName, id))

}  // namespace Mafia::WebApi::FriednlyGames::Models
