#pragma once
// The body of the player's rating of the application.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Mafia::WebApi::Support::Models {

struct RateApiInput {
    std::string description{};  // may be empty when three stars or more are given
    std::int32_t stars = 0;     // from 1
};

BOOST_DESCRIBE_STRUCT(RateApiInput, (), (description, stars))

}  // namespace Mafia::WebApi::Support::Models
