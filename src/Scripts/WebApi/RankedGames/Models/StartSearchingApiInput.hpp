#pragma once
// The body of a ranked search: the mode and, when one was chosen, the ranked setup.

#include "Scripts/Domain/Enums/SetupType.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>

namespace Mafia::WebApi::RankedGames::Models {

struct StartSearchingApiInput {
    Domain::Enums::SetupType setupType = Domain::Enums::SetupType::Commando;
    std::optional<std::int32_t> customSetupId{};  // left out when none
};

BOOST_DESCRIBE_STRUCT(StartSearchingApiInput, (), (setupType, customSetupId))

}  // namespace Mafia::WebApi::RankedGames::Models
