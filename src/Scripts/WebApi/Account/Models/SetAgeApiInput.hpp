#pragma once
// The body of the age flag.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::Account::Models {

struct SetAgeApiInput {
    bool underSixteen = false;
};

BOOST_DESCRIBE_STRUCT(SetAgeApiInput, (), (underSixteen))

}  // namespace Mafia::WebApi::Account::Models
