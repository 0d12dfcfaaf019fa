#pragma once
// A stand-in for the voice server, for tests and demos: an ENet server on 127.0.0.1 that
// authenticates clients by their access token, keeps the rooms each client talks and listens
// in, relays audio frames and records what it received.
//
//   fakeserver::FakeVoiceServer voice;
//   voice.SetAuthentication("token-a", {.code = 100, .message = "welcome"});
//   voice.SetAuthentication("token-b", {.code = 200, .message = "banned"});
//   voice.SetAuthentication("token-c", {.answer = false});   // never answers
//   voice.Start();                                          // ephemeral port: voice.port()
//   ... clients connect ...
//   voice.WaitForAuthenticationRequests(1, 2s);
//   auto requests = voice.authenticationRequests();
//
// The wire format is the client's (a uint16 message id, engine::net::MessageId of the
// message's name, then the fields: little-endian integers, strings and byte runs with a uint16
// length); the fields are read and written here on their own. Unscripted tokens get the default
// reply (100 unless set otherwise). An accepted client is told its voice id ("voice-N",
// N counting connections from 1) before the response; nothing but the authentication
// request is read from a client that has not been accepted.
//
// The server runs its own thread; every public member may be called from any thread.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fakeserver {

struct VoiceAuthenticationReply {
    std::int32_t code = 100;
    std::string message = "Welcome";
    bool answer = true;  // false: the request is never answered
};

struct VoiceAuthenticationRequest {
    std::uint64_t connection = 0;  // 1, 2, ... in connection order
    std::string accessToken;
    std::string displayName;
    std::int64_t userId = 0;
};

// The rooms a client set, in arrival order.
struct VoiceRoomChange {
    std::uint64_t connection = 0;
    std::string voiceId;
    std::string talkRoom;
    std::string listenRoom;
};

// A client connected now.
struct VoiceClient {
    std::uint64_t connection = 0;
    std::string voiceId;
    bool accepted = false;
    std::string talkRoom;
    std::string listenRoom;
    std::size_t framesReceived = 0;  // audio frames it sent
    std::size_t framesRelayed = 0;   // of those, relayed to at least one listener
};

class FakeVoiceServer {
public:
    FakeVoiceServer();
    ~FakeVoiceServer();  // stops the server
    FakeVoiceServer(const FakeVoiceServer&) = delete;
    FakeVoiceServer& operator=(const FakeVoiceServer&) = delete;

    void SetAuthentication(std::string accessToken, VoiceAuthenticationReply reply);
    void SetDefaultAuthentication(VoiceAuthenticationReply reply);

    // Listens on 127.0.0.1 at the port (0 = an ephemeral one). False, with the reason in
    // *error when given, when it cannot listen or already runs.
    bool Start(std::uint16_t port = 0, std::string* error = nullptr);
    // Disconnects every client and joins the thread; the records stay.
    void Stop();
    bool running() const;
    std::uint16_t port() const;  // 0 when not running

    // Disconnects every client at once (they see the connection drop).
    void DropClients();

    // A scripted voice that is no connection (a seat a scripted game plays): it talks in
    // talkRoom, and every accepted client, now or later, is told so as of a client's own room
    // change. An empty room takes it out (the clients see it leave). Recorded among the room
    // changes with connection 0. It sends no audio.
    void SetScriptedPeer(std::string voiceId, std::string talkRoom);
    // The scripted voices and their rooms, by voice id.
    std::vector<std::pair<std::string, std::string>> scriptedPeers() const;
    // A scripted member that only listens (no connection, told to nobody): every audio frame a
    // client talks into listenRoom counts as heard by it. An empty room takes it out; what it
    // heard stays counted.
    void SetScriptedListener(std::string voiceId, std::string listenRoom);
    // The frames relayed to that scripted listener so far.
    std::size_t framesHeard(std::string_view voiceId) const;
    bool WaitForFramesHeard(std::string_view voiceId, std::size_t count, std::chrono::milliseconds timeout) const;

    std::vector<VoiceAuthenticationRequest> authenticationRequests() const;
    bool WaitForAuthenticationRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    std::vector<VoiceRoomChange> roomChanges() const;
    std::vector<VoiceClient> clients() const;
    std::size_t acceptedClientCount() const;
    bool WaitForAcceptedClients(std::size_t count, std::chrono::milliseconds timeout) const;
    std::size_t connectionCount() const;  // connections made so far
    // Frames received from the client of that voice id, whether connected now or not.
    std::size_t framesReceived(std::string_view voiceId) const;
    void ClearRecords();

    // Called on the server's thread with one line per event (for logs).
    void SetObserver(std::function<void(const std::string& line)> observer);

    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace fakeserver
