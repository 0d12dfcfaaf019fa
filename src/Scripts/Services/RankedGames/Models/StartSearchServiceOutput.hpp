#pragma once
// A running ranked search: the game mode searched (as asked, not as answered) and the tips the
// search page shows while it waits.

#include "Scripts/Domain/Enums/SetupType.hpp"

#include <string>
#include <vector>

namespace Mafia::Services::RankedGames::Models {

struct StartSearchServiceOutput {
    Domain::Enums::SetupType setupType = Domain::Enums::SetupType::Commando;
    std::vector<std::string> guides{};
};

}  // namespace Mafia::Services::RankedGames::Models
