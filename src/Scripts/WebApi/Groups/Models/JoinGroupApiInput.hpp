#pragma once
// The open group to join.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::Groups::Models {

struct JoinGroupApiInput {
    std::int64_t groupId = 0;
};

BOOST_DESCRIBE_STRUCT(JoinGroupApiInput, (), (groupId))

}  // namespace Mafia::WebApi::Groups::Models
