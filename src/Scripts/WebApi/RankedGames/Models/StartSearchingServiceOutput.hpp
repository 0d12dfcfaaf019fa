#pragma once
// The reply to a started ranked search (a REST reply model despite its name): tips for the
// search page to show while the search lasts.

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Mafia::WebApi::RankedGames::Models {

struct StartSearchingServiceOutput {
    std::vector<std::string> guides{};
};

BOOST_DESCRIBE_STRUCT(StartSearchingServiceOutput, (), (guides))

}  // namespace Mafia::WebApi::RankedGames::Models
