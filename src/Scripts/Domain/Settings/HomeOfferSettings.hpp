#pragma once
// The two marks with which the home page remembers which offers it has shown.

#include "Scripts/Domain/Entity.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::Domain::Settings {

// The id of the special offer whose dialog the home page showed last; -1 when none was shown.
struct SpecialOfferSetting : Entity {
    std::int32_t id = -1;

    SpecialOfferSetting() = default;  // the reader's form; the stored id is filled in after
    explicit SpecialOfferSetting(std::int32_t id) : id(id) {}
};

BOOST_DESCRIBE_STRUCT(SpecialOfferSetting, (Entity), (id))

// -1 until the home page has shown the starter-pack dialog once, then 1.
struct StarterPacksSetting : Entity {
    std::int32_t id = -1;

    StarterPacksSetting() = default;  // the reader's form; the stored id is filled in after
    explicit StarterPacksSetting(std::int32_t id) : id(id) {}
};

BOOST_DESCRIBE_STRUCT(StarterPacksSetting, (Entity), (id))

}  // namespace Mafia::Domain::Settings
