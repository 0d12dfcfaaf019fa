/*
 * The HTTP verb of a stored request, kept as a 32-bit integer.
 */
#pragma once

#include <cstdint>

namespace Mafia::Domain::PendingRequests {

enum class RequestMethod : std::int32_t {
    Get = 0,
    Post = 1,
};

}  // namespace Mafia::Domain::PendingRequests
