#pragma once
// The body of a message posted to the public chat.

#include <boost/describe/class.hpp>

#include <string>

namespace Mafia::WebApi::Chats::Models {

struct SendMessageApiInput {
    std::string message{};
};

BOOST_DESCRIBE_STRUCT(SendMessageApiInput, (), (message))

}  // namespace Mafia::WebApi::Chats::Models
