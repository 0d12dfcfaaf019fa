#pragma once

#include <cstdint>
#include <string_view>

namespace Mafia::DataAccess {

// Named keys of the preferences store; a key's text is the member's name.
enum class SharedPrefsKeys : std::int32_t {
    GuestAccountReservation = 0,
    AccessToken = 1,
    RefreshToken = 2,
    IsLoggedIn = 3,
    AccountData = 4,
};

// "GuestAccountReservation", "AccessToken" ...; "" for a value without a name.
std::string_view KeyName(SharedPrefsKeys key);

}  // namespace Mafia::DataAccess
