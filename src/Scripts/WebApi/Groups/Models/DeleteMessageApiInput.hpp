#pragma once
// The group event (a chat message) to delete.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::Groups::Models {

struct DeleteMessageApiInput {
    std::int64_t groupEventId = 0;
};

BOOST_DESCRIBE_STRUCT(DeleteMessageApiInput, (), (groupEventId))

}  // namespace Mafia::WebApi::Groups::Models
