#pragma once
// A group's badge: the numbers of its icon and its background in the badge catalogue. On the
// wire it travels as the compact JSON text of this record (IBadgeService).

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::Services::Badge {

struct BadgeModel {
    std::int32_t iconId = 0;
    std::int32_t backgroundId = 0;

    friend bool operator==(const BadgeModel&, const BadgeModel&) = default;
};

BOOST_DESCRIBE_STRUCT(BadgeModel, (), (iconId, backgroundId))

}  // namespace Mafia::Services::Badge
