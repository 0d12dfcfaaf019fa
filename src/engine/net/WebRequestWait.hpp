#pragma once
// Waiting for a web request inside a job:  co_await engine::net::WaitForCompletion(request);

#include "engine/Job.hpp"
#include "engine/net/WebRequest.hpp"

#include <memory>

namespace engine::net {

inline WaitAwaiter WaitForCompletion(std::shared_ptr<WebRequest> request) {
    return WaitUntil([request = std::move(request)] { return !request || request->isDone(); });
}

}  // namespace engine::net
