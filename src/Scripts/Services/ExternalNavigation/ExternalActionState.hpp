/*
 * Names the steps of an external action, from stopping the hub to restarting it.
 */
#pragma once

#include <cstdint>

namespace Mafia::Services::ExternalNavigation {

enum class ExternalActionState : std::int32_t {
    Idle = 0,
    StoppingMainHub = 1,
    WaitingForReturn = 2,
    RestoringMainHub = 3,
};

}  // namespace Mafia::Services::ExternalNavigation
