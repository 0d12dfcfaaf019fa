#pragma once
// The body that sets the avatar worn.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::Account::Models {

struct SetAvatarApiInput {
    std::int32_t avatar = 0;
};

BOOST_DESCRIBE_STRUCT(SetAvatarApiInput, (), (avatar))

}  // namespace Mafia::WebApi::Account::Models
