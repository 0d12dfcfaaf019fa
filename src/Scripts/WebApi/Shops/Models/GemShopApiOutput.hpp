#pragma once
// One gem pack, bought in the app store.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Shops::Models {

struct GemShopApiOutput {
    std::int32_t gems = 0;
    std::int32_t id = 0;
    std::int32_t pictureId = 0;
    std::int32_t price = 0;
    std::string sku;
    bool isOneTimeOffer = false;  // the pack can be bought once
    std::optional<std::int32_t> originalGems;
};

BOOST_DESCRIBE_STRUCT(GemShopApiOutput, (), (gems, id, pictureId, price, sku, isOneTimeOffer, originalGems))

}  // namespace Mafia::WebApi::Shops::Models
