#pragma once
// The engine's HTTP client: any number of WebRequests in flight at once, moved forward by
// Poll() from the frame loop, which never blocks. HTTP/1.1 connections are kept alive and
// reused; https verifies the peer against the system's certificate store.
//
// Completed requests become isDone inside Poll() and their onCompleted callbacks run there,
// in the order the transfers finished. Destroying the client aborts what is still in
// flight: those requests end as ConnectionError "Request aborted" without their callbacks.
// A client and its requests belong to one thread (the one that polls).
//
// A reply is read only up to a size limit (the body, and separately its header lines): a
// larger one is cut off as soon as it passes the limit (or at once, when its Content-Length
// says so) and ends as ReplyTooLarge "The reply exceeded ..." without a body (its size and
// the limit kept on the request), so that no server can make the client hold more than that.

#include "engine/net/WebRequest.hpp"

#include <cstddef>
#include <memory>

namespace engine::net {

class HttpClient {
public:
    // The largest replies a real game server sends: the live-games list holds every game being
    // played (about 3 KB each with sixteen seats, two moderators and a role setup: some 15 MB
    // for the 5,000 games of a busy evening); the shop catalogue (a few thousand rows of about
    // 120 bytes) and a group's chat history stay near 1 MB, a leaderboard page of 100 players
    // under 50 KB. 32 MiB takes twice the largest of these; what passes it is no reply a
    // player can use, and the client never holds more.
    static constexpr std::size_t kDefaultMaximumReplySize = std::size_t{32} << 20;
    static constexpr std::size_t kMaximumHeaderSize = std::size_t{64} << 10;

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

    // The largest reply body read, for requests sent from now on (0 = the default).
    void set_maximumReplySize(std::size_t bytes);
    std::size_t maximumReplySize() const;

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine::net
