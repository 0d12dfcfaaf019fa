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

    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount() const;
    // True once at least count requests arrived; false if the time ran out first.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    void ClearRequests();
    std::uint64_t connectionsAccepted() const;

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
