/*
 * Shares one State between a producer and the Task copies handed out, through a shared_ptr, so it
 * lives as long as either side does. The mutex guards status, exception and the continuation list.
 * Finish ends the task once, then wakes the waiters and runs what was attached.
 */
#include "engine/Task.hpp"

namespace engine {

Task Task::Completed() {
    TaskCompletionSource source;
    source.SetResult();
    return source.task();
}

TaskStatus Task::status() const {
    std::lock_guard lock(_state->mutex);
    return _state->status;
}

std::exception_ptr Task::exception() const {
    std::lock_guard lock(_state->mutex);
    return _state->exception;
}

bool Task::TryContinueWith(std::function<void(const Task&)> continuation) const {
    std::lock_guard lock(_state->mutex);
    if (_state->status != TaskStatus::Running) return false;
    _state->continuations.push_back(std::move(continuation));
    return true;
}

void Task::ContinueWith(std::function<void(const Task&)> continuation) const {
    // Passed as a copy, so the continuation is still there to call when attaching is refused.
    if (!TryContinueWith(continuation)) continuation(*this);
}

void Task::Wait() const {
    std::unique_lock lock(_state->mutex);
    _state->ended.wait(lock, [this] { return _state->status != TaskStatus::Running; });
}

TaskCompletionSource::TaskCompletionSource() : _state(std::make_shared<Task::State>()) {}

bool TaskCompletionSource::SetResult() { return Finish(TaskStatus::RanToCompletion, nullptr); }
bool TaskCompletionSource::SetException(std::exception_ptr exception) { return Finish(TaskStatus::Faulted, exception); }
bool TaskCompletionSource::SetCanceled() { return Finish(TaskStatus::Canceled, nullptr); }

bool TaskCompletionSource::Finish(TaskStatus status, std::exception_ptr exception) {
    std::vector<std::function<void(const Task&)>> continuations;
    {
        std::lock_guard lock(_state->mutex);
        // The first ending wins: after SetResult, a later SetException returns false and changes
        // nothing.
        if (_state->status != TaskStatus::Running) return false;
        _state->status = status;
        _state->exception = std::move(exception);
        // Taken under the same lock that ends the task, so a continuation is either run below or
        // refused by TryContinueWith, not lost between them.
        continuations.swap(_state->continuations);
    }
    _state->ended.notify_all();
    const Task task(_state);
    for (auto& c : continuations) c(task);  // outside the lock: they may block or attach more
    return true;
}

}  // namespace engine
