#pragma once
// The body that sets the crown worn.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::Assets::Scripts::WebApi::Account::Models {

struct SetCrownApiInpu {
    std::int32_t crown = 0;
};

BOOST_DESCRIBE_STRUCT(SetCrownApiInpu, (), (crown))

}  // namespace Mafia::Assets::Scripts::WebApi::Account::Models
