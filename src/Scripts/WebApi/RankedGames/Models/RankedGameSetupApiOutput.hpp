#pragma once
// One setup offered for ranked play.

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::WebApi::RankedGames::Models {

struct RankedGameSetupApiOutput {
    Domain::Enums::SetupType setupType = Domain::Enums::SetupType::Commando;
    std::int32_t requiredLevel = 0;  // the lowest account level that may search with it
    std::optional<std::int32_t> id{};  // what a search with it sends as customSetupId
    std::string customSetupTitle{};
    std::vector<Domain::Enums::RolePlayingGameRole> customSetupRoles{};  // of a RolePlaying setup
    std::int32_t onlineCount = 0;
};

BOOST_DESCRIBE_STRUCT(RankedGameSetupApiOutput, (),
                      (setupType, requiredLevel, id, customSetupTitle, customSetupRoles, onlineCount))

}  // namespace Mafia::WebApi::RankedGames::Models
