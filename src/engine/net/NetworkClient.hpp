#pragma once
// The networking client: one connection to a server over ENet (reliable UDP), moved forward
// from the frame loop's input phase, so that its events and messages reach the code on the
// main thread, inside the frame. It has no thread of its own.
//
//   engine::net::NetworkClient client(engine);
//   client.set_networkAddress("127.0.0.1");
//   client.set_transport(std::make_unique<engine::net::ReliableUdpTransport>(7777));
//   client.set_authenticator(&authenticator);      // optional
//   client.RegisterHandler<HelloMessage>([](const HelloMessage& m) { ... });
//   client.connected.Subscribe([] { ... });
//   client.Start();
//
// Start raises `starting` at once; the transport connects in a later frame. Once it has
// connected the authenticator is asked to authenticate (it sends what it must and later calls
// Accept or Reject); without an authenticator the connection is accepted at once. Only an
// accepted connection raises `connected`. A connection that is not accepted within
// `connectTimeout` seconds (frame time) raises `error` and stops the client. A drop of an
// accepted connection raises `disconnected`, then stops the client. Every stop of a started
// client raises `stopped` once, after the client has let go of its connection, so a handler
// may start it again.
//
// After a failed attempt (refused, dropped, unreachable, timed out) the next start waits a
// short back-off before it connects, doubling with each failure up to a ceiling; an accepted
// connection clears it. So a caller that starts again on every failure never spins.

#include "engine/Event.hpp"
#include "engine/net/NetworkMessage.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

namespace engine {
class Engine;
}

namespace engine::net {

class NetworkClient;

// What carries the client's packets. Only the reliable-UDP transport connects; the base
// exists so that a configuration can name another kind.
class Transport {
public:
    virtual ~Transport() = default;
    virtual const char* kind() const = 0;
};

class ReliableUdpTransport final : public Transport {
public:
    explicit ReliableUdpTransport(int port = 7777) : port(port) {}
    const char* kind() const override { return "ReliableUdpTransport"; }
    int port;  // 1 to 65535; another value fails the connection attempt
};

enum class NetworkChannel : std::uint8_t {
    Reliable = 0,     // reliable and ordered
    Unsequenced = 1,  // neither: for data that is worthless late (voice)
};

// The authentication hook of the client.
class INetworkAuthenticator {
public:
    virtual ~INetworkAuthenticator() = default;
    virtual void OnStartClient(NetworkClient& /*client*/) {}
    virtual void OnStopClient(NetworkClient& /*client*/) {}
    // The transport has connected: send what the server needs, then Accept or Reject.
    virtual void OnClientAuthenticate(NetworkClient& client) = 0;
};

enum class NetworkClientState : std::uint8_t {
    Stopped,         // not started
    Waiting,         // started, waiting out the back-off before connecting
    Connecting,      // the transport is connecting
    Authenticating,  // connected, not yet accepted
    Connected,       // accepted
};

struct NetworkClientOptions {
    double connectTimeout = 10.0;     // seconds from the start of connecting to the acceptance
    double firstRetryDelay = 0.5;     // the back-off after one failure
    double maximumRetryDelay = 8.0;   // its ceiling
};

class NetworkClient {
public:
    explicit NetworkClient(Engine& engine, NetworkClientOptions options = {});
    // Lets go of the connection without raising events.
    ~NetworkClient();
    NetworkClient(const NetworkClient&) = delete;
    NetworkClient& operator=(const NetworkClient&) = delete;

    // The host to connect to: a name or a dotted IPv4 address.
    const std::string& networkAddress() const { return _networkAddress; }
    void set_networkAddress(std::string host) { _networkAddress = std::move(host); }
    // The configured transport, or null when there is none (a start then fails).
    Transport* transport() const { return _transport.get(); }
    void set_transport(std::unique_ptr<Transport> transport) { _transport = std::move(transport); }
    void set_authenticator(INetworkAuthenticator* authenticator) { _authenticator = authenticator; }
    INetworkAuthenticator* authenticator() const { return _authenticator; }

    // Nothing when already started.
    void Start();
    // Nothing when not started.
    void Stop();
    // The authenticator's verdict; ignored unless the client is authenticating.
    void Accept();
    void Reject();

    NetworkClientState state() const { return _state; }
    bool isActive() const { return _state != NetworkClientState::Stopped; }
    bool isConnected() const { return _state == NetworkClientState::Connected; }
    // The wait before the next attempt connects (0 when the last attempt did not fail).
    double retryDelay() const { return _retryDelay; }
    const NetworkClientOptions& options() const { return _options; }
    void set_options(NetworkClientOptions options) { _options = options; }

    Event<> starting;
    Event<> connected;
    Event<> disconnected;
    Event<> stopped;
    Event<const std::string&> error;

    // One handler per message type; registering again replaces it. A handler that throws is
    // logged and the frame goes on; a message that does not read is dropped with a log line.
    template <NetworkMessage T>
    void RegisterHandler(std::function<void(const T&)> handler) {
        _handlers[kMessageIdOf<T>] = [handler = std::move(handler)](NetworkReader& reader) {
            handler(T::Deserialize(reader));
        };
    }
    template <NetworkMessage T>
    void UnregisterHandler() {
        _handlers.erase(kMessageIdOf<T>);
    }
    template <NetworkMessage T>
    bool HasHandler() const {
        return _handlers.count(kMessageIdOf<T>) != 0;
    }
    // False when the transport is not connected (authenticating or connected).
    template <NetworkMessage T>
    bool Send(const T& message, NetworkChannel channel = NetworkChannel::Reliable) {
        return SendPacket(Pack(message), channel);
    }
    bool SendPacket(std::span<const std::uint8_t> packet, NetworkChannel channel);

    // Moves the connection forward: the input phase of every frame calls it.
    void Poll();

    struct Host;

private:
    double Now() const;
    void BeginConnect();
    void Fail(const std::string& message);
    void NoteFailure();
    void Release();
    void Dispatch(std::span<const std::uint8_t> packet);

    Engine& _engine;
    NetworkClientOptions _options;
    std::string _networkAddress = "localhost";
    std::unique_ptr<Transport> _transport;
    INetworkAuthenticator* _authenticator = nullptr;
    std::unordered_map<std::uint16_t, std::function<void(NetworkReader&)>> _handlers;
    std::unique_ptr<Host> _host;
    NetworkClientState _state = NetworkClientState::Stopped;
    std::uint64_t _attempt = 0;  // counts connections let go of, so a poll notices a stop from a handler
    double _connectAt = 0.0;
    double _connectStartedAt = 0.0;
    double _retryDelay = 0.0;
    double _lastFailureAt = 0.0;
    SubscriptionToken _poll;
};

}  // namespace engine::net
