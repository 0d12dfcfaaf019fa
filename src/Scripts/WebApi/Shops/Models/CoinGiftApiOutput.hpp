#pragma once
// One pack of coins the player can give away, bought in the app store.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Shops::Models {

struct CoinGiftApiOutput {
    std::int32_t coins = 0;
    std::int32_t id = 0;
    std::int32_t pictureId = 0;
    std::int32_t price = 0;
    std::optional<std::int32_t> originalCoins;
    std::string sku;
};

BOOST_DESCRIBE_STRUCT(CoinGiftApiOutput, (), (coins, id, pictureId, price, originalCoins, sku))

}  // namespace Mafia::WebApi::Shops::Models
