#pragma once
// The small answers of the group operations.

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::Services::Groups::Models {

struct CreateGroupServiceOutput {
    std::int64_t id = 0;
    std::optional<std::string> uniqueId{};  // the new group's public code
};

struct SendMessageServiceOutput {
    std::int64_t id = 0;  // the group event the server made of the sent text
};

}  // namespace Mafia::Services::Groups::Models
