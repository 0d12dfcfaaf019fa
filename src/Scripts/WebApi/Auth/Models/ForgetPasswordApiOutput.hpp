#pragma once
// The answer to the password recovery request.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::Auth::Models {

struct ForgetPasswordApiOutput {
    std::int64_t loginId = 0;  // the pending code sign-in for the reset
};

BOOST_DESCRIBE_STRUCT(ForgetPasswordApiOutput, (), (loginId))

}  // namespace Mafia::WebApi::Auth::Models
