#pragma once
// The body that sets the frame worn.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::Account::Models {

struct SetFrameApiInput {
    std::int32_t frame = 0;
};

BOOST_DESCRIBE_STRUCT(SetFrameApiInput, (), (frame))

}  // namespace Mafia::WebApi::Account::Models
