#pragma once

#include "engine/Task.hpp"

#include <functional>
#include <memory>

namespace Mafia::Services::Dispatcher {

class IDispatcherService;

struct TaskExtensions {
    // Runs the action on the main thread, through the caller's dispatcher (required), once the
    // task has ended, whatever its outcome.
    static void ContinueWithOnMainThread(const std::shared_ptr<IDispatcherService>& dispatcher,
                                         const engine::Task& task, std::function<void()> action);
};

}  // namespace Mafia::Services::Dispatcher
