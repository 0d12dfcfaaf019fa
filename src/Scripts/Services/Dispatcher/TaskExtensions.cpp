#include "Scripts/Services/Dispatcher/TaskExtensions.hpp"

#include "Scripts/Services/Dispatcher/IDispatcherService.hpp"

#include <stdexcept>

namespace Mafia::Services::Dispatcher {

void TaskExtensions::ContinueWithOnMainThread(const std::shared_ptr<IDispatcherService>& dispatcher,
                                              const engine::Task& task, std::function<void()> action) {
    if (!dispatcher) throw std::logic_error("ContinueWithOnMainThread needs the dispatcher");
    // The continuation runs on the thread that ends the task, which then waits for the main
    // thread. A task that has already ended is continued at the main thread's next drain,
    // as a continuation on another thread would be.
    const bool attached = task.TryContinueWith([dispatcher, action](const engine::Task&) { dispatcher->Send(action); });
    if (!attached) dispatcher->Post(std::move(action));
}

}  // namespace Mafia::Services::Dispatcher
