#pragma once
// The hub client's networking: the connection's I/O loop and its timers, the negotiation's
// HTTP(S) request and the WebSocket. Boost.Asio and Beast stay inside HubTransport.cpp; this
// header includes neither, so the connection's state machine compiles without them.
//
// Everything here runs on the I/O thread (the thread in Run), except Post. Callbacks are
// called on it, never from inside the call that started the operation.

#include "engine/hub/HubProtocol.hpp"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::hub::detail {

// How the socket of an open WebSocket ended, when it ended on its own (not by Abort).
struct TransportEnd {
    enum class Kind : std::uint8_t { ClosedNormally, ClosedWithStatus, Lost };
    Kind kind = Kind::Lost;
    std::uint16_t status = 0;  // the WebSocket close status, with ClosedWithStatus
    std::string reason;        // the socket's own words for the end
};

// The reply to a negotiation request, or why there is none.
struct NegotiationResponse {
    std::optional<std::string> error;  // the request failed: no status, no body
    unsigned status = 0;
    std::string body;
};

struct WebSocketSettings {
    std::chrono::milliseconds handshakeTimeout{5000};  // of the upgrade request
    std::size_t maximumMessageSize = 0;                // the longest WebSocket message read
};

class HubTransport {
public:
    HubTransport();
    ~HubTransport();
    HubTransport(const HubTransport&) = delete;
    HubTransport& operator=(const HubTransport&) = delete;

    // ---- the loop -----------------------------------------------------------------------

    // Runs the loop on the calling thread until Shutdown; an exception of a handler leaves it.
    void Run();
    // Queues work for the loop; from any thread.
    void Post(std::function<void()> work);
    // Lets the loop end (from the loop): after this Run returns.
    void Shutdown();

    // A one-shot timer of the loop. Cancel, or starting it again, means the earlier wait
    // never fires, even when its time has already come.
    class Timer {
    public:
        explicit Timer(HubTransport& transport);
        ~Timer();
        Timer(const Timer&) = delete;
        Timer& operator=(const Timer&) = delete;

        void StartAt(std::chrono::steady_clock::time_point at, std::function<void()> fired);
        void StartAfter(std::chrono::milliseconds after, std::function<void()> fired);
        void Cancel();

    private:
        struct Impl;
        std::unique_ptr<Impl> _impl;
    };

    // ---- one step at a time -------------------------------------------------------------
    // A step is a negotiation request or a WebSocket. Starting one ends the one before (as
    // Abort does); the callbacks of a step that ended are never called.

    // Sends the negotiation request (a POST with the headers) and reads the reply. The step
    // ends with the reply: one request per connection.
    void Negotiate(const HubUrl& url, const Headers& headers, std::function<void(NegotiationResponse)> done);

    // Connects and upgrades to a WebSocket at url's host, requesting target; done gets the
    // reason when that fails. Once open, messages are text and written whole.
    void OpenWebSocket(const HubUrl& url, std::string target, const Headers& headers, WebSocketSettings settings,
                       std::function<void(std::optional<std::string> error)> done);

    // The open WebSocket's next message; text is valid only during the call. Reading again
    // is up to the caller. ended is called instead when the socket ends on its own.
    void Read(std::function<void(std::string_view text)> received, std::function<void(TransportEnd)> ended);
    // Writes one message; done gets the reason when the write failed. One write at a time.
    void Write(std::string text, std::function<void(std::optional<std::string> error)> done);
    // Sends a normal WebSocket close and calls done when the close handshake ended, either way.
    void Close(std::function<void()> done);

    // Ends the current step: its sockets close, its callbacks are dropped.
    void Abort();
    // Whether a step is under way (started and not ended).
    bool Active() const;

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine::hub::detail
