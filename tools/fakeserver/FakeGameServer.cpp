// The fake game server's network side: Boost.Asio and Beast stay inside this file.

// Asio's handler fences are std::atomic_thread_fence, which g++ flags under ThreadSanitizer;
// its locks, not the fences, order the server's work, so the note is moot here.
#if defined(__SANITIZE_THREAD__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif

#include "fakeserver/FakeGameServer.hpp"
#include "engine/ThreadName.hpp"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/string.hpp>
#include <boost/json/value.hpp>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

namespace fakeserver {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
namespace json = boost::json;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {

// Large enough for any test body (the client's large-body path is tested with a few MiB).
constexpr std::uint64_t kBodyLimit = 64ull * 1024 * 1024;

// Changes ASCII letters only, so the result does not depend on the locale and other bytes pass
// through as they are.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Compares header names without regard to case. The sizes are compared first because this form of
// std::equal reads as many characters from `b` as `a` has.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// Gives 0 to 15 for a hex digit of either case and -1 for anything else, which
// DecodeQueryComponent uses to tell an escape from a plain percent sign.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Decodes in one pass and never fails: "a%2Bb+c" becomes "a+b c", while an incomplete or non-hex
// escape such as "100%" or "%zz" is kept as written.
std::string DecodeQueryComponent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // The two digits form one byte, so "%41" gives 4 * 16 + 1 = 65, the letter A. The
            // index then skips both digits, and the loop's own step moves past the last one.
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Splits on the raw separators first and decodes afterwards, so an escaped "%26" or "%3D" stays
// inside its name or value. "a=1&&b&c=x=y" gives a with "1", b with an empty value and c with
// "x=y". Order and repeated names are kept.
std::vector<Field> ParseQuery(std::string_view rawQuery) {
    std::vector<Field> pairs;
    while (!rawQuery.empty()) {
        const auto amp = rawQuery.find('&');
        const std::string_view part = rawQuery.substr(0, amp);
        // npos means this was the last part; the empty view then ends the loop.
        rawQuery = amp == std::string_view::npos ? std::string_view{} : rawQuery.substr(amp + 1);
        if (part.empty()) continue;
        const auto eq = part.find('=');
        if (eq == std::string_view::npos) {
            pairs.emplace_back(DecodeQueryComponent(part), std::string{});
        } else {
            pairs.emplace_back(DecodeQueryComponent(part.substr(0, eq)), DecodeQueryComponent(part.substr(eq + 1)));
        }
    }
    return pairs;
}

// Returns the first match when a header is repeated, and nullopt when it is absent, which differs
// from a header present with an empty value.
std::optional<std::string> RecordedRequest::header(std::string_view name) const {
    for (const auto& [n, v] : headers) {
        if (SameName(n, name)) return v;
    }
    return std::nullopt;
}

// Keys are compared exactly, case included, after decoding. The first of several equal keys wins.
std::optional<std::string> RecordedRequest::queryValue(std::string_view key) const {
    for (const auto& [k, v] : query) {
        if (k == key) return v;
    }
    return std::nullopt;
}

class HubSession;

// What the I/O thread and the callers share: routes, records, counters, hubs.
struct FakeGameServer::State {
    // Everything known about one hub path. It outlives the connections and a Stop, so its messages
    // can still be read afterwards. The transparent comparators let lookups use a string_view
    // without building a string.
    struct Hub {
        HubOptions options;
        std::map<std::string, HubCompletion, std::less<>> completions;
        std::set<std::string, std::less<>> tokens;        // connection tokens given out
        std::vector<std::weak_ptr<HubSession>> clients;  // past the handshake
        std::vector<HubMessage> messages;
    };

    // One method and path with either a handler or a list of replies. `next` counts the replies
    // given so far and may run past the end of the list; Dispatch clamps it.
    struct Route {
        std::string method;
        std::string path;
        std::vector<Reply> replies;
        std::size_t next = 0;
        Handler handler;
    };

    // Also held by the hub pushes while they post, so Stop cannot take the runtime away under
    // them. Where both locks are needed, this one is taken before `mutex`.
    std::mutex lifecycle;  // Start and Stop
    // Guards the routes, default reply, records, observer, hubs, hub sessions, connection counter
    // and random generator. It is not recursive, so Arrived, Record and Observe must be called
    // without it.
    mutable std::mutex mutex;
    mutable std::condition_variable arrived;
    std::vector<Route> routes;
    Reply defaultReply{.status = 404};
    std::vector<RecordedRequest> records;
    std::function<void(const RecordedRequest&, const Reply&)> observer;
    std::atomic<std::uint64_t> connections{0};
    std::atomic<std::uint16_t> port{0};
    std::map<std::string, Hub, std::less<>> hubs;
    // Held weakly: a session lives through the handlers of its pending operations, and this list
    // must not prolong that. Unlike a hub's `clients`, it includes connections that have not
    // finished the handshake.
    std::vector<std::weak_ptr<HubSession>> hubSessions;  // every upgraded connection, for Stop
    std::uint64_t hubConnections = 0;
    std::mt19937_64 random{std::random_device{}()};
    // Separate from `mutex`, so adding or removing a listener does not contend with the server's
    // records.
    std::mutex listenersMutex;
    std::map<std::uint64_t, std::function<void()>> listeners;
    std::uint64_t lastListener = 0;

    // Wakes the waits on what arrived and the activity listeners; called outside `mutex`.
    void Arrived() {
        arrived.notify_all();
        // The listeners are copied and called without the lock, so one of them may add or remove
        // listeners itself. They run on the I/O thread here, so a slow one holds up every
        // connection.
        std::vector<std::function<void()>> wakes;
        {
            std::lock_guard lock(listenersMutex);
            for (const auto& [id, wake] : listeners) wakes.push_back(wake);
        }
        for (const auto& wake : wakes) wake();
    }

    void Record(RecordedRequest request) {
        {
            std::lock_guard lock(mutex);
            records.push_back(std::move(request));
        }
        // The lock is released before the wake-up, so a woken waiter can take it at once and
        // already finds the new record.
        Arrived();
    }

    void RecordHubMessage(const std::string& path, HubMessage message) {
        {
            std::lock_guard lock(mutex);
            // A message for a path that is not in the map is dropped, though the waiters are still
            // woken.
            if (auto it = hubs.find(path); it != hubs.end()) it->second.messages.push_back(std::move(message));
        }
        Arrived();
    }

    // Replaces the route with the same method and path or appends a new one, so there is at most
    // one per pair. The replacement brings its own `next` of 0, which restarts a sequence from its
    // first reply.
    void Put(Route route) {
        std::lock_guard lock(mutex);
        auto it = std::find_if(routes.begin(), routes.end(), [&](const Route& r) {
            return r.method == route.method && r.path == route.path;
        });
        if (it != routes.end()) {
            *it = std::move(route);
        } else {
            routes.push_back(std::move(route));
        }
    }

    // Records the request and chooses its reply. Runs on the I/O thread.
    Reply Dispatch(const RecordedRequest& request) {
        // The handler is copied out under the lock and called after it, so it may use the server's
        // own methods, such as AddRoute or requests, without blocking on `mutex`. The copy also
        // survives the route being replaced meanwhile.
        Handler handler;
        Reply reply;
        {
            std::lock_guard lock(mutex);
            records.push_back(request);
            auto it = std::find_if(routes.begin(), routes.end(), [&](const Route& r) {
                return r.method == request.method && r.path == request.path;
            });
            if (it == routes.end()) {
                reply = defaultReply;
            } else if (it->handler) {
                handler = it->handler;
            } else if (!it->replies.empty()) {
                // The last reply repeats once the list is used up: with three replies, a `next` of
                // 5 is clamped to index 2. The check for an empty list comes first because size()
                // - 1 would wrap around at zero.
                reply = it->replies[std::min(it->next, it->replies.size() - 1)];
                ++it->next;
            } else {
                reply = defaultReply;
            }
        }
        // Waiters wake before the handler runs and before the reply is sent, so a seen request
        // does not mean that the client has its answer.
        Arrived();
        if (handler) {
            try {
                // An exception becomes a 500 reply, so the client still gets an answer and the
                // connection goes on as usual.
                reply = handler(request);
            } catch (const std::exception& e) {
                reply = Reply{.status = 500, .body = e.what()};
            } catch (...) {
                reply = Reply{.status = 500, .body = "handler failed"};
            }
        }
        // Read after the handler has run, so an observer that the handler sets already sees this
        // request.
        std::function<void(const RecordedRequest&, const Reply&)> watch;
        {
            std::lock_guard lock(mutex);
            watch = observer;
        }
        if (watch) watch(request, reply);
        return reply;
    }

    // Tells the observer about requests that bypass Dispatch, namely the hub negotiations and
    // upgrades. The copy lets the observer call back into the server without meeting the lock.
    void Observe(const RecordedRequest& request, const Reply& reply) {
        std::function<void(const RecordedRequest&, const Reply&)> watch;
        {
            std::lock_guard lock(mutex);
            watch = observer;
        }
        if (watch) watch(request, reply);
    }
};

// One upgraded connection of a hub: the handshake, then records both ways. Runs on the I/O
// thread; the test thread reaches it only through posted work.
class HubSession : public std::enable_shared_from_this<HubSession> {
public:
    HubSession(tcp::socket socket, std::shared_ptr<FakeGameServer::State> state, std::uint64_t id, std::string path,
               HubOptions options)
        : _ws(std::move(socket)),
          _pingTimer(_ws.get_executor()),
          _state(std::move(state)),
          _id(id),
          _path(std::move(path)),
          _options(std::move(options)) {}

    // Answers the upgrade request and starts the read loop. The captured shared pointer keeps the
    // session alive, as it does in each later handler; once no operation is pending, the session
    // is destroyed.
    void Accept(http::request<http::string_body> request) {
        // Outgoing messages are sent as text frames, which suits the JSON records.
        _ws.text(true);
        _ws.async_accept(request, [self = shared_from_this()](error_code ec) {
            if (ec) return self->End();
            self->Read();
        });
    }

    // The server stops: the socket goes at once.
    void Close() {
        // Set before the socket closes, so that the handlers aborted by the close start no new
        // read, write or ping.
        _ended = true;
        _pingTimer.cancel();
        error_code ignored;
        beast::get_lowest_layer(_ws).shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(_ws).close(ignored);
    }

    // Sends go through one queue, so a close or a drop takes effect after the texts queued before
    // it.
    void SendText(std::string text) { Queue({Outgoing::Text, std::move(text), 0}); }
    void SendClose(std::uint16_t code) { Queue({Outgoing::Close, {}, code}); }
    void SendDrop() { Queue({Outgoing::Drop, {}, 0}); }

private:
    // One entry of the write queue: a text message, a close frame with its code, or a cut of the
    // socket without a close frame.
    struct Outgoing {
        enum Kind { Text, Close, Drop } kind = Text;
        std::string text;
        std::uint16_t code = 0;  // of a close frame
    };

    // Keeps exactly one read pending and starts the next after the data has been handled, which
    // preserves the order of the records.
    void Read() {
        _ws.async_read(_buffer, [self = shared_from_this()](error_code ec, std::size_t) {
            if (ec) return self->End();
            const auto data = self->_buffer.cdata();
            self->OnData(std::string_view(static_cast<const char*>(data.data()), data.size()));
            // Must follow OnData, whose view points into this buffer.
            self->_buffer.consume(self->_buffer.size());
            if (!self->_ended) self->Read();
        });
    }

    // Cuts the stream into records at the 0x1e separator, independent of WebSocket message
    // borders. If "ab" arrives and then "c", the separator and "d", the first record is "abc" and
    // "d" waits in `_tail`.
    void OnData(std::string_view data) {
        while (!data.empty() && !_ended) {
            const auto end = data.find('\x1e');
            if (end == std::string_view::npos) {
                _tail.append(data);
                return;
            }
            _tail.append(data.substr(0, end));
            data.remove_prefix(end + 1);
            std::string record;
            // Empties `_tail` before the record is handled, so the next one starts clean.
            record.swap(_tail);
            OnRecord(record);
        }
    }

    // Records the message first and reacts to it second, so a test can also see input that the hub
    // does not answer. The first record of a connection is taken as the handshake whatever it
    // contains.
    void OnRecord(const std::string& record) {
        HubMessage message;
        message.connection = _id;
        message.raw = record;
        message.arguments = "[]";
        error_code ec;
        // This overload reports bad JSON through `ec` instead of throwing.
        const json::value parsed = json::parse(record, ec);
        if (!_handshakeSeen) {
            _handshakeSeen = true;
            message.type = kHubHandshake;
            _state->RecordHubMessage(_path, std::move(message));
            // Unreadable JSON is passed on as null, which has no protocol and therefore leads to
            // the handshake error.
            OnHandshake(ec ? json::value() : parsed);
            return;
        }
        // Stays -1 for a record that is not a JSON object or has no integer type, so waits can
        // still count such records.
        message.type = -1;
        const json::object* object = !ec && parsed.is_object() ? &parsed.get_object() : nullptr;
        if (object) {
            if (const json::value* t = object->if_contains("type"); t && t->is_int64()) {
                message.type = static_cast<int>(t->get_int64());
            }
            if (const json::value* t = object->if_contains("target"); t && t->is_string()) {
                message.target = std::string(t->get_string());
            }
            if (const json::value* a = object->if_contains("arguments")) message.arguments = json::serialize(*a);
            if (const json::value* i = object->if_contains("invocationId"); i && i->is_string()) {
                message.invocationId = std::string(i->get_string());
            }
        }
        // Copied because the message is moved into the records on the next step.
        const int type = message.type;
        const std::string target = message.target;
        const std::optional<std::string> invocationId = message.invocationId;
        _state->RecordHubMessage(_path, std::move(message));
        // Before a successful handshake, and after a refused one, records are kept but get no
        // answer.
        if (!_connected) return;
        // An invocation without an id expects no completion, so none is sent.
        if (type == kHubInvocation && invocationId) Complete(target, *invocationId);
        if (type == kHubClose) SendClose(static_cast<std::uint16_t>(websocket::close_code::normal));
    }

    // Chooses between three outcomes: an error record followed by a close, silence when the
    // options ask for no answer, or acceptance. A configured error takes precedence over the
    // protocol check.
    void OnHandshake(const json::value& request) {
        const json::object* object = request.is_object() ? &request.get_object() : nullptr;
        const json::value* protocol = object ? object->if_contains("protocol") : nullptr;
        std::optional<std::string> error = _options.handshakeError;
        if (!error && (!protocol || !protocol->is_string() || protocol->get_string() != "json")) {
            error = "The protocol is not supported.";
        }
        if (error) {
            SendText(R"({"error":)" + json::serialize(json::string_view(*error)) + "}\x1e");
            // Queued behind the error text, so the client reads the reason before the close frame.
            SendClose(static_cast<std::uint16_t>(websocket::close_code::normal));
            return;
        }
        if (!_options.answerHandshake) return;
        // Listed before the answer leaves: a client that has its answer is always reachable by a
        // push (pushes are posted to this thread, so they still follow the answer).
        _connected = true;
        {
            std::lock_guard lock(_state->mutex);
            if (auto it = _state->hubs.find(_path); it != _state->hubs.end()) {
                it->second.clients.push_back(weak_from_this());
            }
        }
        // The answer and the configured extra text leave as one WebSocket message, which makes a
        // client split the handshake from the records that follow it.
        SendText("{}\x1e" + _options.afterHandshake);
        // Wakes WaitForHubClients, which counts the entry added above.
        _state->Arrived();
        if (_options.pingInterval.count() > 0) Ping();
    }

    // Looks the answer up by target at the time of the call, so a completion set after the client
    // connected still applies. An unknown target gets a default HubCompletion, whose own `reply`
    // flag then decides.
    void Complete(const std::string& target, const std::string& invocationId) {
        HubCompletion completion;
        {
            std::lock_guard lock(_state->mutex);
            if (auto hub = _state->hubs.find(_path); hub != _state->hubs.end()) {
                if (auto it = hub->second.completions.find(target); it != hub->second.completions.end()) {
                    completion = it->second;
                }
            }
        }
        if (!completion.reply) return;
        std::string text = R"({"type":3,"invocationId":)" + json::serialize(json::string_view(invocationId));
        // `result` is pasted in as ready JSON, while `error` is plain text and is escaped here.
        if (completion.result) text += R"(,"result":)" + *completion.result;
        if (completion.error) text += R"(,"error":)" + json::serialize(json::string_view(*completion.error));
        SendText(text + "}\x1e");
    }

    // Sends ping records of the hub protocol, not WebSocket ping frames. Each wait starts the next
    // one, and the first ping leaves one interval after the handshake.
    void Ping() {
        _pingTimer.expires_after(_options.pingInterval);
        _pingTimer.async_wait([self = shared_from_this()](error_code ec) {
            // The flag is checked as well as the error, because a wait that has already expired
            // can no longer be cancelled.
            if (ec || self->_ended) return;
            self->SendText(R"({"type":6})" "\x1e");
            self->Ping();
        });
    }

    // Beast allows one pending write per stream, so a new entry starts writing only when none is
    // under way; otherwise the running write's handler picks it up. Entries that come after a
    // close has begun or the connection has ended are discarded.
    void Queue(Outgoing outgoing) {
        if (_ended || _closing) return;
        _queue.push_back(std::move(outgoing));
        if (!_writing) WriteNext();
    }

    // Takes one entry and is called again by the completion handler until the queue is empty.
    void WriteNext() {
        if (_queue.empty() || _ended) return;
        _writing = true;
        // Kept in a member because the buffer given to async_write points into its text, which has
        // to stay in place until the write completes.
        _current = std::move(_queue.front());
        _queue.pop_front();
        auto self = shared_from_this();
        if (_current.kind == Outgoing::Text) {
            _ws.async_write(asio::buffer(_current.text), [self](error_code ec, std::size_t) {
                self->_writing = false;
                if (ec) return self->End();
                self->WriteNext();
            });
        } else if (_current.kind == Outgoing::Close) {
            // From here on nothing more may be sent, so whatever was queued after the close is
            // thrown away.
            _closing = true;
            _queue.clear();
            _ws.async_close(websocket::close_reason(_current.code), [self](error_code) {
                self->_writing = false;
                self->End();
            });
        } else {
            // No asynchronous write was started, so the flag goes back and End may close the
            // socket itself.
            _writing = false;
            _queue.clear();
            // Close sets `_ended`, yet End still removes the client, because `_connected` has not
            // been cleared.
            Close();
            End();
        }
    }

    // The connection is over (either side): no more a client of the hub.
    void End() {
        // End can run twice, for instance when the read fails and then the close completes. The
        // earlier state is kept so that the second run can finish the socket without removing the
        // client again.
        const bool wasEnded = _ended;
        _ended = true;
        _pingTimer.cancel();
        // While a write or a closing handshake is pending the socket stays open; its handler
        // clears `_writing`, and the path through End then closes it.
        if (!_writing) {
            error_code ignored;
            beast::get_lowest_layer(_ws).close(ignored);
        }
        // Returns when there is nothing left to unregister. A session ended by Close that is still
        // connected goes on, so it leaves the hub's list.
        if (wasEnded && !_connected) return;
        _connected = false;
        {
            std::lock_guard lock(_state->mutex);
            if (auto it = _state->hubs.find(_path); it != _state->hubs.end()) {
                std::erase_if(it->second.clients, [this](const std::weak_ptr<HubSession>& w) {
                    auto s = w.lock();
                    // Removes this session and also any entry whose session is already gone.
                    return !s || s.get() == this;
                });
            }
        }
        // Wakes WaitForNoHubClients.
        _state->Arrived();
    }

    websocket::stream<tcp::socket> _ws;
    asio::steady_timer _pingTimer;
    std::shared_ptr<FakeGameServer::State> _state;
    std::uint64_t _id;
    std::string _path;
    HubOptions _options;
    beast::flat_buffer _buffer;
    // The start of a record whose separator has not arrived yet.
    std::string _tail;
    std::deque<Outgoing> _queue;
    Outgoing _current;
    bool _writing = false;
    bool _closing = false;
    bool _ended = false;
    bool _handshakeSeen = false;
    bool _connected = false;
};

namespace {

// One accepted connection: reads requests one after another and answers each.
class Session : public std::enable_shared_from_this<Session> {
public:
    // The id is the connection's number, counted from 1; it is copied into every record, so tests
    // can tell which requests shared a connection. A hub session takes it over.
    Session(tcp::socket socket, std::shared_ptr<FakeGameServer::State> state, std::uint64_t id)
        : _socket(std::move(socket)), _timer(_socket.get_executor()), _state(std::move(state)), _id(id) {}

    void Begin() { Read(); }

    // Cancelling the timer also drops a delayed reply or a drip in progress. May be called
    // repeatedly, since errors from an already closed socket are ignored.
    void Close() {
        error_code ignored;
        _timer.cancel();
        _socket.shutdown(tcp::socket::shutdown_both, ignored);
        _socket.close(ignored);
    }

private:
    void Read() {
        // A parser handles one message, so each request gets a new one. `_buffer` is kept instead,
        // as it may already hold the start of the next request.
        _parser.emplace();
        // Set before reading, because the limit is enforced while the body arrives.
        _parser->body_limit(kBodyLimit);
        http::async_read(_socket, _buffer, *_parser,
                         [self = shared_from_this()](error_code ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(error_code ec) {
        if (ec) {
            // The peer closed, the request was malformed or too large, or the server stops.
            Close();
            return;
        }
        http::request<http::string_body> request = _parser->release();
        // Saved now, because the reply may be written much later, after the request is gone.
        _keepAlive = request.keep_alive();
        _version = request.version();
        // Hub paths (negotiation and WebSocket upgrade) are taken over before the routes.
        if (TakeOverHub(request)) return;
        Respond(_state->Dispatch(Record(request)));
    }

    // A delay occupies this connection only; others are served meanwhile. If the wait is
    // cancelled, the reply is dropped.
    void Respond(Reply reply) {
        if (reply.delay.count() > 0) {
            _timer.expires_after(reply.delay);
            _timer.async_wait([self = shared_from_this(), reply = std::move(reply)](error_code waitError) mutable {
                if (!waitError) self->Answer(std::move(reply));
            });
        } else {
            Answer(std::move(reply));
        }
    }

    // Answers a hub's negotiation, or hands the connection to a hub session; false when the
    // request belongs to no hub.
    bool TakeOverHub(http::request<http::string_body>& request) {
        const std::string_view target(request.target().data(), request.target().size());
        // The query is cut off, since hubs are matched by path alone. With npos, substr takes the
        // whole target.
        const std::string_view path = target.substr(0, target.find('?'));
        const bool upgrade = websocket::is_upgrade(request);
        std::string hubPath;
        bool negotiate = false;
        {
            std::lock_guard lock(_state->mutex);
            for (const auto& [p, hub] : _state->hubs) {
                if (path == p) {
                    hubPath = p;
                } else if (path == p + "/negotiate" || path == p + "/negotiate/") {
                    hubPath = p;
                    negotiate = true;
                }
            }
        }
        // Without a matching hub nothing has been recorded, so Dispatch can record the request
        // once.
        if (hubPath.empty()) return false;

        RecordedRequest record = Record(request);
        Reply reply;
        // Holds a copy of the options when the upgrade is granted; otherwise `reply` carries the
        // refusal or the negotiation's answer.
        std::optional<HubOptions> accepted;
        {
            std::lock_guard lock(_state->mutex);
            auto& hub = _state->hubs[hubPath];
            const auto authorization = record.header("Authorization");
            // Comes before the other checks, so a negotiation with the wrong header gets 401 even
            // when its method is wrong too. A missing header also counts as a mismatch.
            if (hub.options.requiredAuthorization && authorization != hub.options.requiredAuthorization) {
                reply = Reply{.status = 401};
            } else if (negotiate) {
                if (record.method != "POST") {
                    reply = Reply{.status = 405};
                } else if (hub.options.negotiateReply) {
                    // A scripted negotiation reply gives out no token, so an id taken from it is
                    // unknown to the hub unless an earlier negotiation issued it.
                    reply = *hub.options.negotiateReply;
                } else {
                    const std::uint64_t n = ++_state->hubConnections;
                    const std::string token = "token-" + std::to_string(n) + "-" + std::to_string(_state->random());
                    // Tokens are not used up by connecting: the same one is accepted again on a
                    // later upgrade.
                    hub.tokens.insert(token);
                    json::object body;
                    body["negotiateVersion"] = 1;
                    body["connectionId"] = "connection-" + std::to_string(n);
                    body["connectionToken"] = token;
                    body["availableTransports"] = json::array{
                        json::object{{"transport", "WebSockets"}, {"transferFormats", json::array{"Text", "Binary"}}}};
                    reply = Reply{.status = 200, .body = json::serialize(body)};
                }
            } else if (!upgrade) {
                reply = Reply{.status = 400, .body = "a hub is reached through a WebSocket"};
            } else if (const auto id = record.queryValue("id"); id && !hub.tokens.contains(*id)) {
                reply = Reply{.status = 404, .body = "no connection with that id"};
            } else {
                accepted = hub.options;
            }
        }
        if (accepted) {
            // Record and Observe take the mutex themselves, so they run after the block above has
            // released it.
            _state->Record(record);
            // This 101 only informs the observer; the real answer is written by the WebSocket
            // accept.
            _state->Observe(record, Reply{.status = 101});
            // The socket moves to the hub session. This Session starts nothing further and is
            // destroyed when its current handler returns.
            auto hub = std::make_shared<HubSession>(std::move(_socket), _state, _id, hubPath, std::move(*accepted));
            {
                std::lock_guard lock(_state->mutex);
                // Clears out finished sessions, so the list does not grow with every reconnect.
                std::erase_if(_state->hubSessions, [](const std::weak_ptr<HubSession>& w) { return w.expired(); });
                _state->hubSessions.push_back(hub);
            }
            hub->Accept(std::move(request));
            return true;
        }
        // A refused upgrade ends the connection after its reply, while a negotiation may leave it
        // open for the next request.
        if (upgrade && !negotiate) _keepAlive = false;
        _state->Record(record);
        _state->Observe(record, reply);
        Respond(std::move(reply));
        return true;
    }

    // Copies everything out of the request, so the record does not depend on Beast's objects.
    // `target` keeps the text as sent; path and raw query are cut from it without decoding, and
    // only `query` holds decoded pairs.
    RecordedRequest Record(const http::request<http::string_body>& request) const {
        RecordedRequest r;
        r.method = std::string(request.method_string());
        r.target = std::string(request.target());
        const auto question = r.target.find('?');
        r.path = r.target.substr(0, question);
        if (question != std::string::npos) r.rawQuery = r.target.substr(question + 1);
        r.query = ParseQuery(r.rawQuery);
        for (const auto& field : request) {
            r.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        }
        r.body = request.body();
        r.connection = _id;
        return r;
    }

    // The special forms are tried in the order drop, raw, drip, and the first that is set wins.
    // Only the normal form at the end can keep the connection open for another request.
    void Answer(Reply reply) {
        if (reply.drop) {
            Close();
            return;
        }
        if (reply.raw) {
            // Moved into a member because the asynchronous write needs the bytes to stay in place
            // until it is done.
            _raw = std::move(*reply.raw);
            asio::async_write(_socket, asio::buffer(_raw),
                              [self = shared_from_this()](error_code, std::size_t) { self->Close(); });
            return;
        }
        if (reply.dripEvery.count() > 0) {
            std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Dripping\r\n";
            for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
            // There is no Content-Length, so the body lasts until the connection closes and the
            // client cannot know how much is still to come.
            head += "Connection: close\r\n\r\n";
            _raw = std::move(head);
            _drip = std::move(reply.body);
            _dripEvery = reply.dripEvery;
            asio::async_write(_socket, asio::buffer(_raw), [self = shared_from_this()](error_code ec, std::size_t) {
                if (ec) return self->Close();
                self->Drip(0);
            });
            return;
        }
        _response = {};
        _response.version(_version);
        // A status outside 100 to 999 is sent as 500, since a status line takes three digits.
        const bool validStatus = reply.status >= 100 && reply.status <= 999;
        _response.result(static_cast<unsigned>(validStatus ? reply.status : 500));
        bool hasType = false;
        for (const auto& [name, value] : reply.headers) {
            hasType = hasType || SameName(name, "Content-Type");
            // insert keeps repeated names as separate fields, whereas set would replace the
            // earlier one.
            _response.insert(name, value);
        }
        if (!hasType && !reply.body.empty()) {
            _response.set(http::field::content_type, "application/json; charset=utf-8");
        }
        _response.body() = std::move(reply.body);
        // Set after the version, because what has to be said in the Connection header differs
        // between HTTP/1.0 and 1.1.
        _response.keep_alive(_keepAlive);
        // Derives Content-Length from the body and therefore has to come after the body is in
        // place.
        _response.prepare_payload();
        http::async_write(_socket, _response, [self = shared_from_this()](error_code ec, std::size_t) {
            if (ec || !self->_keepAlive) {
                self->Close();
                return;
            }
            // The next request is read only after this answer is written, so replies keep the
            // order of the requests.
            self->Read();
        });
    }

    // One more byte of a dripping reply, then the next after the interval; ends when the peer goes.
    void Drip(std::size_t at) {
        _timer.expires_after(_dripEvery);
        _timer.async_wait([self = shared_from_this(), at](error_code waitError) {
            if (waitError) return;
            // Past the end of the body it sends spaces without stopping: for "ab" the bytes are a,
            // b, then a space at each interval. The reply therefore never completes by itself.
            self->_raw.assign(1, at < self->_drip.size() ? self->_drip[at] : ' ');
            asio::async_write(self->_socket, asio::buffer(self->_raw), [self, at](error_code ec, std::size_t) {
                if (ec) return self->Close();
                self->Drip(at + 1);
            });
        });
    }

    tcp::socket _socket;
    // Serves both the reply delay and the drip; they cannot overlap, because a drip starts after
    // its delay is over.
    asio::steady_timer _timer;
    std::shared_ptr<FakeGameServer::State> _state;
    std::uint64_t _id;
    std::string _raw;   // the bytes of a raw reply, the head of a dripping one, or its next byte
    std::string _drip;  // the body of a dripping reply
    std::chrono::milliseconds _dripEvery{0};
    boost::beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
    bool _keepAlive = true;
    unsigned _version = 11;
};

}  // namespace

// The listener and its thread; exists while the server runs.
struct FakeGameServer::Runtime {
    std::shared_ptr<State> state;
    asio::io_context io{1};
    // Keeps io.run from returning while no operation is pending.
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    tcp::acceptor acceptor{io};
    std::vector<std::weak_ptr<Session>> sessions;  // touched on the I/O thread only
    std::thread thread;

    explicit Runtime(std::shared_ptr<State> s) : state(std::move(s)) {}

    ~Runtime() {
        // Not joinable when Listen failed and Run was never called; then there is nothing to shut
        // down.
        if (thread.joinable()) {
            // Posted because the sockets and `sessions` belong to the I/O thread. Capturing `this`
            // is sound, as the join below waits for that thread.
            asio::post(io, [this] {
                error_code ignored;
                acceptor.close(ignored);
                for (auto& weak : sessions) {
                    if (auto session = weak.lock()) session->Close();
                }
                sessions.clear();
                std::vector<std::weak_ptr<HubSession>> hubSessions;
                {
                    std::lock_guard lock(state->mutex);
                    // The list is taken out under the lock and the sessions are closed after it,
                    // which keeps the lock short.
                    hubSessions.swap(state->hubSessions);
                    for (auto& [path, hub] : state->hubs) hub.clients.clear();
                }
                for (auto& weak : hubSessions) {
                    if (auto session = weak.lock()) session->Close();
                }
                // Wakes the waits for disconnected clients, since the lists were cleared without
                // End being called.
                state->Arrived();
                io.stop();
            });
            thread.join();
        }
        // What is still queued (aborted reads, cancelled timers) is destroyed with io,
        // after the acceptor; each session closes its socket as it goes.
    }

    // Opens the port on the loopback address, so other machines cannot reach the server. Each step
    // runs only if the previous ones succeeded, and the first failure ends up in `error`.
    bool Listen(std::uint16_t port, std::string& error) {
        error_code ec;
        const tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), port);
        acceptor.open(endpoint.protocol(), ec);
        // Must precede bind; it lets a restarted server take the same port while old connections
        // are still winding down.
        if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
        if (!ec) acceptor.bind(endpoint, ec);
        if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
        if (ec) {
            error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + ec.message();
            return false;
        }
        // Read back from the socket because port 0 asks the system to choose one.
        state->port = acceptor.local_endpoint(ec).port();
        return true;
    }

    // The first accept is queued before the thread starts, so no other thread is using the
    // acceptor at that moment.
    void Run() {
        Accept();
        thread = std::thread([this] {
            engine::NameThisThread("fake-game-io");
            for (;;) {
                try {
                    // Returns normally after the stop in the destructor. After an exception, run
                    // may simply be called again and continues with the remaining handlers.
                    io.run();
                    return;
                } catch (...) {
                    // A failing handler must not end the server; go on with the others.
                }
            }
        });
    }

    void Accept() {
        acceptor.async_accept([this](error_code ec, tcp::socket socket) {
            // A closed acceptor means shutdown; accepting again would only fail at once. Other
            // errors fall through and the loop goes on.
            if (!acceptor.is_open()) return;
            if (!ec) {
                error_code ignored;
                // Sends small writes without waiting to merge them, which matters for single
                // dripped bytes and short hub records.
                socket.set_option(tcp::no_delay(true), ignored);
                auto session = std::make_shared<Session>(std::move(socket), state, ++state->connections);
                std::erase_if(sessions, [](const std::weak_ptr<Session>& w) { return w.expired(); });
                sessions.push_back(session);
                session->Begin();
            }
            Accept();
        });
    }
};

FakeGameServer::FakeGameServer() : _state(std::make_shared<State>()) {}

FakeGameServer::~FakeGameServer() { Stop(); }

void FakeGameServer::AddRoute(std::string method, std::string path, Reply reply) {
    std::vector<Reply> replies;
    replies.push_back(std::move(reply));
    _state->Put({std::move(method), std::move(path), std::move(replies), 0, {}});
}

// Gives the replies one per request and then repeats the last; an empty list falls back to the
// default reply.
void FakeGameServer::AddSequence(std::string method, std::string path, std::vector<Reply> replies) {
    _state->Put({std::move(method), std::move(path), std::move(replies), 0, {}});
}

// The handler runs on the I/O thread, so it holds up every connection while it works. It must not
// call Stop, which would wait for that very thread.
void FakeGameServer::AddHandler(std::string method, std::string path, Handler handler) {
    _state->Put({std::move(method), std::move(path), {}, 0, std::move(handler)});
}

void FakeGameServer::RemoveRoute(std::string_view method, std::string_view path) {
    std::lock_guard lock(_state->mutex);
    std::erase_if(_state->routes, [&](const State::Route& r) { return r.method == method && r.path == path; });
}

void FakeGameServer::SetDefaultReply(Reply reply) {
    std::lock_guard lock(_state->mutex);
    _state->defaultReply = std::move(reply);
}

// By the time it returns true the port is open and port() gives its number, so clients can connect
// at once. When the port cannot be opened nothing is kept, and Start may be tried again.
bool FakeGameServer::Start(std::uint16_t port, std::string* error) {
    std::lock_guard lock(_state->lifecycle);
    if (_runtime) {
        if (error) *error = "already running";
        return false;
    }
    auto runtime = std::make_unique<Runtime>(_state);
    std::string reason;
    if (!runtime->Listen(port, reason)) {
        if (error) *error = std::move(reason);
        return false;
    }
    runtime->Run();
    _runtime = std::move(runtime);
    return true;
}

// Can be called repeatedly, and the destructor relies on that. Routes, hubs and records stay,
// ready for another Start.
void FakeGameServer::Stop() {
    std::unique_ptr<Runtime> runtime;
    {
        std::lock_guard lock(_state->lifecycle);
        runtime = std::move(_runtime);
        _state->port = 0;
    }
    // Destroyed outside the lifecycle lock: the join waits for the I/O thread, and a handler there
    // may be waiting for that same lock in a hub push.
    runtime.reset();
}

bool FakeGameServer::running() const { return _state->port != 0; }

std::uint16_t FakeGameServer::port() const { return _state->port; }

std::string FakeGameServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port()); }

// Replaces the previous observer; an empty function turns observing off. It is called on the I/O
// thread before the reply is written.
void FakeGameServer::SetObserver(std::function<void(const RecordedRequest&, const Reply&)> observer) {
    std::lock_guard lock(_state->mutex);
    _state->observer = std::move(observer);
}

// Ids start at 1 and are not reused, so 0 can stand for no listener.
std::uint64_t FakeGameServer::AddActivityListener(std::function<void()> wake) {
    std::lock_guard lock(_state->listenersMutex);
    _state->listeners.emplace(++_state->lastListener, std::move(wake));
    return _state->lastListener;
}

// A wake that was copied before the removal may still run once afterwards, so what it captures has
// to remain valid for that long. An unknown id is ignored.
void FakeGameServer::RemoveActivityListener(std::uint64_t id) {
    std::lock_guard lock(_state->listenersMutex);
    _state->listeners.erase(id);
}

std::vector<RecordedRequest> FakeGameServer::requests() const {
    std::lock_guard lock(_state->mutex);
    return _state->records;
}

std::size_t FakeGameServer::requestCount() const {
    std::lock_guard lock(_state->mutex);
    return _state->records.size();
}

// Counts the requests since the last ClearRequests, not since the call, and returns at once when
// there are enough. The result is false when the time runs out first.
bool FakeGameServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_state->mutex);
    return _state->arrived.wait_for(lock, timeout, [&] { return _state->records.size() >= count; });
}

void FakeGameServer::ClearRequests() {
    std::lock_guard lock(_state->mutex);
    _state->records.clear();
}

std::uint64_t FakeGameServer::connectionsAccepted() const { return _state->connections; }

// Creates the hub or replaces its options, leaving completions, tokens, messages and clients
// alone. Sessions that are already open keep the options they were made with.
void FakeGameServer::AddHub(std::string path, HubOptions options) {
    std::lock_guard lock(_state->mutex);
    _state->hubs[std::move(path)].options = std::move(options);
}

void FakeGameServer::SetHubCompletion(std::string path, std::string target, HubCompletion completion) {
    std::lock_guard lock(_state->mutex);
    // Creates the hub with default options if the path is new, so completions may be set before
    // AddHub.
    _state->hubs[std::move(path)].completions[std::move(target)] = std::move(completion);
}

// Counts clients that have passed the handshake; an upgraded connection still waiting for it is
// left out.
std::size_t FakeGameServer::HubClientCount(std::string_view path) const {
    std::lock_guard lock(_state->mutex);
    auto it = _state->hubs.find(path);
    return it == _state->hubs.end() ? 0 : it->second.clients.size();
}

bool FakeGameServer::WaitForHubClients(std::string_view path, std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_state->mutex);
    return _state->arrived.wait_for(lock, timeout, [&] {
        auto it = _state->hubs.find(path);
        return (it == _state->hubs.end() ? 0 : it->second.clients.size()) >= count;
    });
}

// An unknown hub counts as having no clients, so the wait succeeds at once, also when nobody has
// connected yet.
bool FakeGameServer::WaitForNoHubClients(std::string_view path, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_state->mutex);
    return _state->arrived.wait_for(lock, timeout, [&] {
        auto it = _state->hubs.find(path);
        return it == _state->hubs.end() || it->second.clients.empty();
    });
}

std::vector<HubMessage> FakeGameServer::hubMessages(std::string_view path) const {
    std::lock_guard lock(_state->mutex);
    auto it = _state->hubs.find(path);
    return it == _state->hubs.end() ? std::vector<HubMessage>{} : it->second.messages;
}

// Without a type the handshake record counts too: after a handshake and one invocation the total
// is 2, while a filter for invocations gives 1.
bool FakeGameServer::WaitForHubMessages(std::string_view path, std::size_t count, std::chrono::milliseconds timeout,
                                        std::optional<int> type) const {
    std::unique_lock lock(_state->mutex);
    return _state->arrived.wait_for(lock, timeout, [&] {
        auto it = _state->hubs.find(path);
        if (it == _state->hubs.end()) return count == 0;
        const auto& messages = it->second.messages;
        const auto n = type ? static_cast<std::size_t>(std::count_if(messages.begin(), messages.end(),
                                                                     [&](const HubMessage& m) { return m.type == *type; }))
                            : messages.size();
        return n >= count;
    });
}

namespace {

// Runs the action on the I/O thread for every client of the hub connected now.
// The caller holds the lifecycle lock, so that the io_context outlives the posting.
bool ForHubClients(FakeGameServer::State& state, asio::io_context* io, std::string_view path,
                   std::function<void(HubSession&)> action) {
    // No io_context means that the server is not running.
    if (!io) return false;
    std::vector<std::weak_ptr<HubSession>> clients;
    {
        std::lock_guard lock(state.mutex);
        if (auto it = state.hubs.find(path); it != state.hubs.end()) clients = it->second.clients;
    }
    // False means that nobody was there to receive it. True only says that the work was posted,
    // not that it was delivered.
    if (clients.empty()) return false;
    // Sessions are used on the I/O thread alone, so the action goes there. A client that
    // disappears before it runs is skipped by the failed lock.
    asio::post(*io, [clients = std::move(clients), action = std::move(action)] {
        for (const auto& weak : clients) {
            if (auto client = weak.lock()) action(*client);
        }
    });
    return true;
}

}  // namespace

// `argumentsJson` goes in as it is and should be a JSON list. Target "T" with "[1]" gives
// {"type":1,"target":"T","arguments":[1]} and the separator; an id, when given, comes before the
// target.
bool FakeGameServer::HubInvoke(std::string_view path, std::string target, std::string argumentsJson,
                               std::optional<std::string> invocationId) {
    std::string text = R"({"type":1,)";
    if (invocationId) text += R"("invocationId":)" + json::serialize(json::string_view(*invocationId)) + ",";
    text += R"("target":)" + json::serialize(json::string_view(target)) + R"(,"arguments":)" + argumentsJson + "}\x1e";
    return HubSendRaw(path, {std::move(text)});
}

// Sends each text as its own WebSocket message and adds no separator, so a test can split one
// record over several messages or join several records in one.
bool FakeGameServer::HubSendRaw(std::string_view path, std::vector<std::string> messages) {
    std::lock_guard life(_state->lifecycle);
    return ForHubClients(*_state, _runtime ? &_runtime->io : nullptr, path, [messages = std::move(messages)](HubSession& c) {
        for (const auto& m : messages) c.SendText(m);
    });
}

// Sends the protocol's close record and then the WebSocket close frame. Both are queued in one
// posted action, so no other push can come between them.
bool FakeGameServer::HubClose(std::string_view path, std::optional<std::string> error, bool allowReconnect) {
    std::string text = R"({"type":7)";
    if (error) text += R"(,"error":)" + json::serialize(json::string_view(*error));
    if (allowReconnect) text += R"(,"allowReconnect":true)";
    text += "}\x1e";
    std::lock_guard life(_state->lifecycle);
    return ForHubClients(*_state, _runtime ? &_runtime->io : nullptr, path, [text](HubSession& c) {
        c.SendText(text);
        c.SendClose(static_cast<std::uint16_t>(websocket::close_code::normal));
    });
}

// Sends a close frame alone, without a close record, so the client learns no more than the code.
bool FakeGameServer::HubCloseWebSocket(std::string_view path, std::uint16_t code) {
    std::lock_guard life(_state->lifecycle);
    return ForHubClients(*_state, _runtime ? &_runtime->io : nullptr, path,
                         [code](HubSession& c) { c.SendClose(code); });
}

// Cuts the connection without a close frame, once the texts queued before it are written, so a
// client sees it as a lost network.
bool FakeGameServer::HubDrop(std::string_view path) {
    std::lock_guard life(_state->lifecycle);
    return ForHubClients(*_state, _runtime ? &_runtime->io : nullptr, path, [](HubSession& c) { c.SendDrop(); });
}

}  // namespace fakeserver
