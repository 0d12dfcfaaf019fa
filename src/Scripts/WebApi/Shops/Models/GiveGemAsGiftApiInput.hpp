#pragma once
// The body of a gift of gems or of coins from the player's gift balance to another player.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::Shops::Models {

struct GiveGemAsGiftApiInput {
    std::int64_t userId = 0;  // the receiving player
    std::int32_t amount = 0;  // how many gems (or coins) to give
};

BOOST_DESCRIBE_STRUCT(GiveGemAsGiftApiInput, (), (userId, amount))

}  // namespace Mafia::WebApi::Shops::Models
