#pragma once
// Declared with the display-name body's shape; no operation sends it.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Account::Models {

struct ChangeDisplayNameApiInput {
    std::optional<std::string> displayName;
};

BOOST_DESCRIBE_STRUCT(ChangeDisplayNameApiInput, (), (displayName))

}  // namespace Mafia::WebApi::Account::Models
