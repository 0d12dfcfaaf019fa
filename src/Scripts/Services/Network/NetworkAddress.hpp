#pragma once

#include <cstdint>
#include <string>

namespace Mafia::Services::Network {

// Where a voice server listens.
struct NetworkAddress {
    std::string host;
    std::int32_t port = 0;
};

}  // namespace Mafia::Services::Network
