#pragma once
// The body of a ban and of an unban: the member (or the banned user) the owner acts on.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::FriednlyGames::Models {

struct ToggleBanneUserApiIInput {
    std::int64_t userId = 0;
};

BOOST_DESCRIBE_STRUCT(ToggleBanneUserApiIInput, (), (userId))

}  // namespace Mafia::WebApi::FriednlyGames::Models
