#include "fakeserver/FakeVoiceServer.hpp"
#include "engine/ThreadName.hpp"

#include "engine/net/NetworkMessage.hpp"

#include <enet/enet.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

namespace fakeserver {

namespace {

// The message ids are the client's own definition; the fields are read and written here.
using engine::net::MessageId;

constexpr std::uint16_t kAuthenticationRequest = MessageId("AuthenticationRequestMessage");
constexpr std::uint16_t kAuthenticationResponse = MessageId("AuthenticationResponseMessage");
constexpr std::uint16_t kIdentity = MessageId("VoiceIdentityMessage");
constexpr std::uint16_t kPeer = MessageId("VoicePeerMessage");
constexpr std::uint16_t kPeerLeft = MessageId("VoicePeerLeftMessage");
constexpr std::uint16_t kRooms = MessageId("VoiceRoomsMessage");
constexpr std::uint16_t kFrame = MessageId("VoiceFrameMessage");
constexpr std::uint16_t kRelay = MessageId("VoiceRelayMessage");

// Channel numbers must stay below the channel count Start gives to enet_host_create, which is 2.
constexpr std::uint8_t kReliableChannel = 0;
constexpr std::uint8_t kVoiceChannel = 1;

// Reads a packet field by field; any shortfall marks it bad and yields empty values.
struct In {
    std::span<const std::uint8_t> bytes;
    // Never passes bytes.size(), so the subtractions below cannot wrap around.
    std::size_t at = 0;
    // Once false it stays false and later reads return empty values, so a caller can read all its
    // fields and test this once at the end.
    bool ok = true;

    // Reads width bytes (at most 8), least significant first: 0x34 0x12 read with width 2 gives
    // 0x1234. A short packet consumes nothing here and returns 0, which only ok tells apart from a
    // real 0.
    std::uint64_t Number(int width) {
        if (!ok || bytes.size() - at < static_cast<std::size_t>(width)) return Bad(), 0;
        std::uint64_t value = 0;
        for (int i = 0; i < width; ++i) value |= static_cast<std::uint64_t>(bytes[at++]) << (8 * i);
        return value;
    }
    // Reads a two-byte length and then that many bytes. The result is a view into the packet,
    // valid only until the packet is destroyed; a length of 0 is a good, empty run.
    std::span<const std::uint8_t> Run() {
        const auto length = static_cast<std::size_t>(Number(2));
        if (!ok || bytes.size() - at < length) return Bad(), std::span<const std::uint8_t>{};
        auto run = bytes.subspan(at, length);
        at += length;
        return run;
    }
    std::string Text() {
        const auto run = Run();
        return {run.begin(), run.end()};
    }
    void Bad() { ok = false; }
};

// Builds a message in the layout In reads: the two-byte id first, then the fields in the order
// they are added. Nothing names or separates the fields, so both ends must agree on their order
// and widths.
struct Out {
    explicit Out(std::uint16_t id) { Number(id, 2); }
    void Number(std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    // The length field has two bytes, so a run may hold at most 65535 bytes. A relayed payload was
    // itself read behind such a field and fits.
    void Run(std::span<const std::uint8_t> run) {
        Number(run.size(), 2);
        for (const auto byte : run) bytes.push_back(byte);  // (insert trips a false -Wstringop-overread at -O3)
    }
    void Text(std::string_view text) {
        Run({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }
    std::vector<std::uint8_t> bytes;
};

// The channel decides the delivery: reliable messages arrive, and in order, while voice packets go
// unsequenced and may be lost or overtake each other. ENet copies the bytes into the packet, so
// one Out can be sent to many peers.
void Send(ENetPeer* peer, const Out& out, std::uint8_t channel) {
    const auto flags = channel == kReliableChannel ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED;
    ENetPacket* packet = enet_packet_create(out.bytes.data(), out.bytes.size(), flags);
    // ENet takes over the packet only when the send succeeds; after a failure it still belongs to
    // this function and must be destroyed here.
    if (packet && enet_peer_send(peer, channel, packet) != 0) enet_packet_destroy(packet);
}

Out PeerMessage(const std::string& voiceId, const std::string& room) {
    Out out(kPeer);
    out.Text(voiceId);
    out.Text(room);
    return out;
}

}  // namespace

struct FakeVoiceServer::State {
    // Guards the members below except the two atomic flags, which Run reads without it. It is
    // mutable, like the condition variable, so that const getters and waits can use it.
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::map<std::string, VoiceAuthenticationReply, std::less<>> replies;
    VoiceAuthenticationReply defaultReply;
    std::vector<VoiceAuthenticationRequest> requests;
    std::vector<VoiceRoomChange> roomChanges;
    // Keyed by connection number, so iteration follows the order of connecting.
    std::map<std::uint64_t, VoiceClient> clients;  // connected now
    // Kept apart from the clients so that the count survives a disconnect.
    std::map<std::string, std::size_t, std::less<>> framesByVoiceId;
    std::size_t connections = 0;
    std::function<void(const std::string&)> observer;
    std::map<std::string, std::string, std::less<>> scriptedPeers;  // voice id -> talk room
    // Only the server's thread may use the ENet host, so SetScriptedPeer leaves its news here and
    // TellScripted sends it. An empty room means the peer left.
    std::vector<std::pair<std::string, std::string>> pendingScripted;  // to tell the clients
    std::map<std::string, std::string, std::less<>> scriptedListeners;  // voice id -> listen room
    std::map<std::string, std::size_t, std::less<>> framesHeard;        // by scripted listener

    std::thread thread;
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> dropRequested{false};
    std::uint16_t port = 0;
    bool running = false;

    void Observe(const std::string& line) {
        // Called with the mutex held: the observer only prints.
        if (observer) observer(line);
    }
    // All of these run on the server's thread. Run takes the mutex itself; the others expect it to
    // be held already.
    void Run(ENetHost* host);
    void Receive(ENetHost* host, ENetPeer* peer, std::span<const std::uint8_t> bytes);
    void Forget(ENetHost* host, std::uint64_t connection);
    void TellScripted(ENetHost* host);
};

namespace {
// The data pointer holds the connection number itself and points to no memory. Numbers start at 1,
// so a null pointer reads as 0, which matches no client.
std::uint64_t ConnectionOf(const ENetPeer* peer) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(peer->data));
}

// Scans the host's slots for the connection. The state must be tested too, because a slot can
// still carry the number of a connection that has ended. Callers skip the client when this returns
// null.
ENetPeer* PeerOf(ENetHost* host, std::uint64_t connection) {
    for (std::size_t i = 0; i < host->peerCount; ++i) {
        ENetPeer* peer = &host->peers[i];
        if (peer->state == ENET_PEER_STATE_CONNECTED && ConnectionOf(peer) == connection) return peer;
    }
    return nullptr;
}
}  // namespace

// Removes a client and tells the accepted ones that remain. A connection already forgotten is
// ignored.
void FakeVoiceServer::State::Forget(ENetHost* host, std::uint64_t connection) {
    const auto it = clients.find(connection);
    if (it == clients.end()) return;
    // Copied because the erase destroys the entry, while its voice id is still needed for the
    // message.
    const VoiceClient gone = it->second;
    clients.erase(it);
    Observe("disconnected " + gone.voiceId);
    // A client that was never accepted was never announced, so nobody needs to hear that it left.
    if (!gone.accepted) return;
    Out left(kPeerLeft);
    left.Text(gone.voiceId);
    for (const auto& [other, client] : clients)
        if (client.accepted)
            if (auto* peer = PeerOf(host, other)) Send(peer, left, kReliableChannel);
}

// Handles one packet according to the client's state. Before acceptance only an authentication
// request counts; afterwards only room changes and frames do. Other ids, and packets too short for
// their fields, are dropped without an answer.
void FakeVoiceServer::State::Receive(ENetHost* host, ENetPeer* peer, std::span<const std::uint8_t> bytes) {
    const auto connection = ConnectionOf(peer);
    auto found = clients.find(connection);
    if (found == clients.end()) return;
    VoiceClient& client = found->second;
    In in{bytes};
    const auto id = static_cast<std::uint16_t>(in.Number(2));
    if (!in.ok) return;

    if (!client.accepted) {
        if (id != kAuthenticationRequest) return;
        VoiceAuthenticationRequest request;
        request.connection = connection;
        request.accessToken = in.Text();
        request.displayName = in.Text();
        request.userId = static_cast<std::int64_t>(in.Number(8));
        if (!in.ok) {
            Observe("unreadable authentication request from connection " + std::to_string(connection));
            return;
        }
        // Recorded before the reply is chosen, so requests that are refused or left unanswered are
        // counted as well.
        requests.push_back(request);
        const auto scripted = replies.find(request.accessToken);
        const VoiceAuthenticationReply reply = scripted != replies.end() ? scripted->second : defaultReply;
        Observe("authentication request of user " + std::to_string(request.userId) + " -> " +
                (reply.answer ? std::to_string(reply.code) : std::string("no answer")));
        if (!reply.answer) return;
        // Code 100 is the one that accepts. With any other code the client stays connected and
        // unaccepted, and may send another request.
        if (reply.code == 100) {
            client.accepted = true;
            // Sent before the response on the same reliable channel, so the client knows its own
            // voice id by the time it learns that it was accepted.
            Out identity(kIdentity);
            identity.Text(client.voiceId);
            Send(peer, identity, kReliableChannel);
        }
        Out response(kAuthenticationResponse);
        response.Number(static_cast<std::uint32_t>(reply.code), 4);
        response.Text(reply.message);
        Send(peer, response, kReliableChannel);
        if (client.accepted) {
            // Introductions go both ways. If connections 1 and 2 are accepted when 3 joins, 3 is
            // told of voice-1 and voice-2, and each of them is told of voice-3. The scripted peers
            // follow, for the newcomer only.
            for (const auto& [other, known] : clients) {
                if (other == connection || !known.accepted) continue;
                Send(peer, PeerMessage(known.voiceId, known.talkRoom), kReliableChannel);
                if (auto* otherPeer = PeerOf(host, other))
                    Send(otherPeer, PeerMessage(client.voiceId, client.talkRoom), kReliableChannel);
            }
            for (const auto& [voiceId, room] : scriptedPeers) Send(peer, PeerMessage(voiceId, room), kReliableChannel);
        }
        return;
    }

    if (id == kRooms) {
        auto talk = in.Text();
        auto listen = in.Text();
        // Both rooms are read before anything is stored, so a truncated message leaves the
        // client's rooms as they were.
        if (!in.ok) return;
        client.talkRoom = talk;
        client.listenRoom = listen;
        roomChanges.push_back({connection, client.voiceId, talk, listen});
        Observe(client.voiceId + " talks in '" + talk + "', listens in '" + listen + "'");
        // The others learn only the talk room. Leaving it sends the same message with an empty
        // room; the "left" message is kept for a disconnect.
        for (const auto& [other, known] : clients) {
            if (other == connection || !known.accepted) continue;
            if (auto* otherPeer = PeerOf(host, other))
                Send(otherPeer, PeerMessage(client.voiceId, client.talkRoom), kReliableChannel);
        }
    } else if (id == kFrame) {
        const auto sequence = static_cast<std::uint32_t>(in.Number(4));
        const auto payload = in.Run();
        if (!in.ok) return;
        // Counted before the room is checked, so frames sent while talking in no room show up as
        // received but never as relayed.
        ++client.framesReceived;
        ++framesByVoiceId[client.voiceId];
        if (client.talkRoom.empty()) return;
        // Built once for all listeners: the speaker's voice id, then the sequence and payload
        // unchanged. For voice-1 and a payload of 3 bytes that is 2 + (2 + 7) + 4 + (2 + 3) = 20
        // bytes.
        Out relay(kRelay);
        relay.Text(client.voiceId);
        relay.Number(sequence, 4);
        relay.Run(payload);
        bool relayed = false;
        for (const auto& [other, known] : clients) {
            // The sender never gets its own frame back, even when it listens in the room it talks
            // in.
            if (other == connection || !known.accepted || known.listenRoom != client.talkRoom) continue;
            if (auto* otherPeer = PeerOf(host, other)) {
                Send(otherPeer, relay, kVoiceChannel);
                relayed = true;
            }
        }
        // Scripted listeners have no connection; hearing a frame just raises their count.
        for (const auto& [listener, room] : scriptedListeners) {
            if (room != client.talkRoom) continue;
            ++framesHeard[listener];
            relayed = true;
        }
        // Counts frames, not copies: one heard by two clients and a scripted listener adds 1 here.
        if (relayed) ++client.framesRelayed;
    }
}

// The body of the server's thread, which owns the host and destroys it at the end. Each pass
// handles the events that are ready, then the scripted news, then a requested drop.
void FakeVoiceServer::State::Run(ENetHost* host) {
    while (!stopRequested.load()) {
        ENetEvent event;
        // What other threads ask (a scripted peer, a drop, the stop) is looked at between waits:
        // soon while clients talk, and at a slower beat while nobody is connected.
        int serviced = enet_host_service(host, &event, host->connectedPeers > 0 ? 2 : 20);
        while (serviced > 0) {
            // Taken anew for each event and not held during the network wait, so other threads can
            // read the state in between.
            std::unique_lock lock(mutex);
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT: {
                    const auto connection = ++connections;
                    // Ties the slot to its client; ConnectionOf reads it back for later events.
                    // The counter is not reset by a restart, so numbers and voice ids do not
                    // repeat within one server object.
                    event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(connection));
                    VoiceClient client;
                    client.connection = connection;
                    client.voiceId = "voice-" + std::to_string(connection);
                    clients[connection] = client;
                    Observe("connected " + client.voiceId);
                    break;
                }
                case ENET_EVENT_TYPE_RECEIVE:
                    Receive(host, event.peer, {event.packet->data, event.packet->dataLength});
                    // A received packet belongs to the receiver of the event. Receive has copied
                    // what it keeps, so its views into the packet are no longer needed.
                    enet_packet_destroy(event.packet);
                    break;
                case ENET_EVENT_TYPE_DISCONNECT:
                    Forget(host, ConnectionOf(event.peer));
                    event.peer->data = nullptr;
                    break;
                case ENET_EVENT_TYPE_NONE:
                    break;
            }
            changed.notify_all();
            lock.unlock();
            // Takes events already queued without waiting on the network. Zero and a negative
            // error both end the inner loop.
            serviced = enet_host_check_events(host, &event);
        }
        {
            std::lock_guard lock(mutex);
            TellScripted(host);
        }
        // The exchange clears the flag as it reads it, so several requests made before this point
        // cause a single drop.
        if (dropRequested.exchange(false)) {
            std::lock_guard lock(mutex);
            for (std::size_t i = 0; i < host->peerCount; ++i) {
                ENetPeer* peer = &host->peers[i];
                if (peer->state == ENET_PEER_STATE_DISCONNECTED) continue;
                // This form of disconnect raises no disconnect event on this side, so the clients
                // have to be forgotten by hand below.
                enet_peer_disconnect_now(peer, 0);
            }
            // The numbers are copied first because Forget erases from the map being walked. With
            // every peer already disconnected, Forget finds nobody to notify and only removes and
            // logs.
            std::vector<std::uint64_t> all;
            for (const auto& entry : clients) all.push_back(entry.first);
            for (auto connection : all) Forget(host, connection);
            changed.notify_all();
        }
        // Sends what this pass queued at once.
        enet_host_flush(host);
    }
    for (std::size_t i = 0; i < host->peerCount; ++i)
        if (host->peers[i].state != ENET_PEER_STATE_DISCONNECTED) enet_peer_disconnect_now(&host->peers[i], 0);
    enet_host_flush(host);
    enet_host_destroy(host);
    std::lock_guard lock(mutex);
    // Cleared directly rather than through Forget: the host is gone, so there is nobody left to
    // tell.
    clients.clear();
    changed.notify_all();
}

// Sends the queued changes to the accepted clients, in the order they were made. A client accepted
// later learns the current scripted peers from Receive instead.
void FakeVoiceServer::State::TellScripted(ENetHost* host) {
    for (const auto& [voiceId, room] : pendingScripted) {
        Out message = room.empty() ? Out(kPeerLeft) : PeerMessage(voiceId, room);
        if (room.empty()) message.Text(voiceId);
        for (const auto& [connection, client] : clients)
            if (client.accepted)
                if (auto* peer = PeerOf(host, connection)) Send(peer, message, kReliableChannel);
    }
    pendingScripted.clear();
}

// Adds, moves or, with an empty room, removes a peer that exists only by name. The clients are
// told on the server's next pass, not before this returns.
void FakeVoiceServer::SetScriptedPeer(std::string voiceId, std::string talkRoom) {
    std::lock_guard lock(_state->mutex);
    if (talkRoom.empty())
        _state->scriptedPeers.erase(voiceId);
    else
        _state->scriptedPeers[voiceId] = talkRoom;
    // Connection 0 marks the change as scripted, since real connections start at 1.
    _state->roomChanges.push_back({0, voiceId, talkRoom, {}});
    _state->Observe(voiceId + " (scripted) talks in '" + talkRoom + "'");
    // The strings are moved away here, so every other use of them has to come first.
    _state->pendingScripted.emplace_back(std::move(voiceId), std::move(talkRoom));
    _state->changed.notify_all();
}

std::vector<std::pair<std::string, std::string>> FakeVoiceServer::scriptedPeers() const {
    std::lock_guard lock(_state->mutex);
    return {_state->scriptedPeers.begin(), _state->scriptedPeers.end()};
}

// Clients are not told about listeners, so nothing is queued; the change applies from the next
// frame handled. Removing a listener keeps its count of frames heard.
void FakeVoiceServer::SetScriptedListener(std::string voiceId, std::string listenRoom) {
    std::lock_guard lock(_state->mutex);
    _state->Observe(voiceId + " (scripted) listens in '" + listenRoom + "'");
    if (listenRoom.empty())
        _state->scriptedListeners.erase(voiceId);
    else
        _state->scriptedListeners[std::move(voiceId)] = std::move(listenRoom);
}

std::size_t FakeVoiceServer::framesHeard(std::string_view voiceId) const {
    std::lock_guard lock(_state->mutex);
    const auto it = _state->framesHeard.find(voiceId);
    return it == _state->framesHeard.end() ? 0 : it->second;
}

// Returns at once when the count is already reached, and otherwise checks again each time the
// server's thread reports a change.
bool FakeVoiceServer::WaitForFramesHeard(std::string_view voiceId, std::size_t count,
                                         std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_state->mutex);
    return _state->changed.wait_for(lock, timeout, [&] {
        const auto it = _state->framesHeard.find(voiceId);
        return it != _state->framesHeard.end() && it->second >= count;
    });
}

// ENet is initialized once per process, however many servers are created.
FakeVoiceServer::FakeVoiceServer() : _state(std::make_shared<State>()) {
    static std::once_flag once;
    std::call_once(once, [] { enet_initialize(); });
}

FakeVoiceServer::~FakeVoiceServer() { Stop(); }

// Applies to requests that arrive later; clients already accepted stay accepted. Setting a token
// again replaces its reply.
void FakeVoiceServer::SetAuthentication(std::string accessToken, VoiceAuthenticationReply reply) {
    std::lock_guard lock(_state->mutex);
    _state->replies[std::move(accessToken)] = std::move(reply);
}

void FakeVoiceServer::SetDefaultAuthentication(VoiceAuthenticationReply reply) {
    std::lock_guard lock(_state->mutex);
    _state->defaultReply = std::move(reply);
}

// The mutex is held throughout, so two calls at once cannot both create a host. On failure the
// state is left unchanged.
bool FakeVoiceServer::Start(std::uint16_t port, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    std::lock_guard lock(_state->mutex);
    if (_state->running) return fail("the voice server already runs");
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = port;
    // At most 32 peers with 2 channels each; the zeros leave the bandwidth unlimited.
    ENetHost* host = enet_host_create(&address, 32, 2, 0, 0);
    if (!host) return fail("cannot listen on 127.0.0.1:" + std::to_string(port));
    ENetAddress bound{};
    // With port 0 the system picks a free one, so the real number has to be read back from the
    // socket.
    if (enet_socket_get_address(host->socket, &bound) != 0) {
        enet_host_destroy(host);
        return fail("cannot read the port listened on");
    }
    _state->port = bound.port;
    _state->running = true;
    // Must be cleared before the thread starts, or the flag left by an earlier Stop would end the
    // loop at once.
    _state->stopRequested = false;
    // The thread shares ownership of State and takes over the host, which Run destroys.
    _state->thread = std::thread([state = _state, host] {
        engine::NameThisThread("fake-voice");
        state->Run(host);
    });
    return true;
}

// Asks the loop to end and waits for it. Does nothing when the server is not running.
void FakeVoiceServer::Stop() {
    std::thread thread;
    {
        std::lock_guard lock(_state->mutex);
        if (!_state->running) return;
        _state->stopRequested = true;
        thread = std::move(_state->thread);
    }
    // Joined without the mutex, because Run needs it to finish and would otherwise never return.
    // Until running is cleared below, a Start is still refused.
    thread.join();
    std::lock_guard lock(_state->mutex);
    _state->running = false;
    _state->port = 0;
}

bool FakeVoiceServer::running() const {
    std::lock_guard lock(_state->mutex);
    return _state->running;
}

std::uint16_t FakeVoiceServer::port() const {
    std::lock_guard lock(_state->mutex);
    return _state->port;
}

// Only sets a flag: the server's thread drops the clients on its next pass, so they may still be
// listed when this returns.
void FakeVoiceServer::DropClients() { _state->dropRequested = true; }

std::vector<VoiceAuthenticationRequest> FakeVoiceServer::authenticationRequests() const {
    std::lock_guard lock(_state->mutex);
    return _state->requests;
}

// The count covers all requests since the last ClearRecords, not just those made during the wait.
bool FakeVoiceServer::WaitForAuthenticationRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_state->mutex);
    return _state->changed.wait_for(lock, timeout, [&] { return _state->requests.size() >= count; });
}

std::vector<VoiceRoomChange> FakeVoiceServer::roomChanges() const {
    std::lock_guard lock(_state->mutex);
    return _state->roomChanges;
}

// A snapshot in order of connection, including clients not accepted yet.
std::vector<VoiceClient> FakeVoiceServer::clients() const {
    std::lock_guard lock(_state->mutex);
    std::vector<VoiceClient> out;
    for (const auto& entry : _state->clients) out.push_back(entry.second);
    return out;
}

namespace {
// The caller must hold the mutex that guards the map.
std::size_t CountAccepted(const std::map<std::uint64_t, VoiceClient>& clients) {
    std::size_t count = 0;
    for (const auto& entry : clients) count += entry.second.accepted ? 1 : 0;
    return count;
}
}  // namespace

std::size_t FakeVoiceServer::acceptedClientCount() const {
    std::lock_guard lock(_state->mutex);
    return CountAccepted(_state->clients);
}

// Looks at the clients accepted right now, so one that was accepted and has since left does not
// count.
bool FakeVoiceServer::WaitForAcceptedClients(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_state->mutex);
    return _state->changed.wait_for(lock, timeout, [&] { return CountAccepted(_state->clients) >= count; });
}

std::size_t FakeVoiceServer::connectionCount() const {
    std::lock_guard lock(_state->mutex);
    return _state->connections;
}

std::size_t FakeVoiceServer::framesReceived(std::string_view voiceId) const {
    std::lock_guard lock(_state->mutex);
    const auto it = _state->framesByVoiceId.find(voiceId);
    return it == _state->framesByVoiceId.end() ? 0 : it->second;
}

// Clears the recorded requests, room changes and frames per voice id. The connected clients with
// their own counters, the connection total and the frames heard by scripted listeners stay.
void FakeVoiceServer::ClearRecords() {
    std::lock_guard lock(_state->mutex);
    _state->requests.clear();
    _state->roomChanges.clear();
    _state->framesByVoiceId.clear();
}

// The observer runs with the mutex held, on the server's thread or on one that calls a SetScripted
// method. It must not call back into this server, since the mutex is not recursive and the call
// would deadlock.
void FakeVoiceServer::SetObserver(std::function<void(const std::string& line)> observer) {
    std::lock_guard lock(_state->mutex);
    _state->observer = std::move(observer);
}

}  // namespace fakeserver
