#pragma once
// The id of the special offer whose dialog the home page showed last; -1 when none was shown.

#include "Scripts/Domain/Entity.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::Domain::Settings {

struct SpecialOfferSetting : Entity {
    std::int32_t id = -1;

    SpecialOfferSetting() = default;  // the reader's form; the stored id is filled in after
    explicit SpecialOfferSetting(std::int32_t id) : id(id) {}
};

BOOST_DESCRIBE_STRUCT(SpecialOfferSetting, (Entity), (id))

}  // namespace Mafia::Domain::Settings
