#pragma once
// A group event as the client keeps it: the outer record's date, id and type with the decoded
// content.

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Domain/Enums/GroupEventType.hpp"
#include "Scripts/Services/Groups/Models/Events/GroupEvent.hpp"

#include <cstdint>
#include <memory>

namespace Mafia::Services::Groups::Models {

struct GroupEventServiceOutput {
    Core::Time::DateTime createdDate;
    std::shared_ptr<Events::GroupEvent> data;
    std::int64_t id = 0;
    Domain::Enums::GroupEventType type = Domain::Enums::GroupEventType::RequestJoining;
};

}  // namespace Mafia::Services::Groups::Models
