#pragma once

#include "engine/Job.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class EngineLog;
}

namespace Mafia::Presentation::ServiceRunners {

enum class AsyncTaskPriority : std::int32_t { Low = 0, High = 1 };
enum class RetryMode : std::int32_t { NoRetry = 0, Retry = 1 };

// One queued job and the caller's decision after each run of it.
class AsyncTask {
public:
    std::function<engine::Job()> job;  // gives the routine of a run
    std::string tag;                   // informational
    AsyncTaskPriority priority = AsyncTaskPriority::Low;
    bool silentMode = false;           // no wait overlay, no wait for one to close
    // True: the job is finished; false: it is to run again.
    std::function<bool()> onFinish;

    const std::optional<bool>& disposed() const { return _disposed; }

    // 1 when `other` is missing; else High sorts before Low.
    int CompareTo(const AsyncTask* other) const;
    void Prepare() { _disposed.reset(); }
    // Records the decision; a decision that fails is logged and counts as finished.
    void Finish(engine::EngineLog& log);

private:
    std::optional<bool> _disposed;
};

// The tasks, kept in priority order (High first; first in, first out among equals).
class AsyncTaskQueue {
public:
    const std::vector<std::shared_ptr<AsyncTask>>& items() const { return _items; }
    std::size_t count() const { return _items.size(); }
    void Enqueue(std::shared_ptr<AsyncTask> task);
    std::shared_ptr<AsyncTask> Enqueue(std::function<engine::Job()> job, bool silentMode, AsyncTaskPriority priority,
                                       std::string tag);
    std::shared_ptr<AsyncTask> Peek() const { return _items.empty() ? nullptr : _items.front(); }
    void Remove(const std::shared_ptr<AsyncTask>& task);

private:
    std::vector<std::shared_ptr<AsyncTask>> _items;
};

}  // namespace Mafia::Presentation::ServiceRunners
