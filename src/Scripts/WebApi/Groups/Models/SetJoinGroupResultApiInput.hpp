#pragma once
// The answer to a join request: the RequestJoining event answered, and whether it is accepted.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::Groups::Models {

struct SetJoinGroupResultApiInput {
    bool accepted = false;
    std::int64_t groupEventId = 0;
};

BOOST_DESCRIBE_STRUCT(SetJoinGroupResultApiInput, (), (accepted, groupEventId))

}  // namespace Mafia::WebApi::Groups::Models
