#pragma once
// A stand-in for the game server, for tests and demos: an HTTP/1.1 server on 127.0.0.1
// that answers from a table of routes and records every request it receives.
//
//   fakeserver::FakeGameServer server;
//   server.AddRoute("GET", "/api/v1/Startup/GetStartupData", {.status = 200, .body = R"({"code":0})"});
//   server.AddSequence("POST", "/api/v1/Auth/Login", {{.status = 500}, {.status = 200, .body = "{}"}});
//   server.AddHandler("GET", "/echo", [](const fakeserver::RecordedRequest& r) {
//       return fakeserver::Reply{.body = r.rawQuery};
//   });
//   server.Start();                       // ephemeral port; server.baseUrl() = "http://127.0.0.1:PORT"
//   ...
//   server.WaitForRequests(2, std::chrono::seconds(2));
//   auto seen = server.requests();
//
// The server runs its own I/O thread; every public member may be called from any thread.
// Connections are kept alive, any number at once; a delayed reply holds up only its own
// connection. Routes may change while the server runs. Unknown routes get the default
// reply (404 with an empty body unless set otherwise).
//
// Hubs (the realtime endpoints: JSON records ending in 0x1E over a WebSocket) take their
// paths before the routes:
//
//   server.AddHub("/signalr/main", {.requiredAuthorization = "Bearer token"});
//   server.SetHubCompletion("/signalr/main", "Echo", {.result = R"({"ok":true})"});
//   ... a client connects ...
//   server.WaitForHubClients("/signalr/main", 1, 2s);
//   server.HubInvoke("/signalr/main", "LobbyRemoved", R"(["id-1","closed"])");
//   server.WaitForHubMessages("/signalr/main", 1, 2s, fakeserver::kHubInvocation);
//   auto calls = server.hubMessages("/signalr/main");
//
// POST {path}/negotiate answers with a new connection token; GET {path} upgrades to the
// WebSocket (with ?id= a token it gave, or without an id); the first record must be the
// handshake. Invocations with an id are answered with a completion (by default one without a
// result). Negotiations and upgrades are recorded with the other requests.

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

namespace fakeserver {

using Field = std::pair<std::string, std::string>;

struct Reply {
    // Every member has an initializer, so that designated initializers may leave any out.
    int status = 200;
    std::string body{};  // sent as is: malformed or empty on purpose is fine
    // Extra reply headers. Content-Type defaults to "application/json; charset=utf-8" when
    // the body is not empty; Content-Length is always the body's.
    std::vector<Field> headers{};
    std::chrono::milliseconds delay{0};  // before answering (or dropping)
    bool drop = false;                   // close the connection without answering
    // Faults of the transport, for tests of what a client does with a broken reply:
    // raw: these bytes instead of a formed reply, then the connection closes (a reply cut
    // mid-headers, a body shorter than its length ...);
    std::optional<std::string> raw{};
    // dripEvery: the status line and headers (no Content-Length; the connection closes after)
    // at once, then the body one byte at this interval, then spaces, never ending.
    std::chrono::milliseconds dripEvery{0};
};

struct RecordedRequest {
    std::string method;
    std::string target;    // as sent: path and query
    std::string path;      // the target up to "?"
    std::string rawQuery;  // after "?", still encoded
    std::vector<Field> query;    // decoded pairs, in order ("+" is a space)
    std::vector<Field> headers;  // as received, in order
    std::string body;
    std::uint64_t connection = 0;  // which connection carried it (1, 2, ... in accept order)

    // The first header or query value of that name (header names case-insensitive).
    std::optional<std::string> header(std::string_view name) const;
    std::optional<std::string> queryValue(std::string_view key) const;
};

using Handler = std::function<Reply(const RecordedRequest&)>;

struct HubOptions {
    // Negotiations and upgrades without this exact "Authorization" value get 401.
    std::optional<std::string> requiredAuthorization{};
    // Answers the negotiation instead of the normal reply (errors, redirects, delays, drops).
    std::optional<Reply> negotiateReply{};
    // Refuses the handshake with this error, then closes the WebSocket.
    std::optional<std::string> handshakeError{};
    bool answerHandshake = true;  // false: the handshake gets no reply at all
    // Raw text sent in the handshake reply's own WebSocket message, right after "{}\x1e".
    std::string afterHandshake{};
    std::chrono::milliseconds pingInterval{0};  // the server's pings; 0 = none
};

// The reply to a client's invocation of one target.
struct HubCompletion {
    std::optional<std::string> result{};  // JSON text; none: a completion without a result
    std::optional<std::string> error{};   // the completion's error (sent beside a result when both are set)
    bool reply = true;                    // false: never answered
};

inline constexpr int kHubHandshake = 0;  // the type recorded for the handshake request
inline constexpr int kHubInvocation = 1;
inline constexpr int kHubCompletion = 3;
inline constexpr int kHubPing = 6;
inline constexpr int kHubClose = 7;

// One record a client sent on a hub, in arrival order.
struct HubMessage {
    std::uint64_t connection = 0;  // the HTTP connection that was upgraded
    int type = 0;                  // the message type, kHubHandshake for the handshake, -1 when unreadable
    std::string target;
    std::string arguments;  // compact JSON text of the arguments ("[]" when none)
    std::optional<std::string> invocationId;
    std::string raw;  // the record as received, without its separator
};

class FakeGameServer {
public:
    FakeGameServer();
    ~FakeGameServer();  // stops the server
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    // Routes match the method and the path exactly (no query). Adding a route of a method
    // and path already known replaces it, its sequence starting again.
    void AddRoute(std::string method, std::string path, Reply reply);
    // Each request takes the next reply; the last one repeats.
    void AddSequence(std::string method, std::string path, std::vector<Reply> replies);
    // The handler runs on the server's thread; an exception from it is answered with 500.
    void AddHandler(std::string method, std::string path, Handler handler);
    void RemoveRoute(std::string_view method, std::string_view path);
    void SetDefaultReply(Reply reply);

    // Listens on 127.0.0.1 at the port (0 = an ephemeral one). False, with the reason in
    // *error when given, if it cannot listen or already runs.
    bool Start(std::uint16_t port = 0, std::string* error = nullptr);
    // Closes the listener and every open connection (delayed replies are not sent), then
    // joins the thread. The routes and records stay; Start may be called again.
    void Stop();
    bool running() const;
    std::uint16_t port() const;  // 0 when not running
    std::string baseUrl() const;  // "http://127.0.0.1:PORT"

    // Called on the server's thread for every request after its reply was chosen (for logs).
    void SetObserver(std::function<void(const RecordedRequest&, const Reply&)> observer);
    // Calls `wake` after every recorded request, hub message and hub client's arrival or leave,
    // on the server's threads and outside its locks, so that a thread answering the player waits
    // for what comes instead of polling. It may still be called once just after its removal.
    std::uint64_t AddActivityListener(std::function<void()> wake);
    void RemoveActivityListener(std::uint64_t id);

    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount() const;
    // True once at least count requests arrived; false if the time ran out first.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    void ClearRequests();
    std::uint64_t connectionsAccepted() const;

    // Hubs. A path added again replaces its options (clients already connected keep theirs).
    void AddHub(std::string path, HubOptions options = {});
    void SetHubCompletion(std::string path, std::string target, HubCompletion completion);
    // Clients past the handshake and still connected.
    std::size_t HubClientCount(std::string_view path) const;
    bool WaitForHubClients(std::string_view path, std::size_t count, std::chrono::milliseconds timeout) const;
    bool WaitForNoHubClients(std::string_view path, std::chrono::milliseconds timeout) const;
    // What clients sent (handshakes included), and a wait for count records of a type (any when
    // absent).
    std::vector<HubMessage> hubMessages(std::string_view path) const;
    bool WaitForHubMessages(std::string_view path, std::size_t count, std::chrono::milliseconds timeout,
                            std::optional<int> type = std::nullopt) const;
    // The following act on every connected client of the hub, in the order called, and return
    // false when there is none.
    // An invocation (argumentsJson is a JSON array), with an id when the server expects a result.
    bool HubInvoke(std::string_view path, std::string target, std::string argumentsJson = "[]",
                   std::optional<std::string> invocationId = std::nullopt);
    // Each text goes out as one WebSocket message, as is (separators included or not).
    bool HubSendRaw(std::string_view path, std::vector<std::string> messages);
    // A Close message, then a normal WebSocket close.
    bool HubClose(std::string_view path, std::optional<std::string> error = std::nullopt, bool allowReconnect = false);
    // A WebSocket close frame with this status code, without a Close message.
    bool HubCloseWebSocket(std::string_view path, std::uint16_t code);
    // The TCP connection closed without any close frame.
    bool HubDrop(std::string_view path);

    struct State;

private:
    struct Runtime;
    std::shared_ptr<State> _state;
    std::unique_ptr<Runtime> _runtime;
};

// Percent-decodes query text ("+" is a space); a malformed escape is kept as written.
std::string DecodeQueryComponent(std::string_view text);
// Splits "a=1&b=2" into decoded pairs; a part without "=" has an empty value.
std::vector<Field> ParseQuery(std::string_view rawQuery);

}  // namespace fakeserver
