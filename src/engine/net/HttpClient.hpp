#pragma once
// The engine's HTTP client: any number of WebRequests in flight at once, moved forward by
// Poll() from the frame loop, which never blocks. HTTP/1.1 connections are kept alive and
// reused; https verifies the peer against the system's certificate store.
//
// Completed requests become isDone inside Poll() and their onCompleted callbacks run there,
// in the order the transfers finished. Destroying the client aborts what is still in
// flight: those requests end as ConnectionError "Request aborted" without their callbacks.
// A client and its requests belong to one thread (the one that polls).

#include "engine/net/WebRequest.hpp"

#include <cstddef>
#include <memory>

namespace engine::net {

class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the transfer without blocking. A request is sent once: false (and nothing
    // happens) for a null request or one already sent. A disposed request, or one that
    // cannot be set up, is not transferred and ends as a ConnectionError at the next Poll.
    bool Send(std::shared_ptr<WebRequest> request);

    // Non-blocking: moves every transfer forward, then finishes the completed requests and
    // runs their callbacks in completion order. If a callback throws, the remaining
    // callbacks still run and the first exception is rethrown at the end. A nested call
    // (from inside a callback) does nothing. A callback may send and dispose requests, but
    // must not destroy the client.
    void Poll();

    // Blocks up to maxMilliseconds until some transfer has work to do. For tools and tests
    // that drive a client without a frame loop; the frame loop never calls it.
    void WaitForActivity(int maxMilliseconds);

    // Requests sent and not yet finished by Poll.
    std::size_t inFlight() const;

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine::net
