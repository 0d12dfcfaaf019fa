#pragma once

#include <cstdint>

namespace Mafia::Services::Shops::Models {

// Which of the three numbers of a player's look an item is.
enum class AvatarType : std::int32_t { Avatar = 0, Frame = 1, Crown = 2 };

}  // namespace Mafia::Services::Shops::Models
