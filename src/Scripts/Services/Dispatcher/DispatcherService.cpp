/*
 * Passes callbacks to the engine's main-thread queue once Initialize has captured the main thread;
 * before that, Send and Post throw.
 */
#include "Scripts/Services/Dispatcher/DispatcherService.hpp"

#include <stdexcept>

namespace Mafia::Services::Dispatcher {

DispatcherService::DispatcherService(std::shared_ptr<engine::MainThreadQueue> engineQueue)
    : _engineQueue(std::move(engineQueue)) {}

void DispatcherService::Initialize() {
    // Runs on the main thread, before any hub starts.
    _engineQueue->CaptureMainThread();
    // Set after the capture, so a non-null pointer tells Context that the queue is ready;
    // _engineQueue keeps it alive.
    _context = _engineQueue.get();
}

engine::MainThreadQueue& DispatcherService::Context() {
    if (!_context) throw std::logic_error("The dispatcher is used before the container started it");
    return *_context;
}

void DispatcherService::Send(std::function<void()> callback) { Context().Send(std::move(callback)); }

void DispatcherService::Post(std::function<void()> callback) { Context().Post(std::move(callback)); }

}  // namespace Mafia::Services::Dispatcher
