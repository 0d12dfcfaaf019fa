#pragma once
// The group just made.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Groups::Models {

struct CreateGroupApiOutput {
    std::int64_t id = 0;
    std::optional<std::string> uniqueId;  // the group's public identifier
};

BOOST_DESCRIBE_STRUCT(CreateGroupApiOutput, (), (id, uniqueId))

}  // namespace Mafia::WebApi::Groups::Models
