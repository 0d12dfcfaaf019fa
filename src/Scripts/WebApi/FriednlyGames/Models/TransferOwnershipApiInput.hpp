#pragma once
// The body of a hand-over of the lobby: the member who becomes its owner.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::FriednlyGames::Models {

struct TransferOwnershipApiInput {
    std::int64_t userId = 0;
};

BOOST_DESCRIBE_STRUCT(TransferOwnershipApiInput, (), (userId))

}  // namespace Mafia::WebApi::FriednlyGames::Models
