#pragma once
// One pack of gems the player can give away, bought in the app store.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Shops::Models {

struct GemGiftApiOutput {
    std::int32_t gems = 0;
    std::int32_t id = 0;
    std::int32_t pictureId = 0;
    std::int32_t price = 0;
    std::optional<std::int32_t> originalGems;
    std::string sku;
};

BOOST_DESCRIBE_STRUCT(GemGiftApiOutput, (), (gems, id, pictureId, price, originalGems, sku))

}  // namespace Mafia::WebApi::Shops::Models
