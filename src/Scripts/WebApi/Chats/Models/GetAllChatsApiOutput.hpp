#pragma once
// One message of the public chat.

#include "Scripts/Core/Time/DateTime.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Mafia::WebApi::Chats::Models {

struct GetAllChatsApiOutput {
    std::int32_t id = 0;  // the message
    std::string message{};
    std::string userDisplayName{};
    // The sender. User ids are 64-bit everywhere; reading this one into 32 bits would fail the
    // whole list at the first sender past 2^31.
    std::int64_t userId = 0;
    Core::Time::DateTime createdDate{};
};

BOOST_DESCRIBE_STRUCT(GetAllChatsApiOutput, (), (id, message, userDisplayName, userId, createdDate))

}  // namespace Mafia::WebApi::Chats::Models
