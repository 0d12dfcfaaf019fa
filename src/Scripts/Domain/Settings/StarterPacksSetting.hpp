#pragma once
// -1 until the home page has shown the starter-pack dialog once, then 1.

#include "Scripts/Domain/Entity.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::Domain::Settings {

struct StarterPacksSetting : Entity {
    std::int32_t id = -1;

    StarterPacksSetting() = default;  // the reader's form; the stored id is filled in after
    explicit StarterPacksSetting(std::int32_t id) : id(id) {}
};

BOOST_DESCRIBE_STRUCT(StarterPacksSetting, (Entity), (id))

}  // namespace Mafia::Domain::Settings
