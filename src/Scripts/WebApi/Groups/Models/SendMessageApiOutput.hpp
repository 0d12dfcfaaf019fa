#pragma once
// The group event the server made for a chat message or a notification. The same
// event also arrives on the group hub with this id.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::Groups::Models {

struct SendMessageApiOutput {
    std::int64_t groupEventId = 0;
};

BOOST_DESCRIBE_STRUCT(SendMessageApiOutput, (), (groupEventId))

}  // namespace Mafia::WebApi::Groups::Models
