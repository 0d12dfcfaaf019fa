/*
 * Moves one ENet connection through its states from Poll, which the engine's input phase calls.
 * Start only sets a connect time; Poll opens the host when it comes, turns ENet events into state
 * changes and hands packets to Dispatch, which finds the handler by a 16-bit id. Failures record a
 * back-off that the next Start reads, then Stop. Handlers run inside Poll and may stop or restart
 * the client, so code after one must compare _attempt before using _host.
 */
#include "engine/net/NetworkClient.hpp"

#include "engine/Engine.hpp"

#include <enet/enet.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <mutex>

namespace engine::net {

namespace {
// One channel for each NetworkChannel value, since SendPacket uses the value as the channel
// number.
constexpr std::size_t kChannelCount = 2;

void InitializeEnet() {
    static std::once_flag once;
    std::call_once(once, [] { enet_initialize(); });
}

// Drops trailing zeros: 10.0 becomes "10" and 0.5 stays "0.5".
std::string Seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}
}  // namespace

// Owns the socket and its one peer. A null peer means there is nobody to notify, so only the
// socket is closed.
struct NetworkClient::Host {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    ~Host() {
        if (peer) {
            // Tell the server at once; the packet leaves with the flush below.
            enet_peer_disconnect_now(peer, 0);
            enet_host_flush(host);
        }
        if (host) enet_host_destroy(host);
    }
};

NetworkClient::NetworkClient(Engine& engine, NetworkClientOptions options) : _engine(engine), _options(options) {
    InitializeEnet();
    // The subscription captures this, so the destructor must remove it.
    _poll = _engine.inputPhase.Subscribe([this] { Poll(); });
}

NetworkClient::~NetworkClient() {
    _engine.inputPhase.Unsubscribe(_poll);
    _host.reset();
}

double NetworkClient::Now() const { return _engine.time().unscaledTime; }

void NetworkClient::Start() {
    if (isActive()) return;
    _state = NetworkClientState::Waiting;
    // After a failure at 20 s with a delay of 2 s, a Start at 20.5 connects at 22, and one at 30
    // connects at the next Poll.
    _connectAt = _retryDelay > 0 ? std::max(Now(), _lastFailureAt + _retryDelay) : Now();
    if (_authenticator) _authenticator->OnStartClient(*this);
    starting();
}

void NetworkClient::Stop() {
    if (!isActive()) return;
    Release();
    // Set before the callbacks, so a stopped handler can call Start and find the client inactive.
    _state = NetworkClientState::Stopped;
    if (_authenticator) _authenticator->OnStopClient(*this);
    stopped();
}

void NetworkClient::Release() {
    _host.reset();
    // Tells a Poll further up the stack that its host is gone.
    ++_attempt;
}

void NetworkClient::NoteFailure() {
    // With the default options the delays run 0.5, 1, 2, 4, 8 and then stay at 8.
    _retryDelay = _retryDelay <= 0 ? _options.firstRetryDelay : std::min(_options.maximumRetryDelay, _retryDelay * 2);
    _lastFailureAt = Now();
}

void NetworkClient::Fail(const std::string& message) {
    // Noted before any event, so a Start from a stopped handler already waits out the delay.
    NoteFailure();
    error(message);
    Stop();
}

void NetworkClient::Accept() {
    if (_state != NetworkClientState::Authenticating) return;
    _state = NetworkClientState::Connected;
    _retryDelay = 0;
    connected();
}

// Backs off like a failure but raises no error event, only stopped.
void NetworkClient::Reject() {
    if (_state != NetworkClientState::Authenticating) return;
    NoteFailure();
    Stop();
}

void NetworkClient::BeginConnect() {
    auto* udp = dynamic_cast<ReliableUdpTransport*>(_transport.get());
    if (!udp) {
        Fail(_transport ? std::string("The transport ") + _transport->kind() + " cannot connect"
                        : std::string("There is no transport to connect with"));
        return;
    }
    // Checked before the cast to 16 bits, which would turn 65537 into port 1.
    if (udp->port < 1 || udp->port > 65535) {
        Fail("The port " + std::to_string(udp->port) + " is not a port");
        return;
    }
    ENetAddress address{};
    if (enet_address_set_host(&address, _networkAddress.c_str()) != 0) {
        Fail("The host '" + _networkAddress + "' cannot be resolved");
        return;
    }
    address.port = static_cast<enet_uint16>(udp->port);
    // Built in a local, so each failure below destroys it and _host only receives a host with a
    // peer.
    auto host = std::make_unique<Host>();
    host->host = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
    if (!host->host) {
        Fail("The network client cannot open a socket");
        return;
    }
    // Only queues the request; the flush below sends it, and the outcome arrives in Poll as an
    // event.
    host->peer = enet_host_connect(host->host, &address, kChannelCount, 0);
    if (!host->peer) {
        Fail("The network client cannot begin a connection");
        return;
    }
    enet_host_flush(host->host);
    _host = std::move(host);
    _state = NetworkClientState::Connecting;
    _connectStartedAt = Now();
}

bool NetworkClient::SendPacket(std::span<const std::uint8_t> bytes, NetworkChannel channel) {
    if (!_host || (_state != NetworkClientState::Authenticating && _state != NetworkClientState::Connected))
        return false;
    const bool reliable = channel == NetworkChannel::Reliable;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(),
                                            reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
    if (!packet) return false;
    // ENet takes over the packet only when the send succeeds; otherwise it must be destroyed here.
    if (enet_peer_send(_host->peer, static_cast<enet_uint8>(channel), packet) != 0) {
        enet_packet_destroy(packet);
        return false;
    }
    enet_host_flush(_host->host);
    return true;
}

void NetworkClient::Dispatch(std::span<const std::uint8_t> packet) {
    try {
        NetworkReader reader(packet);
        // Reading the id moves the reader on, so the handler starts at the bytes after it.
        const auto id = reader.ReadUInt16();
        const auto handler = _handlers.find(id);
        if (handler == _handlers.end()) return;
        auto run = handler->second;  // the handler may replace itself
        run(reader);
    } catch (const NetworkFormatError& e) {
        _engine.log().Warning(std::string("A network message was dropped: ") + e.what());
    } catch (const std::exception& e) {
        _engine.log().Error(std::string("A network message handler failed: ") + e.what());
    }
}

void NetworkClient::Poll() {
    if (_state == NetworkClientState::Waiting) _engine.WakeAt(_connectAt);
    if (_state == NetworkClientState::Waiting && Now() >= _connectAt) BeginConnect();
    if (_host) _engine.KeepAwake();  // a live connection is served every frame
    if (!_host) return;
    // Taken after BeginConnect, which may itself have failed and changed the count.
    const auto attempt = _attempt;
    ENetEvent event;
    // Each event may stop (or restart) the client from a handler: then the host is gone.
    while (_attempt == attempt && enet_host_service(_host->host, &event, 0) > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                if (_state != NetworkClientState::Connecting) break;
                _state = NetworkClientState::Authenticating;
                if (_authenticator)
                    _authenticator->OnClientAuthenticate(*this);
                else
                    Accept();
                break;
            case ENET_EVENT_TYPE_RECEIVE: {
                // Copy out first: a handler may let go of the host, and the packet with it.
                std::vector<std::uint8_t> bytes(event.packet->data, event.packet->data + event.packet->dataLength);
                enet_packet_destroy(event.packet);
                Dispatch(bytes);
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: {
                // Otherwise the Host destructor would send a disconnect through it.
                _host->peer = nullptr;  // ENet has let go of it
                const bool wasConnected = _state == NetworkClientState::Connected;
                if (wasConnected) {
                    // Lets go of the host while the state is still Connected, so sending from a
                    // disconnected handler returns false.
                    Release();
                    NoteFailure();
                    disconnected();
                    Stop();
                } else {
                    Fail("The connection to " + _networkAddress + " was refused or dropped before it was accepted");
                }
                break;
            }
            case ENET_EVENT_TYPE_NONE:
                break;
        }
    }
    if (_attempt != attempt || !_host) return;
    // One limit covers both phases: with 10 s, a connection that took 4 leaves 6 for
    // authentication.
    if ((_state == NetworkClientState::Connecting || _state == NetworkClientState::Authenticating) &&
        Now() - _connectStartedAt >= _options.connectTimeout) {
        Fail("The server at " + _networkAddress + " did not accept the connection within " +
             Seconds(_options.connectTimeout) + " s");
    }
}

}  // namespace engine::net
