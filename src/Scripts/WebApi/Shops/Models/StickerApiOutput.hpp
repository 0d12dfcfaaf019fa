#pragma once
// One sticker pack for sale.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::Shops::Models {

struct StickerApiOutput {
    std::int32_t count = 0;         // stickers in the pack
    std::int32_t id = 0;            // the row, which a purchase takes
    std::int32_t pictureId = 0;
    std::int32_t requiredGems = 0;  // price in gems
};

BOOST_DESCRIBE_STRUCT(StickerApiOutput, (), (count, id, pictureId, requiredGems))

}  // namespace Mafia::WebApi::Shops::Models
