#pragma once
// The body of the purchase of a coin pack, a sticker pack or a limited-time offer.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::Shops::Models {

struct BuyCoinApiInput {
    std::int32_t shopItemId = 0;  // the id of the catalogue row (or of the coin pack) being bought
};

BOOST_DESCRIBE_STRUCT(BuyCoinApiInput, (), (shopItemId))

}  // namespace Mafia::WebApi::Shops::Models
