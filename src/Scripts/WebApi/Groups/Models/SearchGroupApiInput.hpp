#pragma once
// A group search. Every filter left null is left out of the body and sets no bound.

#include "Scripts/Domain/Enums/Province.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Groups::Models {

struct SearchGroupApiInput {
    bool canJoin = false;  // only groups the player may join now
    std::optional<std::int32_t> maxMemberCount;
    std::optional<std::int32_t> maxLevel;
    std::optional<std::int32_t> minMemberCount;
    std::optional<std::int32_t> minLevel;
    std::optional<Domain::Enums::Province> province;
    std::optional<std::string> title;  // text to look for in group titles
};

BOOST_DESCRIBE_STRUCT(SearchGroupApiInput, (),
                      (canJoin, maxMemberCount, maxLevel, minMemberCount, minLevel, province, title))

}  // namespace Mafia::WebApi::Groups::Models
