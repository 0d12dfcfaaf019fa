#pragma once
// One limited-time offer: a bundle sold for a limited time. It may cost coins, gems, both or
// neither (free); null amounts give nothing of that kind.

#include "Scripts/Core/Time/DateTime.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::WebApi::Shops::Models {

struct LimitedTimeOfferApiOutput {
    std::vector<std::int32_t> avatarIds;  // avatar numbers the offer gives
    std::optional<std::int32_t> coins;
    Core::Time::DateTime endDate;
    std::optional<std::int32_t> gems;
    std::int32_t id = 0;  // the row, which a purchase takes
    bool isPurchased = false;
    std::optional<std::int32_t> priority;
    std::optional<std::int32_t> requiredCoins;
    std::optional<std::int32_t> requiredGems;
    Core::Time::DateTime startDate;
    std::optional<std::int32_t> stickerCount;
    std::optional<std::string> title;
};

BOOST_DESCRIBE_STRUCT(LimitedTimeOfferApiOutput, (),
                      (avatarIds, coins, endDate, gems, id, isPurchased, priority, requiredCoins, requiredGems,
                       startDate, stickerCount, title))

}  // namespace Mafia::WebApi::Shops::Models
