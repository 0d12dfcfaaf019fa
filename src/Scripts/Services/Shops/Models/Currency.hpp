#pragma once

#include <cstdint>

namespace Mafia::Services::Shops::Models {

// What an item of the shop is paid with or gives; an integer on the wire. Purchases are paid
// only in Coin or Gem; the other values name the item kinds of the shop pages.
enum class Currency : std::int32_t {
    Coin = 0,
    Gem = 1,
    GemGift = 2,
    SpecialOffer = 3,
    StarterPack = 4,
    CoinGift = 5,
};

}  // namespace Mafia::Services::Shops::Models
