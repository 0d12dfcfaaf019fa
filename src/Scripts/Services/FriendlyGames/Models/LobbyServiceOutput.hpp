#pragma once
// One lobby of the lobby list. Also the payload of the main hub's lobby-list messages, so the
// member names are its JSON keys.

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::Services::FriendlyGames::Models {

struct LobbyServiceOutput {
    std::string creatorDisplayName{};
    bool hasPassword = false;  // joining as a player needs the password
    std::string id{};          // what JoinLobby, GetLobbyLevels and RemoveLobby take
    // The lobby was removed: false from the REST list; the main hub's message may carry it.
    bool isDeleted = false;
    std::int32_t requiredUserCount = 0;
    Domain::Enums::SetupType setupType = Domain::Enums::SetupType::Commando;
    std::string title{};
    std::int32_t userCount = 0;
    std::int32_t moderatorCount = 0;
    std::int32_t level = 0;
    std::vector<Domain::Enums::RolePlayingGameRole> customGameRoles{};
    std::string customGameTitle{};
    bool isVip = false;
};

BOOST_DESCRIBE_STRUCT(LobbyServiceOutput, (),
                      (creatorDisplayName, hasPassword, id, isDeleted, requiredUserCount, setupType, title, userCount,
                       moderatorCount, level, customGameRoles, customGameTitle, isVip))

}  // namespace Mafia::Services::FriendlyGames::Models
