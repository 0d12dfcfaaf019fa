#pragma once
// The body of watching a running game (the ranked area's join as a moderator sends it too).

#include <boost/describe/class.hpp>

#include <string>

namespace Mafia::WebApi::Games::Models {

struct JoinAsVeiwerApiInput {
    std::string gameId{};
};

BOOST_DESCRIBE_STRUCT(JoinAsVeiwerApiInput, (), (gameId))

}  // namespace Mafia::WebApi::Games::Models
