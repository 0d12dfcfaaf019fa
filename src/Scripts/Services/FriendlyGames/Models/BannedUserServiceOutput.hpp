#pragma once
// A user banned from the player's lobby.

#include <cstdint>
#include <string>

namespace Mafia::Services::FriendlyGames::Models {

struct BannedUserServiceOutput {
    std::string displayName{};
    std::int64_t id = 0;  // what ChangeUserBanneStatus takes

    friend bool operator==(const BannedUserServiceOutput&, const BannedUserServiceOutput&) = default;
};

}  // namespace Mafia::Services::FriendlyGames::Models
