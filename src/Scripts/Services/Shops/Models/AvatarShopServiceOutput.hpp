#pragma once

#include "Scripts/Services/Shops/Models/Currency.hpp"

#include <cstdint>

namespace Mafia::Services::Shops::Models {

// An avatar, a frame or a crown for sale.
struct AvatarShopServiceOutput {
    std::int32_t modelId = 0;  // the avatar, frame or crown number, as a player's look holds it
    std::int32_t cost = 0;
    Currency currency = Currency::Coin;  // Coin or Gem
    std::int32_t id = 0;                 // the catalogue row, which a purchase takes

    friend bool operator==(const AvatarShopServiceOutput&, const AvatarShopServiceOutput&) = default;
};

}  // namespace Mafia::Services::Shops::Models
