#pragma once
// The body of the purchase of a look item: an avatar, a frame or a crown.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::Shops::Models {

struct BuyAvatarApiInput {
    std::int32_t shopItemId = 0;  // the id of the catalogue row (or of the coin pack) being bought
};

BOOST_DESCRIBE_STRUCT(BuyAvatarApiInput, (), (shopItemId))

}  // namespace Mafia::WebApi::Shops::Models
