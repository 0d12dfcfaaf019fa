#pragma once
// One group event: an element of the group's history, and what the group hub sends for a new
// one. `event` is the event's content, a JSON document of its own carried as a JSON string
// whose shape eventType selects; it is kept here as that text, character for character, and
// only the group events service reads it.

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Domain/Enums/GroupEventType.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Groups::Models {

struct GroupEventApiOutput {
    std::optional<std::string> event;
    Core::Time::DateTime createdDate;
    Domain::Enums::GroupEventType eventType = Domain::Enums::GroupEventType::RequestJoining;
    std::int64_t id = 0;  // the history is ordered by it, lowest first
};

BOOST_DESCRIBE_STRUCT(GroupEventApiOutput, (), (event, createdDate, eventType, id))

}  // namespace Mafia::WebApi::Groups::Models
