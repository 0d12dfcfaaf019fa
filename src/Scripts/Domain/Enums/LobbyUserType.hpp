#pragma once
// What a member is in a friendly-game lobby.
// Travels as its integer; none of its values has a display name.

#include "Scripts/Core/Extensions/EnumMember.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace Mafia::Domain::Enums {

enum class LobbyUserType : std::int32_t {
    LobbyManager = 0,  // the owner: its creator, or whom ownership was handed to
    User = 1,          // a player seated in the lobby
    Moderator = 2,     // a moderator, not seated among the players
    Ghost = 3,         // a watcher who joined as a ghost; shown nowhere in the lobby room
};

// The members with their names (read by DisplayNameAttributeExtentions).
constexpr std::array<Core::Extensions::EnumMember<LobbyUserType>, 4> EnumMembers(LobbyUserType) {
    return {{
        {LobbyUserType::LobbyManager, "LobbyManager", std::nullopt},
        {LobbyUserType::User, "User", std::nullopt},
        {LobbyUserType::Moderator, "Moderator", std::nullopt},
        {LobbyUserType::Ghost, "Ghost", std::nullopt},
    }};
}

}  // namespace Mafia::Domain::Enums
