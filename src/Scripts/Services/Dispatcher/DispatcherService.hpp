#pragma once

#include "Scripts/Services/Dispatcher/IDispatcherService.hpp"
#include "engine/Container.hpp"
#include "engine/MainThreadQueue.hpp"

#include <memory>

namespace Mafia::Services::Dispatcher {

// The dispatcher over the engine's main-thread queue, captured by the container's start
// hook (Initialize). It keeps no queue of its own.
class DispatcherService final : public IDispatcherService, public engine::IInitializable {
public:
    using Inject = engine::Inject<engine::MainThreadQueue>;
    explicit DispatcherService(std::shared_ptr<engine::MainThreadQueue> engineQueue);

    using IDispatcherService::Send;
    void Send(std::function<void()> callback) override;
    void Post(std::function<void()> callback) override;
    void Initialize() override;

private:
    engine::MainThreadQueue& Context();

    std::shared_ptr<engine::MainThreadQueue> _engineQueue;
    engine::MainThreadQueue* _context = nullptr;
};

}  // namespace Mafia::Services::Dispatcher
