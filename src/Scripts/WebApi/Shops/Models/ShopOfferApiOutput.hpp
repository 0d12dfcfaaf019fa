#pragma once
// The current special offer: a bundle of avatars, gems, coins and stickers until its end date.

#include "Scripts/Core/Time/DateTime.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::WebApi::Shops::Models {

struct SpecialOfferApiOutput {
    std::int32_t id = 0;
    std::vector<std::int32_t> avatarIds;  // avatar numbers the offer gives
    std::int32_t gems = 0;
    std::int32_t coins = 0;
    std::int32_t price = 0;
    std::string pictureUrl;  // the address of the offer's picture
    std::int32_t stickerCount = 0;
    std::string sku;
    Core::Time::DateTime endDate;
};

BOOST_DESCRIBE_STRUCT(SpecialOfferApiOutput, (),
                      (id, avatarIds, gems, coins, price, pictureUrl, stickerCount, sku, endDate))

}  // namespace Mafia::WebApi::Shops::Models
