#pragma once

#include "Scripts/Core/Time/DateTime.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::Services::Inboxes::Models {

// One message of the player's inbox.
struct InboxServiceOutput {
    Core::Time::DateTime createdDate;
    std::string description;  // the message text
    bool isPublic = false;
    std::string pageUrl;  // a link the message offers; empty for none
    std::string title;
    std::optional<std::int32_t> coins;  // coins the message carries, or none
    std::optional<std::int32_t> gems;   // gems the message carries, or none
};

BOOST_DESCRIBE_STRUCT(InboxServiceOutput, (), (createdDate, description, isPublic, pageUrl, title, coins, gems))

}  // namespace Mafia::Services::Inboxes::Models
