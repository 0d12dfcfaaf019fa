#pragma once
// The body of a change of a registered lobby name.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Mafia::WebApi::FriednlyGames::Models {

struct EditeLobbyNameApiInput {
    std::int32_t id = 0;  // the registered name
    std::string name{};   // its new text
};

BOOST_DESCRIBE_STRUCT(EditeLobbyNameApiInput, (), (id, name))

}  // namespace Mafia::WebApi::FriednlyGames::Models
