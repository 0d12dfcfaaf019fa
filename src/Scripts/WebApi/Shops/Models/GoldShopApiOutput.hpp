#pragma once
// One coin pack, bought in the app store.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Shops::Models {

struct GoldShopApiOutput {
    std::int32_t coins = 0;                     // coins the pack gives
    std::int32_t id = 0;
    std::optional<std::int32_t> originalCoins;  // the amount before the pack's bonus
    std::int32_t pictureId = 0;
    std::int32_t price = 0;
    std::string sku;  // the pack's product id in the app store
};

BOOST_DESCRIBE_STRUCT(GoldShopApiOutput, (), (coins, id, originalCoins, pictureId, price, sku))

}  // namespace Mafia::WebApi::Shops::Models
