#pragma once
// The answer to the one-time code request.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>

namespace Mafia::WebApi::Auth::Models {

struct RequestLoginApiOutput {
    bool userAlreadyExists = false;  // an account has this number: sign in by password
    std::optional<std::int64_t> loginId;  // the pending code sign-in; present for a new account
};

BOOST_DESCRIBE_STRUCT(RequestLoginApiOutput, (), (userAlreadyExists, loginId))

}  // namespace Mafia::WebApi::Auth::Models
