#pragma once
// The profile completed after sign-up.

#include "Scripts/Services/Startup/Models/Gender.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Account::Models {

struct SetProfileApiInput {
    std::int32_t avatar = 0;
    std::optional<std::string> displayName;
    Services::Startup::Models::Gender gender = Services::Startup::Models::Gender::Man;
    std::int32_t persianDay = 0;  // Solar Hijri day of birth, 1 to 31
    std::int32_t persianMonth = 0;  // 1 to 12
    std::int32_t persianYear = 0;  // for example 1370
};

BOOST_DESCRIBE_STRUCT(SetProfileApiInput, (), (avatar, displayName, gender, persianDay, persianMonth, persianYear))

}  // namespace Mafia::WebApi::Account::Models
