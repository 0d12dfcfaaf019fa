#include "Scripts/Services/SceneExecutor/SceneExecutorService.hpp"

namespace Mafia::Services::SceneExecutor {

namespace {
// Parameters are copied into the coroutine frame, so these outlive the call that made them.
engine::Job RunAction(std::function<void()> action) {
    if (action) action();
    co_await engine::NextFrame();
}

engine::Job RunDelayed(std::function<void()> action, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (action) action();
    co_await engine::NextFrame();
}
}  // namespace

void SceneExecutorService::Run(engine::Job job) { StartJob(std::move(job)); }

void SceneExecutorService::Run(std::function<void()> action) { StartJob(RunAction(std::move(action))); }

void SceneExecutorService::DelayedRun(std::function<void()> action, float delay) {
    StartJob(RunDelayed(std::move(action), delay));
}

void SceneExecutorService::Stop(engine::Job job) { StopJob(job); }

void SceneExecutorService::StopAll() { StopAllJobs(); }

}  // namespace Mafia::Services::SceneExecutor
