/*
 * The three possible answers of Validate, each with a fixed number.
 */
#pragma once

#include <cstdint>

namespace Mafia::Services::Version {

enum class VersionValidationResult : std::int32_t {
    OptionalUpdateAvailable = 0,
    ForcedUpdateAvailable = 1,
    NoUpdatesAvailable = 2,
};

}  // namespace Mafia::Services::Version
