#pragma once
// An asynchronous operation that ends on some thread (the network clients' operations).
// Continuations run on the thread that ends the task, or at once when it has ended already.

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

enum class TaskStatus { Running, RanToCompletion, Faulted, Canceled };

class Task {
public:
    // A task that has already completed.
    static Task Completed();

    TaskStatus status() const;
    bool IsCompleted() const { return status() != TaskStatus::Running; }
    std::exception_ptr exception() const;

    // Runs the continuation when the task ends (at once, on this thread, if it has).
    void ContinueWith(std::function<void(const Task&)> continuation) const;
    // Attaches the continuation only while the task still runs; false when it has ended.
    bool TryContinueWith(std::function<void(const Task&)> continuation) const;
    // Blocks until the task ends; never call it on the main thread.
    void Wait() const;

private:
    friend class TaskCompletionSource;
    struct State {
        mutable std::mutex mutex;
        std::condition_variable ended;
        TaskStatus status = TaskStatus::Running;
        std::exception_ptr exception;
        std::vector<std::function<void(const Task&)>> continuations;
    };
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

// The producing side of a Task.
class TaskCompletionSource {
public:
    TaskCompletionSource();
    Task task() const { return Task(_state); }
    bool SetResult();
    bool SetException(std::exception_ptr exception);
    bool SetCanceled();

private:
    bool Finish(TaskStatus status, std::exception_ptr exception);
    std::shared_ptr<Task::State> _state;
};

}  // namespace engine
