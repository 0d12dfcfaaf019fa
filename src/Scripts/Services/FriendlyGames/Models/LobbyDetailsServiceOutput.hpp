#pragma once
// The lobby the player is in, with everyone in it (ghosts included, in the server's order).
// Also the payload of the main hub's lobby messages, so the member names are its JSON keys.

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/Services/FriendlyGames/Models/UserServiceOutput.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::FriendlyGames::Models {

struct LobbyDetailsServiceOutput {
    std::string id{};
    std::int32_t level = 0;
    Domain::Enums::SetupType setupType = Domain::Enums::SetupType::Commando;
    std::string title{};
    std::vector<UserServiceOutput> users{};
    std::vector<Domain::Enums::RolePlayingGameRole> customGameRoles{};
    std::string customGameTitle{};
    std::int32_t requiredUserCount = 0;
    bool isVip = false;
    std::int32_t skinId = 0;  // the lobby's logo
    std::int32_t currentMonthPlayedHours = 0;
    std::optional<std::int32_t> requiredHoursToActivateTrusted{};  // none for a lobby name without it
};

BOOST_DESCRIBE_STRUCT(LobbyDetailsServiceOutput, (),
                      (id, level, setupType, title, users, customGameRoles, customGameTitle, requiredUserCount, isVip,
                       skinId, currentMonthPlayedHours, requiredHoursToActivateTrusted))

}  // namespace Mafia::Services::FriendlyGames::Models
