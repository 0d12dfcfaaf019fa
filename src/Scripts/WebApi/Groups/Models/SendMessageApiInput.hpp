#pragma once
// The text of a chat message or of a notification to the player's group.

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace Mafia::WebApi::Groups::Models {

struct SendMessageApiInput {
    std::optional<std::string> message;
};

BOOST_DESCRIBE_STRUCT(SendMessageApiInput, (), (message))

}  // namespace Mafia::WebApi::Groups::Models
