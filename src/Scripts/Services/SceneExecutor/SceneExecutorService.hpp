#pragma once

#include "Scripts/Services/SceneExecutor/ISceneExecutorService.hpp"
#include "engine/Object.hpp"

namespace Mafia::Services::SceneExecutor {

// Lives on its own scene object; every job it starts belongs to it and ends with the scene.
class SceneExecutorService final : public engine::Component, public ISceneExecutorService {
public:
    void Run(engine::Job job) override;
    void Run(std::function<void()> action) override;
    void DelayedRun(std::function<void()> action, float delay) override;
    void Stop(engine::Job job) override;
    void StopAll() override;
};

}  // namespace Mafia::Services::SceneExecutor
