#pragma once
// One open lobby of the lobby list.

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::WebApi::FriednlyGames::Models {

struct LobbyApiOutput {
    std::string creatorDisplayName{};
    bool hasPassword = false;
    std::string id{};
    std::int32_t requiredUserCount = 0;  // players the game needs
    Domain::Enums::SetupType setupType = Domain::Enums::SetupType::Commando;
    std::string title{};  // its registered lobby name
    std::int32_t userCount = 0;
    std::int32_t moderatorCount = 0;
    std::int32_t level = 0;
    std::vector<Domain::Enums::RolePlayingGameRole> customGameRoles{};  // of its custom setup
    std::string customGameTitle{};
    bool isVip = false;
};

BOOST_DESCRIBE_STRUCT(LobbyApiOutput, (),
                      (creatorDisplayName, hasPassword, id, requiredUserCount, setupType, title, userCount,
                       moderatorCount, level, customGameRoles, customGameTitle, isVip))

}  // namespace Mafia::WebApi::FriednlyGames::Models
