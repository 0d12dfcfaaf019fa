#pragma once
// The body of a new registered lobby name.

#include <boost/describe/class.hpp>

#include <string>

namespace Mafia::WebApi::FriednlyGames::Models {

struct AddLobbyNameApiInput {
    std::string name{};
};

BOOST_DESCRIBE_STRUCT(AddLobbyNameApiInput, (), (name))

}  // namespace Mafia::WebApi::FriednlyGames::Models
