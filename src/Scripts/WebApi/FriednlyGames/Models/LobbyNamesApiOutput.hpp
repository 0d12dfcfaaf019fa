#pragma once
// The player's registered lobby names, the free places and the prices of a name.

#include "Scripts/WebApi/FriednlyGames/Models/LobbyNameApiModel.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

namespace Mafia::WebApi::FriednlyGames::Models {

struct LobbyNamesApiOutput {
    std::vector<LobbyNameApiModel> lobbyNames{};
    std::int32_t registrableCount = 0;   // how many more the player may register
    std::int32_t addLobbyNameCoin = 0;   // coins for registering one
    std::int32_t editLobbyNameCoin = 0;  // coins for changing one
};

BOOST_DESCRIBE_STRUCT(LobbyNamesApiOutput, (), (lobbyNames, registrableCount, addLobbyNameCoin, editLobbyNameCoin))

}  // namespace Mafia::WebApi::FriednlyGames::Models
