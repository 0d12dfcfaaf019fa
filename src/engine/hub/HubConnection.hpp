#pragma once
// The realtime hub client: the JSON hub protocol over a WebSocket, after an HTTP negotiation.
//
//   auto connection = engine::hub::HubConnectionBuilder()
//                         .WithUrl("https://game.example/signalr/main")
//                         .WithHeader("Authorization", "Bearer " + accessToken)
//                         .WithHeader("UniqueId", deviceId)
//                         .WithTransport(engine::hub::TransportType::WebSockets)
//                         .AddLoggerProvider(provider)
//                         .Build();
//   connection->On("LobbyRemoved", [](const boost::json::array& arguments) { ... });
//   connection->OnClosed([](const std::exception_ptr& error) { ... });
//   connection->StartAsync().ContinueWith([](const engine::Task& started) { ... });
//   connection->SendAsync("WatchingLobbies", boost::json::array{true});
//
// Every connection has its own I/O thread (the receive thread). The protocol runs there and
// only there: message handlers, the closed handlers and the continuations of the returned
// tasks run on it, one at a time, in the order the messages arrived; the next message is read
// only after the handlers of the current one have returned. Public members may be called from
// any thread, handlers included, and never wait for the I/O thread (only Task::Wait does).
//
// There is no automatic reconnection: once closed, a connection stays closed until StartAsync
// is called again, which negotiates a new logical connection.

#include "engine/Event.hpp"
#include "engine/Task.hpp"
#include "engine/logging/Logger.hpp"

#include <boost/json/fwd.hpp>

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::hub {

// What failed tasks and the closed report carry: the reason in words. Tokens and header
// values never appear in it.
class HubException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message of the exception (what() of a std::exception), or "" when there is none.
std::string ErrorMessage(const std::exception_ptr& error);
// The message of a failed task's exception; "" while it runs or when it did not fail.
std::string ErrorMessage(const engine::Task& task);

enum class HubConnectionState : std::uint8_t { Disconnected, Connecting, Connected, Disconnecting };

// Only WebSockets is implemented; the builder refuses the others.
enum class TransportType : std::uint8_t { WebSockets = 1, ServerSentEvents = 2, LongPolling = 4 };

// Called with the positional arguments of an invocation from the server.
using MessageHandler = std::function<void(const boost::json::array& arguments)>;
// Called once the connection has ended: null after a clean end (a stop, a Close message
// without error, a normal WebSocket close), else the reason.
using ClosedHandler = std::function<void(const std::exception_ptr& error)>;

// What InvokeAsync hands back. The task ends with the server's completion: ran to completion
// with the completion's result stored in *result first (JSON null when it carried none), or
// faulted with a HubException (the server's error, a send failure, or the connection ending).
struct Invocation {
    engine::Task task;
    std::shared_ptr<const boost::json::value> result;
};

struct HubConnectionOptions {
    std::string url;                                           // http or https, the hub's address
    std::vector<std::pair<std::string, std::string>> headers;  // on the negotiation and the upgrade
    std::vector<std::shared_ptr<engine::logging::ILoggerProvider>> loggerProviders;
    std::chrono::milliseconds keepAliveInterval{15'000};  // a Ping after this long without sending
    std::chrono::milliseconds serverTimeout{30'000};      // the connection fails after this long without receiving
    std::chrono::milliseconds handshakeTimeout{15'000};   // the whole start: negotiation, upgrade, handshake
    int maximumRedirects = 5;                             // negotiation redirects followed
    // The longest message read (a WebSocket message, and a record across messages); a longer
    // one fails the connection before more of it is kept.
    std::size_t maximumMessageSize = std::size_t{8} << 20;
};

class HubConnection {
public:
    // Use HubConnectionBuilder; throws std::invalid_argument for a URL that is not http(s).
    explicit HubConnection(HubConnectionOptions options);
    // Ends the connection at once, without the closed report; tasks still pending fail. May be
    // called from any thread, a handler of this connection included. A handler or continuation
    // running at that moment is not waited for (it may well be waiting for the destroying
    // thread): it finishes on its own and none starts afterwards. So handlers hold what they
    // use (shared ownership), or the owner waits for StopAsync (off the I/O thread) first.
    ~HubConnection();
    HubConnection(const HubConnection&) = delete;
    HubConnection& operator=(const HubConnection&) = delete;

    // Negotiates, opens the WebSocket and completes the handshake. Faults when any step fails,
    // when the start times out, when the connection is stopped first, or when the connection
    // is not disconnected.
    engine::Task StartAsync();
    // Ends the connection: a pending start fails, an open connection sends a WebSocket close,
    // reports closed (without error) and fails the invocations still waiting. Ends when the
    // connection is disconnected; never fails; safe in every state, from every thread, twice.
    engine::Task StopAsync();

    // Invokes a server method and waits for its completion. Fails at once unless connected.
    Invocation InvokeAsync(std::string method, boost::json::array arguments);
    // Invokes a server method without expecting a completion; the task ends once the message
    // was written.
    engine::Task SendAsync(std::string method, boost::json::array arguments);

    // Handlers of a message name (matched exactly); several per name, in the order added, at
    // any time. A handler removed while the message is being dispatched is not called any more.
    engine::SubscriptionToken On(std::string method, MessageHandler handler);
    bool Remove(engine::SubscriptionToken token);
    void RemoveAll(std::string_view method);

    engine::SubscriptionToken OnClosed(ClosedHandler handler);
    bool RemoveClosed(engine::SubscriptionToken token);

    HubConnectionState state() const;
    // The id the server gave in the negotiation of the current or last connection; "" before.
    std::string connectionId() const;

    struct Core;

private:
    std::shared_ptr<Core> _core;
};

class HubConnectionBuilder {
public:
    HubConnectionBuilder& WithUrl(std::string url);
    // Adds a header to every HTTP request of the connection (the negotiation and the upgrade).
    // A later header of the same name (any letter case) replaces the earlier one.
    HubConnectionBuilder& WithHeader(std::string name, std::string value);
    // Only TransportType::WebSockets is accepted; throws std::invalid_argument otherwise.
    HubConnectionBuilder& WithTransport(TransportType transport);
    HubConnectionBuilder& AddLoggerProvider(std::shared_ptr<engine::logging::ILoggerProvider> provider);
    HubConnectionBuilder& WithKeepAliveInterval(std::chrono::milliseconds interval);
    HubConnectionBuilder& WithServerTimeout(std::chrono::milliseconds timeout);
    HubConnectionBuilder& WithHandshakeTimeout(std::chrono::milliseconds timeout);
    // 0 restores the default.
    HubConnectionBuilder& WithMaximumMessageSize(std::size_t bytes);

    const HubConnectionOptions& options() const { return _options; }
    // Throws std::invalid_argument when the URL is missing or not http(s).
    std::unique_ptr<HubConnection> Build() const;

private:
    HubConnectionOptions _options;
};

}  // namespace engine::hub
