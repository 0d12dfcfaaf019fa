#pragma once
// What happened in a group, decoded from a group event's content. The record's type decides
// the class: RequestJoining, JoiningResult, Message and Notification, ChangedRole and Kicked
// have their own; Join, Left and Edited are a plain GroupEvent.

#include "Scripts/Domain/Enums/GroupJoiningStatus.hpp"
#include "Scripts/Domain/Enums/GroupRole.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Mafia::Services::Groups::Models::Events {

struct GroupUser {
    virtual ~GroupUser() = default;
    std::optional<std::string> displayName;
    std::int64_t id = 0;  // the user id
};

// The author of a message, with the look and standing shown beside it.
struct MessageGroupUser : GroupUser {
    std::int32_t avatar = 0;
    std::int32_t crown = 0;
    std::int32_t frame = 0;
    std::int32_t level = 0;
    Domain::Enums::GroupRole role = Domain::Enums::GroupRole::Leader;
};

struct GroupEvent {
    virtual ~GroupEvent() = default;
    std::shared_ptr<GroupUser> user;  // the acting user; null for a kick
};

struct RequestJoiningGroupEvent : GroupEvent {
    std::optional<std::string> message;  // the applicant's note
};

struct JoiningResultGroupEvent : GroupEvent {
    Domain::Enums::GroupJoiningStatus status = Domain::Enums::GroupJoiningStatus::Accepted;
};

struct MessageGroupEvent : GroupEvent {
    // The same object as the base's user: set it with set_user.
    std::shared_ptr<MessageGroupUser> user;
    std::optional<std::string> message;

    void set_user(std::shared_ptr<MessageGroupUser> value) {
        GroupEvent::user = value;
        user = std::move(value);
    }
};

struct ChangeRoleGroupEvent : GroupEvent {
    Domain::Enums::GroupRole newGroupRole = Domain::Enums::GroupRole::Leader;
    Domain::Enums::GroupRole oldGroupRole = Domain::Enums::GroupRole::Leader;
};

struct KickGroupEvent : GroupEvent {
    std::shared_ptr<GroupUser> kickedUser;
    std::shared_ptr<GroupUser> kickerUser;
};

}  // namespace Mafia::Services::Groups::Models::Events
