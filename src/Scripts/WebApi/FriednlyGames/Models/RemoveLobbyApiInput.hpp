#pragma once
// The body of a lobby's removal by its owner.

#include <boost/describe/class.hpp>

#include <string>

namespace Mafia::WebApi::FriednlyGames::Models {

struct RemoveLobbyApiInput {
    std::string lobbyId{};
    std::string reason{};  // as the owner typed it
};

BOOST_DESCRIBE_STRUCT(RemoveLobbyApiInput, (), (lobbyId, reason))

}  // namespace Mafia::WebApi::FriednlyGames::Models
