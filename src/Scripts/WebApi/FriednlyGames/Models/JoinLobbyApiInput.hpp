#pragma once
// The body of a join: as a player, or as an invisible watcher (a ghost).

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace Mafia::WebApi::FriednlyGames::Models {

struct JoinLobbyApiInput {
    bool asGhost = false;
    std::string id{};                       // the lobby
    std::optional<std::string> password{};  // as typed; none for an open lobby and for a ghost
};

BOOST_DESCRIBE_STRUCT(JoinLobbyApiInput, (), (asGhost, id, password))

}  // namespace Mafia::WebApi::FriednlyGames::Models
