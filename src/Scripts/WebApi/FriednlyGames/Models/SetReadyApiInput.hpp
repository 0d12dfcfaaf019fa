#pragma once
// The body of the player's ready state in the lobby.

#include <boost/describe/class.hpp>

namespace Mafia::WebApi::FriednlyGames::Models {

struct SetReadyApiInput {
    bool isReady = false;
};

BOOST_DESCRIBE_STRUCT(SetReadyApiInput, (), (isReady))

}  // namespace Mafia::WebApi::FriednlyGames::Models
