#pragma once
// The body of both display-name operations.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Account::Models {

struct SetDisplayNameApiInput {
    std::optional<std::string> displayName;  // as typed
};

BOOST_DESCRIBE_STRUCT(SetDisplayNameApiInput, (), (displayName))

}  // namespace Mafia::WebApi::Account::Models
