#pragma once
// One setup offered for ranked matchmaking.

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::RankedGames::Models {

struct RankedGameSetupServiceOutput {
    Domain::Enums::SetupType setupType = Domain::Enums::SetupType::Commando;
    std::int32_t requiredLevel = 0;    // the account level a search with it needs
    std::optional<std::int32_t> id{};  // what StartSearch takes as customSetupId
    std::string customSetupTitle{};
    std::vector<Domain::Enums::RolePlayingGameRole> customSetupRoles{};
    std::int32_t onlineCount = 0;

    friend bool operator==(const RankedGameSetupServiceOutput&, const RankedGameSetupServiceOutput&) = default;
};

}  // namespace Mafia::Services::RankedGames::Models
