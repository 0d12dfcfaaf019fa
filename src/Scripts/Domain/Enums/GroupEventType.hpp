#pragma once
// The kind of a group event, which selects the shape of the event's content.
// Travels as its integer; it has no display names.

#include "Scripts/Core/Extensions/EnumMember.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace Mafia::Domain::Enums {

enum class GroupEventType : std::int32_t {
    RequestJoining = 0,
    JoiningResult = 1,
    Join = 2,
    Left = 3,
    Message = 4,
    ChangedRole = 5,
    Kicked = 6,
    Edited = 7,
    Notification = 8,
};

// The members with their names (read by DisplayNameAttributeExtentions).
constexpr std::array<Core::Extensions::EnumMember<GroupEventType>, 9> EnumMembers(GroupEventType) {
    return {{
        {GroupEventType::RequestJoining, "RequestJoining", std::nullopt},
        {GroupEventType::JoiningResult, "JoiningResult", std::nullopt},
        {GroupEventType::Join, "Join", std::nullopt},
        {GroupEventType::Left, "Left", std::nullopt},
        {GroupEventType::Message, "Message", std::nullopt},
        {GroupEventType::ChangedRole, "ChangedRole", std::nullopt},
        {GroupEventType::Kicked, "Kicked", std::nullopt},
        {GroupEventType::Edited, "Edited", std::nullopt},
        {GroupEventType::Notification, "Notification", std::nullopt},
    }};
}

}  // namespace Mafia::Domain::Enums
