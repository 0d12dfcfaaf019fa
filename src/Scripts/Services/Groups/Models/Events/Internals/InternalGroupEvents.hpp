#pragma once
// The shapes of a group event's content, one per kind, with their keys as the server writes
// them. The acting user comes as the flat keys userDisplayName and userId, or as a `user`
// object (kicks: kickedUser and kickerUser) that feeds the same fields; the keys are applied
// in the order of the text, so the later one wins.

#include "Scripts/Domain/Enums/GroupJoiningStatus.hpp"
#include "Scripts/Domain/Enums/GroupRole.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::Services::Groups::Models::Events::Internals {

struct InternalGroupEvent {
    std::optional<std::string> userDisplayName;
    std::int64_t userId = 0;
};

struct InternalRequestJoiningGroupEvent : InternalGroupEvent {
    std::optional<std::string> message;
};

struct InternalJoiningResultGroupEvent : InternalGroupEvent {
    Domain::Enums::GroupJoiningStatus status = Domain::Enums::GroupJoiningStatus::Accepted;
};

struct InternalMessageGroupEvent : InternalGroupEvent {
    std::optional<std::string> message;
    std::int32_t avatar = 0;
    std::int32_t frame = 0;
    std::int32_t crown = 0;
    std::int32_t userLevel = 0;
    Domain::Enums::GroupRole userRole = Domain::Enums::GroupRole::Leader;
};

struct InternalChangeRoleGroupEvent : InternalGroupEvent {
    Domain::Enums::GroupRole newGroupRole = Domain::Enums::GroupRole::Leader;
    Domain::Enums::GroupRole oldGroupRole = Domain::Enums::GroupRole::Leader;
};

struct InternalKickGroupEvent {
    std::optional<std::string> kickedUserDisplayName;
    std::int64_t kickedUserId = 0;
    std::optional<std::string> kickerUserDisplayName;
    std::int64_t kickerUserId = 0;
};

// The user objects under the write-only keys; a field they leave out feeds null or 0.
struct InternalGroupUser {
    std::optional<std::string> displayName;
    std::int64_t id = 0;
    std::int32_t avatar = 0;
    std::int32_t frame = 0;
    std::int32_t crown = 0;
    Domain::Enums::GroupRole groupRole = Domain::Enums::GroupRole::Leader;
    std::int32_t level = 0;
};

BOOST_DESCRIBE_STRUCT(InternalGroupUser, (), (displayName, id, avatar, frame, crown, groupRole, level))

}  // namespace Mafia::Services::Groups::Models::Events::Internals
