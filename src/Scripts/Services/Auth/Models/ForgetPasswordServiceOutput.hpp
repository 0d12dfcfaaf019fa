#pragma once

#include <cstdint>

namespace Mafia::Services::Auth::Models {

struct ForgetPasswordServiceOutput {
    std::int64_t loginId = 0;  // the pending code sign-in for the reset
};

}  // namespace Mafia::Services::Auth::Models
