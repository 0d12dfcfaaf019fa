/*
 * Keeps the queued tasks sorted and turns the caller's answer after a run into a recorded
 * decision. The sort relies on CompareTo, and the answer is read back through disposed().
 */
#include "Scripts/Presentation/ServiceRunners/AsyncTask.hpp"

#include "engine/Log.hpp"

#include <algorithm>
#include <exception>

namespace Mafia::Presentation::ServiceRunners {

int AsyncTask::CompareTo(const AsyncTask* other) const {
    if (!other) return 1;
    const auto mine = static_cast<int>(priority);
    const auto theirs = static_cast<int>(other->priority);
    // The sign is turned round so that High sorts first: High (1) against Low (0) gives -1.
    return mine == theirs ? 0 : (mine < theirs ? 1 : -1);
}

void AsyncTask::Finish(engine::EngineLog& log) {
    try {
        // An unset onFinish throws std::bad_function_call, so a task without a decision is logged
        // and counts as finished.
        _disposed = onFinish();
    } catch (const std::exception& e) {
        log.Error("AsyncTask " + tag + ": " + e.what());
        _disposed = true;
    } catch (...) {
        log.Error("AsyncTask " + tag + ": unknown failure");
        _disposed = true;
    }
}

void AsyncTaskQueue::Enqueue(std::shared_ptr<AsyncTask> task) {
    _items.push_back(std::move(task));
    std::stable_sort(_items.begin(), _items.end(),
                     [](const auto& a, const auto& b) { return a->CompareTo(b.get()) < 0; });
}

std::shared_ptr<AsyncTask> AsyncTaskQueue::Enqueue(std::function<engine::Job()> job, bool silentMode,
                                                   AsyncTaskPriority priority, std::string tag) {
    auto task = std::make_shared<AsyncTask>();
    task->job = std::move(job);
    task->silentMode = silentMode;
    task->priority = priority;
    task->tag = std::move(tag);
    Enqueue(task);
    return task;
}

void AsyncTaskQueue::Remove(const std::shared_ptr<AsyncTask>& task) {
    // Removal goes by pointer, not from the front: a High task queued during a Low task's run now
    // stands before it.
    std::erase(_items, task);
}

}  // namespace Mafia::Presentation::ServiceRunners
