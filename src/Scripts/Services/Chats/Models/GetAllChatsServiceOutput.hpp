#pragma once

#include "Scripts/Core/Time/DateTime.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Mafia::Services::Chats::Models {

// One chat message.
struct GetAllChatsServiceOutput {
    std::int32_t id = 0;
    std::string message;
    std::string userDisplayName;
    std::int64_t userId = 0;  // the sender; user ids are 64-bit everywhere
    Core::Time::DateTime createdDate;
};

BOOST_DESCRIBE_STRUCT(GetAllChatsServiceOutput, (), (id, message, userDisplayName, userId, createdDate))

}  // namespace Mafia::Services::Chats::Models
