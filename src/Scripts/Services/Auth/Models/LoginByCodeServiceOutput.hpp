#pragma once

#include <cstdint>
#include <string>

namespace Mafia::Services::Auth::Models {

struct LoginByCodeServiceOutput {
    std::string resetPasswordKey;  // authorises SetNewPassword
    std::int64_t userId = 0;                      // the account SetNewPassword is for
};

}  // namespace Mafia::Services::Auth::Models
