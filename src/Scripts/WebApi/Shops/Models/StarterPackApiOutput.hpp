#pragma once
// One starter pack, bought in the app store. Null amounts give nothing of that kind.

#include "Scripts/Core/Time/DateTime.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::WebApi::Shops::Models {

struct StarterPackApiOutput {
    std::vector<std::int32_t> avatarIds;
    std::string badge;  // a label shown on the pack
    std::optional<std::int32_t> coins;
    std::optional<std::int32_t> discountPercent;
    Core::Time::DateTime endDate;
    std::optional<std::int32_t> gems;
    std::int32_t id = 0;
    bool isPurchased = false;
    std::optional<std::int32_t> originalPrice;
    std::int32_t pictureId = 0;
    std::int32_t price = 0;
    std::string sku;
    std::optional<std::int32_t> stickerCount;
    std::string title;
};

BOOST_DESCRIBE_STRUCT(StarterPackApiOutput, (),
                      (avatarIds, badge, coins, discountPercent, endDate, gems, id, isPurchased, originalPrice,
                       pictureId, price, sku, stickerCount, title))

}  // namespace Mafia::WebApi::Shops::Models
