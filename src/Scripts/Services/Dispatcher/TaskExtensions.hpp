#pragma once

#include "engine/Task.hpp"

#include <functional>

namespace Mafia::Services::Dispatcher {

struct TaskExtensions {
    // Runs the action on the main thread once the task has ended, whatever its outcome.
    // The dispatcher is taken from the application's container at the time of the call.
    static void ContinueWithOnMainThread(const engine::Task& task, std::function<void()> action);
};

}  // namespace Mafia::Services::Dispatcher
