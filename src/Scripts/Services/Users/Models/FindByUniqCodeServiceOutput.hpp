#pragma once

#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Mafia::Services::Users::Models {

// The short card of the player who owns a unique code.
struct FindByUniqCodeServiceOutput {
    Core::Utilities::AvatarDetailsModel avatarDetails;
    std::string displayName;
    std::int32_t level = 0;
    std::int64_t id = 0;
};

BOOST_DESCRIBE_STRUCT(FindByUniqCodeServiceOutput, (), (avatarDetails, displayName, level, id))

}  // namespace Mafia::Services::Users::Models
