#pragma once

#include <cstdint>
#include <optional>

namespace Mafia::Services::Auth::Models {

struct RequestLoginServiceOutput {
    bool userAlreadyExists = false;      // an account has this number: sign in by password
    std::optional<std::int64_t> loginId; // the pending code sign-in; absent when the reply had none
};

}  // namespace Mafia::Services::Auth::Models
