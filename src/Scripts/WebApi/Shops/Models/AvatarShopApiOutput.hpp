#pragma once
// One avatar for sale. Priced in gems when requiredGems has a value (whatever requiredCoins
// holds), otherwise in coins. A row with neither price still reads; its users skip it.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>

namespace Mafia::WebApi::Shops::Models {

struct AvatarShopApiOutput {
    std::int32_t avatar = 0;                    // the avatar's number, as a player's look holds it
    std::int32_t id = 0;                        // the catalogue row, which a purchase takes
    std::optional<std::int32_t> requiredCoins;  // price in coins
    std::optional<std::int32_t> requiredGems;   // price in gems
};

BOOST_DESCRIBE_STRUCT(AvatarShopApiOutput, (), (avatar, id, requiredCoins, requiredGems))

}  // namespace Mafia::WebApi::Shops::Models
