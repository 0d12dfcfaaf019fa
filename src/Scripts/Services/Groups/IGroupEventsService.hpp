#pragma once
// Turns group-event records (the group's history, and the group hub's new events) into typed
// events. Main thread only; keeps no state.

#include "Scripts/Services/Groups/Models/GroupEventServiceOutput.hpp"
#include "Scripts/WebApi/Groups/Models/GroupEventApiOutput.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::Groups {

class IGroupEventsService {
public:
    virtual ~IGroupEventsService() = default;

    // One record; none when it does not decode (a type outside 0 to 8: "Invalid group event
    // type N"; content that is absent, not JSON or of the wrong shape: the reader's error),
    // with the reason in *error when given.
    virtual std::optional<Models::GroupEventServiceOutput> DeserializeGroupEvent(
        const WebApi::Groups::Models::GroupEventApiOutput& record, std::string* error = nullptr) = 0;
    // Every record that decodes, in a new list ordered by id (equal ids keep their order). A
    // record that does not decode is logged and left out: the rest of the history stays.
    virtual std::vector<Models::GroupEventServiceOutput> DeserializeGroupEvents(
        const std::vector<WebApi::Groups::Models::GroupEventApiOutput>& records) = 0;
};

}  // namespace Mafia::Services::Groups
