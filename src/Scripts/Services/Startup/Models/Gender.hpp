#pragma once
// A player's gender as the server keeps it; travels as its integer.

#include <cstdint>

namespace Mafia::Services::Startup::Models {

enum class Gender : std::int32_t {
    Man = 0,
    Woman = 1,
};

}  // namespace Mafia::Services::Startup::Models
