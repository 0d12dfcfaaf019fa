#pragma once
// Resumable jobs and delayed actions for code that is not itself a scene component.

#include "engine/Job.hpp"

#include <functional>

namespace Mafia::Services::SceneExecutor {

class ISceneExecutorService {
public:
    virtual ~ISceneExecutorService() = default;
    virtual void Run(engine::Job job) = 0;
    // Runs the action at once, inside the call.
    virtual void Run(std::function<void()> action) = 0;
    // Runs the action once `delay` seconds of game time have passed (never before the next frame).
    virtual void DelayedRun(std::function<void()> action, float delay) = 0;
    // Stops the job if this executor started it.
    virtual void Stop(engine::Job job) = 0;
    virtual void StopAll() = 0;
};

}  // namespace Mafia::Services::SceneExecutor
