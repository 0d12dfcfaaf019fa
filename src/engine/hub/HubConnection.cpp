// The hub client's networking: the negotiation over HTTP(S), the WebSocket, the protocol's
// state machine and its timers. Boost.Asio and Beast stay inside this file.
//
// Everything below runs on the connection's own I/O thread, except the public members (which
// only post work to it or touch the handler lists under their mutex) and the destructor.

// Asio's handler fences are std::atomic_thread_fence, which g++ flags under ThreadSanitizer;
// the io_context's own locks order the work, so the note is moot here.
#if defined(__SANITIZE_THREAD__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif

#include "engine/hub/HubConnection.hpp"

#include "engine/hub/HubProtocol.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <boost/json/serialize.hpp>

#include <openssl/ssl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace engine::hub {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
namespace json = boost::json;
using tcp = asio::ip::tcp;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;
using engine::logging::LogLevel;

namespace {

constexpr std::size_t kMaximumNegotiateBody = 1024u * 1024;
constexpr std::chrono::milliseconds kMaximumCloseWait{5000};

std::exception_ptr MakeError(std::string text) { return std::make_exception_ptr(HubException(std::move(text))); }

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsToken(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) continue;
        if (std::string_view("!#$%&'*+-.^_`|~").find(c) == std::string_view::npos) return false;
    }
    return true;
}

bool IsFieldValue(std::string_view value) {
    for (char c : value) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7f) return false;
    }
    return true;
}

void SetHeader(std::vector<std::pair<std::string, std::string>>& headers, std::string name, std::string value) {
    for (auto& [n, v] : headers) {
        if (SameName(n, name)) {
            n = std::move(name);
            v = std::move(value);
            return;
        }
    }
    headers.emplace_back(std::move(name), std::move(value));
}

std::string Milliseconds(std::chrono::milliseconds ms) { return std::to_string(ms.count()) + " ms"; }

const char* StateName(HubConnectionState state) {
    switch (state) {
        case HubConnectionState::Disconnected: return "disconnected";
        case HubConnectionState::Connecting: return "connecting";
        case HubConnectionState::Connected: return "connected";
        case HubConnectionState::Disconnecting: return "disconnecting";
    }
    return "unknown";
}

using PlainWebSocket = websocket::stream<beast::tcp_stream>;
using TlsWebSocket = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// One step of a start (a negotiation, or the WebSocket and what runs over it) and its sockets.
// The handlers of its operations hold it, so it lives until the last of them has run; the
// connection drops it (after Abort) when the step ends.
struct Session {
    explicit Session(asio::io_context& io) : resolver(io) {}

    tcp::resolver resolver;
    detail::HubUrl url;
    bool aborted = false;

    // The negotiation.
    std::optional<beast::tcp_stream> http;
    std::optional<beast::ssl_stream<beast::tcp_stream>> https;
    http::request<http::string_body> request;
    std::optional<http::response_parser<http::string_body>> response;
    beast::flat_buffer httpBuffer;

    // The WebSocket.
    std::unique_ptr<PlainWebSocket> ws;
    std::unique_ptr<TlsWebSocket> wss;
    websocket::response_type upgradeResponse;
    beast::flat_buffer readBuffer;
    std::string inFlight;  // the record being written (its buffer must outlive the write)
    std::optional<TaskCompletionSource> inFlightSent;
    bool writing = false;

    template <class F>
    void WithWebSocket(F&& f) {
        if (ws) {
            f(*ws);
        } else if (wss) {
            f(*wss);
        }
    }

    template <class F>
    void WithHttp(F&& f) {
        if (http) {
            f(*http);
        } else if (https) {
            f(*https);
        }
    }

    void Abort() {
        aborted = true;
        resolver.cancel();
        if (http) http->close();
        if (https) beast::get_lowest_layer(*https).close();
        if (ws) beast::get_lowest_layer(*ws).close();
        if (wss) beast::get_lowest_layer(*wss).close();
    }
};

struct HandlerSlot {
    std::uint64_t id = 0;
    MessageHandler handler;
    std::atomic<bool> alive{true};
};
using HandlerList = std::vector<std::shared_ptr<HandlerSlot>>;

struct ClosedSlot {
    std::uint64_t id = 0;
    ClosedHandler handler;
    std::atomic<bool> alive{true};
};
using ClosedList = std::vector<std::shared_ptr<ClosedSlot>>;

}  // namespace

std::string ErrorMessage(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

std::string ErrorMessage(const engine::Task& task) {
    return task.status() == TaskStatus::Faulted ? ErrorMessage(task.exception()) : std::string{};
}

namespace {

// Connection threads that are still running. A thread left detached (its connection was
// destroyed from inside a handler) may still be ending when the process exits; the exit waits
// a little for it, so that it never frees its TLS context after the crypto library has been
// torn down. The record is never destroyed, so that it outlives every static.
struct LiveThreads {
    std::mutex mutex;
    std::condition_variable ended;
    int count = 0;
};

LiveThreads& Live() {
    static auto* live = new LiveThreads;
    return *live;
}

void WaitForLiveThreadsAtExit() {
    auto& live = Live();
    std::unique_lock lock(live.mutex);
    live.ended.wait_for(lock, std::chrono::seconds(2), [&] { return live.count == 0; });
}

// Registered after the crypto library registered its own clean-up (the TLS context exists by
// then), so it runs before that clean-up.
void WaitAtExitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { std::atexit(WaitForLiveThreadsAtExit); });
}

}  // namespace

struct HubConnection::Core : std::enable_shared_from_this<HubConnection::Core> {
    explicit Core(HubConnectionOptions o) : options(std::move(o)) {
        auto parsed = detail::ParseHubUrl(options.url);
        if (!parsed) throw std::invalid_argument("the hub URL must be an http or https address");
        baseUrl = std::move(*parsed);
        for (const auto& [name, value] : options.headers) {
            if (!IsToken(name) || !IsFieldValue(value))
                throw std::invalid_argument("a hub header has an invalid name or value: " + name);
        }
        for (const auto& provider : options.loggerProviders) {
            if (!provider) continue;
            if (auto logger = provider->CreateLogger("engine.hub.HubConnection")) loggers.push_back(std::move(logger));
        }
        error_code ignored;
        tls.set_default_verify_paths(ignored);
        tls.set_verify_mode(ssl::verify_peer);
        WaitAtExitOnce();
    }

    // ---- lifetime -------------------------------------------------------------------------

    void Launch() {
        {
            std::lock_guard lock(Live().mutex);
            ++Live().count;
        }
        auto ended = [] {
            auto& live = Live();
            std::lock_guard lock(live.mutex);
            --live.count;
            live.ended.notify_all();
        };
        try {
            thread = std::thread([self = shared_from_this(), ended]() mutable {
                self->Run();
                self.reset();  // the connection may end here, on its own thread
                ended();
            });
        } catch (...) {
            ended();
            throw;
        }
    }

    void Run() {
        for (;;) {
            try {
                io.run();
                break;
            } catch (const std::exception& e) {
                Log(LogLevel::Error, std::string("unexpected failure on the hub thread: ") + e.what());
            } catch (...) {
                Log(LogLevel::Error, "unexpected failure on the hub thread");
            }
        }
        bool joined = false;
        {
            std::lock_guard lock(mutex);
            joined = joining;
        }
        // Detached: nobody else will end what was still pending.
        if (!joined) CompleteOrphans();
    }

    // From the destructor of the connection, on any thread. Stops the I/O thread without
    // waiting for user code that may be waiting for this very thread.
    void Dispose() {
        bool join = false;
        {
            std::lock_guard lock(mutex);
            disposed = true;
            join = inUserCode == 0 && std::this_thread::get_id() != thread.get_id();
            joining = join;
        }
        disposedFlag = true;
        asio::post(io, [this] { Teardown(); });
        if (!thread.joinable()) return;
        if (join) {
            thread.join();
            CompleteOrphans();
        } else {
            thread.detach();
        }
    }

    // The last work of the I/O thread: sockets closed, timers cancelled, tasks set aside.
    void Teardown() {
        if (session) {
            session->Abort();
            if (session->inFlightSent) orphans.push_back({*session->inFlightSent, MakeError("the connection was destroyed")});
            session->inFlightSent.reset();
        }
        session.reset();
        CancelTimers();
        SetState(HubConnectionState::Disconnected);
        if (startSource) orphans.push_back({*startSource, MakeError("the connection was destroyed")});
        startSource.reset();
        for (auto& s : stopSources) orphans.push_back({s, nullptr});
        stopSources.clear();
        for (auto& [id, call] : pending) orphans.push_back({call.source, MakeError("the connection was destroyed")});
        pending.clear();
        for (auto& out : writeQueue) {
            if (out.sent) orphans.push_back({*out.sent, MakeError("the connection was destroyed")});
        }
        writeQueue.clear();
        work.reset();
        io.stop();
    }

    void CompleteOrphans() {
        std::vector<Orphan> left;
        left.swap(orphans);
        for (auto& o : left) {
            try {
                if (o.error) {
                    o.source.SetException(o.error);
                } else {
                    o.source.SetResult();
                }
            } catch (...) {
                // A continuation failed; there is nobody left to tell.
            }
        }
    }

    // User code (handlers, closed handlers, continuations) runs between these two, and never
    // once the connection is being destroyed.
    bool EnterUserCode() {
        std::lock_guard lock(mutex);
        if (disposed) return false;
        ++inUserCode;
        return true;
    }
    void LeaveUserCode() {
        std::lock_guard lock(mutex);
        --inUserCode;
    }

    void Complete(TaskCompletionSource source, std::exception_ptr error) {
        if (!EnterUserCode()) {
            orphans.push_back({source, std::move(error)});
            return;
        }
        try {
            if (error) {
                source.SetException(std::move(error));
            } else {
                source.SetResult();
            }
        } catch (const std::exception& e) {
            Log(LogLevel::Error, std::string("a task continuation threw: ") + e.what());
        } catch (...) {
            Log(LogLevel::Error, "a task continuation threw");
        }
        LeaveUserCode();
    }

    // ---- logging --------------------------------------------------------------------------

    bool LogEnabled(LogLevel level) {
        if (disposedFlag) return false;
        for (auto& logger : loggers) {
            if (logger->IsEnabled(level)) return true;
        }
        return false;
    }

    // Never pass a token or a header value here.
    void Log(LogLevel level, const std::string& text) {
        if (disposedFlag) return;
        static const engine::logging::EventId kEvent{0, "HubConnection"};
        static const engine::logging::Formatter kFormatter = [](const std::string& state, const std::exception_ptr&) {
            return state;
        };
        for (auto& logger : loggers) {
            try {
                if (logger->IsEnabled(level)) logger->Log(level, kEvent, text, nullptr, kFormatter);
            } catch (...) {
                // A logger that fails must not take the connection with it.
            }
        }
    }

    // ---- state ----------------------------------------------------------------------------

    void SetState(HubConnectionState s) {
        state = s;
        publicState.store(s, std::memory_order_release);
    }

    bool Current(const std::shared_ptr<Session>& s) const { return s && s == session && !s->aborted; }

    void CancelTimers() {
        startTimer.cancel();
        keepAliveTimer.cancel();
        serverTimer.cancel();
    }

    // ---- start ----------------------------------------------------------------------------

    void Start(TaskCompletionSource source) {
        if (state != HubConnectionState::Disconnected) {
            Complete(source, MakeError(std::string("cannot start a connection that is ") + StateName(state)));
            return;
        }
        SetState(HubConnectionState::Connecting);
        ++attempt;
        startSource = std::move(source);
        headers = options.headers;
        redirects = 0;
        handshakeDone = false;
        reader.Clear();
        writeQueue.clear();
        Log(LogLevel::Information, "Starting the connection to " + baseUrl.ForLog());
        if (LogEnabled(LogLevel::Debug) && !headers.empty()) {
            std::string names;
            for (const auto& [name, value] : headers) names += (names.empty() ? "" : ", ") + name;
            Log(LogLevel::Debug, "Headers of every request: " + names);
        }
        if (options.handshakeTimeout.count() > 0) {
            startTimer.expires_after(options.handshakeTimeout);
            startTimer.async_wait([this, a = attempt](error_code ec) {
                if (ec || a != attempt || state != HubConnectionState::Connecting) return;
                FailStart("the start timed out after " + Milliseconds(options.handshakeTimeout));
            });
        }
        Negotiate(baseUrl);
    }

    void FailStart(const std::string& reason) {
        if (state != HubConnectionState::Connecting) return;
        Log(LogLevel::Error, "Failed to start the connection: " + reason);
        if (session) session->Abort();
        session.reset();
        CancelTimers();
        writeQueue.clear();
        SetState(HubConnectionState::Disconnected);
        if (startSource) {
            auto source = std::move(*startSource);
            startSource.reset();
            Complete(source, MakeError(reason));
        }
        CompleteStops();
    }

    void CompleteStops() {
        std::vector<TaskCompletionSource> stops;
        stops.swap(stopSources);
        for (auto& s : stops) Complete(s, nullptr);
    }

    // Resolves and connects the session's socket (with TLS when asked), then calls next.
    template <class Next>
    void Connect(const std::shared_ptr<Session>& s, bool forWebSocket, Next next) {
        s->resolver.async_resolve(
            s->url.host, s->url.port,
            [this, s, forWebSocket, next](error_code ec, const tcp::resolver::results_type& results) mutable {
                if (!Current(s)) return;
                if (ec) return FailStart("cannot resolve " + s->url.host + ": " + ec.message());
                auto connected = [this, s, forWebSocket, next](error_code connectError, const tcp::endpoint&) mutable {
                    if (!Current(s)) return;
                    if (connectError) return FailStart("cannot connect to " + s->url.HostHeader() + ": " + connectError.message());
                    if (!s->url.secure) return next();
                    auto handshaken = [this, s, next](error_code tlsError) mutable {
                        if (!Current(s)) return;
                        if (tlsError) return FailStart("the TLS handshake with " + s->url.host + " failed: " + tlsError.message());
                        next();
                    };
                    if (forWebSocket) {
                        s->wss->next_layer().async_handshake(ssl::stream_base::client, handshaken);
                    } else {
                        s->https->async_handshake(ssl::stream_base::client, handshaken);
                    }
                };
                if (!s->url.secure) {
                    if (forWebSocket) {
                        s->ws = std::make_unique<PlainWebSocket>(io);
                        beast::get_lowest_layer(*s->ws).async_connect(results, connected);
                    } else {
                        s->http.emplace(io);
                        s->http->async_connect(results, connected);
                    }
                    return;
                }
                beast::ssl_stream<beast::tcp_stream>* tlsStream = nullptr;
                if (forWebSocket) {
                    s->wss = std::make_unique<TlsWebSocket>(io, tls);
                    tlsStream = &s->wss->next_layer();
                } else {
                    s->https.emplace(io, tls);
                    tlsStream = &*s->https;
                }
                if (!PrepareTls(*tlsStream, s->url.host)) return FailStart("cannot set up TLS for " + s->url.host);
                beast::get_lowest_layer(*tlsStream).async_connect(results, connected);
            });
    }

    static bool PrepareTls(beast::ssl_stream<beast::tcp_stream>& stream, const std::string& host) {
        error_code ec;
        asio::ip::make_address(host, ec);
        const bool isAddress = !ec;
        // Server name indication only for names, as TLS wants it.
        if (!isAddress && !SSL_set_tlsext_host_name(stream.native_handle(), host.c_str())) return false;
        stream.set_verify_mode(ssl::verify_peer, ec);
        if (ec) return false;
        stream.set_verify_callback(ssl::host_name_verification(host), ec);
        return !ec;
    }

    void Negotiate(const detail::HubUrl& url) {
        auto s = std::make_shared<Session>(io);
        if (session) session->Abort();
        session = s;
        s->url = url;
        Log(LogLevel::Debug, "Negotiating with " + url.ForLog());
        Connect(s, false, [this, s] { SendNegotiation(s); });
    }

    void SendNegotiation(const std::shared_ptr<Session>& s) {
        s->request = {};
        s->request.method(http::verb::post);
        s->request.target(s->url.NegotiateTarget());
        s->request.version(11);
        s->request.set(http::field::host, s->url.HostHeader());
        for (const auto& [name, value] : headers) s->request.set(name, value);
        s->request.keep_alive(false);
        s->request.prepare_payload();
        s->WithHttp([&](auto& stream) {
            http::async_write(stream, s->request, [this, s](error_code ec, std::size_t) {
                if (!Current(s)) return;
                if (ec) return FailStart("cannot send the negotiation: " + ec.message());
                s->response.emplace();
                s->response->body_limit(kMaximumNegotiateBody);
                s->WithHttp([&](auto& readStream) {
                    http::async_read(readStream, s->httpBuffer, *s->response, [this, s](error_code readError, std::size_t) {
                        if (!Current(s)) return;
                        if (readError) return FailStart("cannot read the negotiation reply: " + readError.message());
                        OnNegotiated(s);
                    });
                });
            });
        });
    }

    void OnNegotiated(const std::shared_ptr<Session>& s) {
        const auto& response = s->response->get();
        const unsigned status = response.result_int();
        const detail::HubUrl url = s->url;
        s->Abort();  // one request per connection
        if (status < 200 || status > 299) return FailStart("the negotiation failed with HTTP status " + std::to_string(status));
        auto reply = detail::ParseNegotiateReply(response.body());
        if (reply.error) return FailStart(*reply.error);
        if (reply.redirectUrl) {
            if (++redirects > options.maximumRedirects) return FailStart("the negotiation was redirected too many times");
            auto target = detail::ParseHubUrl(*reply.redirectUrl);
            if (!target) return FailStart("the negotiation redirected to an address that is not http or https");
            if (reply.accessToken) {
                if (!IsFieldValue(*reply.accessToken)) return FailStart("the negotiation redirect carries an invalid token");
                SetHeader(headers, "Authorization", "Bearer " + *reply.accessToken);
            }
            Log(LogLevel::Information, "The negotiation was redirected to " + target->ForLog());
            return Negotiate(*target);
        }
        {
            std::lock_guard lock(mutex);
            connectionId = reply.connectionId;
        }
        OpenWebSocket(url, reply.connectionToken);
    }

    void OpenWebSocket(const detail::HubUrl& url, const std::string& connectionToken) {
        auto s = std::make_shared<Session>(io);
        session = s;
        s->url = url;
        Log(LogLevel::Debug, std::string("Opening the WebSocket to ") + (url.secure ? "wss://" : "ws://") +
                                 url.HostHeader() + url.path);
        Connect(s, true, [this, s, target = url.WebSocketTarget(connectionToken)] {
            s->WithWebSocket([&](auto& ws) {
                auto requestHeaders = headers;
                ws.set_option(websocket::stream_base::decorator([requestHeaders](websocket::request_type& request) {
                    for (const auto& [name, value] : requestHeaders) request.set(name, value);
                }));
                websocket::stream_base::timeout timeouts{};
                timeouts.handshake_timeout = std::min<std::chrono::milliseconds>(
                    options.handshakeTimeout.count() > 0 ? options.handshakeTimeout : kMaximumCloseWait, kMaximumCloseWait);
                timeouts.idle_timeout = websocket::stream_base::none();
                timeouts.keep_alive_pings = false;
                ws.set_option(timeouts);
                ws.read_message_max(options.maximumMessageSize + 1);  // a record at the limit with its separator
                ws.async_handshake(s->upgradeResponse, s->url.HostHeader(), target, [this, s](error_code ec) {
                    if (!Current(s)) return;
                    if (ec == websocket::error::upgrade_declined) {
                        return FailStart("the WebSocket upgrade was refused with HTTP status " +
                                         std::to_string(s->upgradeResponse.result_int()));
                    }
                    if (ec) return FailStart("the WebSocket upgrade failed: " + ec.message());
                    OnWebSocketOpen(s);
                });
            });
        });
    }

    void OnWebSocketOpen(const std::shared_ptr<Session>& s) {
        s->WithWebSocket([](auto& ws) {
            ws.text(true);
            ws.auto_fragment(false);
        });
        Log(LogLevel::Debug, "The WebSocket is open; sending the handshake");
        lastReceived = Clock::now();
        Read(s);
        Enqueue(detail::HandshakeRequest());
    }

    void OnHandshakeReply(std::string_view record) {
        if (auto error = detail::ParseHandshakeReply(record)) return FailStart(*error);
        handshakeDone = true;
        startTimer.cancel();
        SetState(HubConnectionState::Connected);
        lastReceived = Clock::now();
        ArmKeepAlive();
        ArmServerTimeout();
        Log(LogLevel::Information, "Connected to " + baseUrl.ForLog());
        if (startSource) {
            auto source = std::move(*startSource);
            startSource.reset();
            Complete(source, nullptr);
        }
    }

    // ---- reading --------------------------------------------------------------------------

    void Read(const std::shared_ptr<Session>& s) {
        s->WithWebSocket([&](auto& ws) {
            ws.async_read(s->readBuffer, [this, s](error_code ec, std::size_t) { OnRead(s, ec); });
        });
    }

    void OnRead(const std::shared_ptr<Session>& s, error_code ec) {
        if (!Current(s)) return;
        if (ec) return OnTransportEnded(s, ec);
        lastReceived = Clock::now();
        if (state == HubConnectionState::Disconnecting) {
            // Closing: what still arrives is not dispatched any more.
            s->readBuffer.consume(s->readBuffer.size());
            return Read(s);
        }
        const auto data = s->readBuffer.cdata();
        const std::string_view text(static_cast<const char*>(data.data()), data.size());
        const bool fed = reader.Feed(text, [&](std::string_view record) { return OnRecord(s, record); });
        s->readBuffer.consume(s->readBuffer.size());
        if (!Current(s) || disposedFlag) return;
        if (state != HubConnectionState::Connecting && state != HubConnectionState::Connected) return;
        if (!fed) return Fail("a message exceeded " + std::to_string(options.maximumMessageSize) + " bytes");
        // Time spent in our own handlers is no silence of the server.
        lastReceived = Clock::now();
        Read(s);
    }

    // False stops the records of this read: the connection ended or is ending.
    bool OnRecord(const std::shared_ptr<Session>& s, std::string_view record) {
        if (record.empty()) return true;
        if (!handshakeDone) {
            OnHandshakeReply(record);
            return Current(s) && state == HubConnectionState::Connected && !disposedFlag;
        }
        json::value message;
        std::string error;
        if (!parser.Parse(record, message, error)) {
            Fail(error);
            return false;
        }
        const auto type = detail::MessageTypeOf(message);
        if (!type) {
            Fail("a message has no type");
            return false;
        }
        switch (*type) {
            case detail::kInvocation:
                return OnInvocation(s, message);
            case detail::kCompletion:
                OnCompletion(message);
                return !disposedFlag;
            case detail::kPing:
                return true;
            case detail::kClose:
                OnCloseMessage(s, message);
                return false;
            case detail::kStreamItem:
            case detail::kStreamInvocation:
            case detail::kCancelInvocation:
                Log(LogLevel::Warning, "Ignored a streaming message (type " + std::to_string(*type) + "): not supported");
                return true;
            default:
                Log(LogLevel::Information, "Ignored a message of unknown type " + std::to_string(*type));
                return true;
        }
    }

    bool OnInvocation(const std::shared_ptr<Session>& s, json::value& message) {
        static const json::array kNoArguments;
        json::object& object = message.get_object();
        const json::value* target = object.if_contains("target");
        if (!target || !target->is_string()) {
            Fail("an invocation has no target");
            return false;
        }
        const json::array* arguments = &kNoArguments;
        if (const json::value* a = object.if_contains("arguments"); a && !a->is_null()) {
            if (!a->is_array()) {
                Fail("the arguments of an invocation are not an array");
                return false;
            }
            arguments = &a->get_array();
        }
        const std::string_view name(target->get_string().data(), target->get_string().size());
        std::shared_ptr<const HandlerList> list;
        {
            std::lock_guard lock(mutex);
            if (auto it = handlers.find(name); it != handlers.end()) list = it->second;
        }
        if (!list || list->empty()) {
            Log(LogLevel::Warning, "No handler for the server's message '" + std::string(name) + "'");
        } else {
            for (const auto& slot : *list) {
                if (!slot->alive.load(std::memory_order_acquire)) continue;
                if (!EnterUserCode()) return false;
                try {
                    slot->handler(*arguments);
                } catch (const std::exception& e) {
                    Log(LogLevel::Error, "A handler of '" + std::string(name) + "' threw: " + e.what());
                } catch (...) {
                    Log(LogLevel::Error, "A handler of '" + std::string(name) + "' threw");
                }
                LeaveUserCode();
            }
        }
        if (disposedFlag || !Current(s)) return false;
        // The server waits for a result that these handlers cannot give: tell it so.
        if (auto id = detail::StringMember(message, "invocationId")) {
            Enqueue(detail::WriteCompletionError(*id, "Client didn't provide a result."));
        }
        return true;
    }

    void OnCompletion(const json::value& message) {
        const auto id = detail::StringMember(message, "invocationId");
        auto it = id ? pending.find(*id) : pending.end();
        if (it == pending.end()) {
            Log(LogLevel::Warning, "Ignored a completion of an unknown invocation");
            return;
        }
        PendingCall call = std::move(it->second);
        pending.erase(it);
        const json::object& object = message.get_object();
        if (const json::value* error = object.if_contains("error"); error && !error->is_null()) {
            Complete(call.source,
                     MakeError(error->is_string() ? std::string(error->get_string()) : json::serialize(*error)));
            return;
        }
        if (const json::value* result = object.if_contains("result")) *call.result = *result;
        Complete(call.source, nullptr);
    }

    void OnCloseMessage(const std::shared_ptr<Session>& s, const json::value& message) {
        std::exception_ptr error;
        const json::value* e = message.get_object().if_contains("error");
        if (e && !e->is_null()) {
            const std::string text = e->is_string() ? std::string(e->get_string()) : json::serialize(*e);
            error = MakeError("the server closed the connection with an error: " + text);
            Log(LogLevel::Warning, "The server closed the connection with an error: " + text);
        } else {
            Log(LogLevel::Information, "The server closed the connection");
        }
        const json::value* again = message.get_object().if_contains("allowReconnect");
        if (again && again->is_bool() && again->get_bool()) {
            Log(LogLevel::Information, "The server allows reconnecting; this client does not reconnect on its own");
        }
        CloseGracefully(s, std::move(error));
    }

    // The socket ended or failed (not after our own close, which ends in CloseGracefully).
    void OnTransportEnded(const std::shared_ptr<Session>& s, error_code ec) {
        if (state == HubConnectionState::Disconnecting) return;  // our close finishes the connection
        if (state == HubConnectionState::Connecting) {
            return FailStart("the connection ended during the handshake: " + ec.message());
        }
        if (ec == websocket::error::closed) {
            websocket::close_reason reason;
            s->WithWebSocket([&](auto& ws) { reason = ws.reason(); });
            if (reason.code == websocket::close_code::normal) return Finish(nullptr);
            return Finish(MakeError("the server closed the WebSocket with status " + std::to_string(reason.code)));
        }
        Finish(MakeError("the connection was lost: " + ec.message()));
    }

    // Any failure of the protocol or the transport.
    void Fail(const std::string& reason) {
        if (state == HubConnectionState::Connecting) return FailStart(reason);
        if (state == HubConnectionState::Connected || state == HubConnectionState::Disconnecting) {
            Log(LogLevel::Error, "The connection failed: " + reason);
            Finish(MakeError(reason));
        }
    }

    // Sends a WebSocket close and finishes when it is done (or after a bounded wait).
    void CloseGracefully(const std::shared_ptr<Session>& s, std::exception_ptr error) {
        if (!Current(s)) return;
        SetState(HubConnectionState::Disconnecting);
        closingError = std::move(error);
        keepAliveTimer.cancel();
        serverTimer.cancel();
        startTimer.expires_after(kMaximumCloseWait);
        startTimer.async_wait([this, s](error_code ec) {
            if (ec || !Current(s) || state != HubConnectionState::Disconnecting) return;
            Finish(std::exchange(closingError, nullptr));
        });
        s->WithWebSocket([&](auto& ws) {
            ws.async_close(websocket::close_code::normal, [this, s](error_code) {
                if (!Current(s) || state != HubConnectionState::Disconnecting) return;
                Finish(std::exchange(closingError, nullptr));
            });
        });
    }

    // The end of a connection that was open: everything pending fails, then the closed report,
    // then the stops waiting for it.
    void Finish(std::exception_ptr error) {
        if (session) session->Abort();
        auto ended = std::move(session);
        session.reset();
        CancelTimers();
        SetState(HubConnectionState::Disconnected);
        std::vector<TaskCompletionSource> unsent;
        if (ended && ended->inFlightSent) unsent.push_back(*ended->inFlightSent);
        if (ended) ended->inFlightSent.reset();
        for (auto& out : writeQueue) {
            if (out.sent) unsent.push_back(*out.sent);
        }
        writeQueue.clear();
        std::map<std::string, PendingCall> calls;
        calls.swap(pending);
        if (error) {
            Log(LogLevel::Warning, "The connection closed: " + ErrorMessage(error));
        } else {
            Log(LogLevel::Information, "The connection closed");
        }
        for (auto& source : unsent) Complete(source, MakeError("the message was not sent: the connection closed"));
        for (auto& [id, call] : calls) {
            Complete(call.source, MakeError("the invocation was cancelled: the connection closed"));
        }
        RaiseClosed(error);
        CompleteStops();
    }

    void RaiseClosed(const std::exception_ptr& error) {
        std::shared_ptr<const ClosedList> list;
        {
            std::lock_guard lock(mutex);
            list = closedHandlers;
        }
        if (!list) return;
        for (const auto& slot : *list) {
            if (!slot->alive.load(std::memory_order_acquire)) continue;
            if (!EnterUserCode()) return;
            try {
                slot->handler(error);
            } catch (const std::exception& e) {
                Log(LogLevel::Error, std::string("A closed handler threw: ") + e.what());
            } catch (...) {
                Log(LogLevel::Error, "A closed handler threw");
            }
            LeaveUserCode();
        }
    }

    // ---- stop, invoke, send ---------------------------------------------------------------

    void Stop(TaskCompletionSource source) {
        switch (state) {
            case HubConnectionState::Disconnected:
                Complete(source, nullptr);
                return;
            case HubConnectionState::Connecting:
                stopSources.push_back(std::move(source));
                Log(LogLevel::Information, "Stopping the connection while it starts");
                FailStart("the connection was stopped before it was established");
                return;
            case HubConnectionState::Connected:
                stopSources.push_back(std::move(source));
                Log(LogLevel::Information, "Stopping the connection");
                if (auto s = session) CloseGracefully(s, nullptr);
                return;
            case HubConnectionState::Disconnecting:
                stopSources.push_back(std::move(source));
                return;
        }
    }

    void Invoke(const std::string& method, const std::string& arguments, TaskCompletionSource source,
                std::shared_ptr<json::value> result) {
        if (state != HubConnectionState::Connected) {
            Complete(source, MakeError("cannot invoke '" + method + "': the connection is " + StateName(state)));
            return;
        }
        std::string id = std::to_string(nextInvocationId++);
        std::string record = detail::WriteInvocation(method, arguments, id);
        pending.emplace(std::move(id), PendingCall{std::move(source), std::move(result)});
        Enqueue(std::move(record));
    }

    void Send(const std::string& method, const std::string& arguments, TaskCompletionSource source) {
        if (state != HubConnectionState::Connected) {
            Complete(source, MakeError("cannot send '" + method + "': the connection is " + StateName(state)));
            return;
        }
        Enqueue(detail::WriteInvocation(method, arguments, std::nullopt), std::move(source));
    }

    // ---- writing --------------------------------------------------------------------------

    void Enqueue(std::string record, std::optional<TaskCompletionSource> sent = std::nullopt) {
        if (!session) {
            if (sent) Complete(*sent, MakeError("the message was not sent: the connection closed"));
            return;
        }
        writeQueue.push_back({std::move(record), std::move(sent)});
        lastSent = Clock::now();
        if (!session->writing) WriteNext(session);
    }

    void WriteNext(const std::shared_ptr<Session>& s) {
        if (writeQueue.empty() || !Current(s)) return;
        if (state != HubConnectionState::Connecting && state != HubConnectionState::Connected) return;
        Outgoing next = std::move(writeQueue.front());
        writeQueue.pop_front();
        s->inFlight = std::move(next.record);
        s->inFlightSent = std::move(next.sent);
        s->writing = true;
        s->WithWebSocket([&](auto& ws) {
            ws.async_write(asio::buffer(s->inFlight), [this, s](error_code ec, std::size_t) { OnWritten(s, ec); });
        });
    }

    void OnWritten(const std::shared_ptr<Session>& s, error_code ec) {
        s->writing = false;
        if (!Current(s)) return;  // Finish already failed what was waiting
        auto sent = std::move(s->inFlightSent);
        s->inFlightSent.reset();
        if (ec) {
            if (sent) Complete(*sent, MakeError("the message was not sent: " + ec.message()));
            if (state == HubConnectionState::Disconnecting) return;
            return Fail("cannot write to the connection: " + ec.message());
        }
        if (sent) Complete(*sent, nullptr);
        if (Current(s)) WriteNext(s);
    }

    // ---- timers ---------------------------------------------------------------------------

    void ArmKeepAlive() {
        if (options.keepAliveInterval.count() <= 0) return;
        keepAliveTimer.expires_at(lastSent + options.keepAliveInterval);
        keepAliveTimer.async_wait([this, s = session](error_code ec) {
            if (ec || !Current(s) || state != HubConnectionState::Connected) return;
            if (Clock::now() - lastSent >= options.keepAliveInterval) Enqueue(detail::WritePing());
            ArmKeepAlive();
        });
    }

    void ArmServerTimeout() {
        if (options.serverTimeout.count() <= 0) return;
        serverTimer.expires_at(lastReceived + options.serverTimeout);
        serverTimer.async_wait([this, s = session](error_code ec) {
            if (ec || !Current(s) || state != HubConnectionState::Connected) return;
            if (Clock::now() - lastReceived >= options.serverTimeout) {
                return Fail("the server sent nothing for " + Milliseconds(options.serverTimeout));
            }
            ArmServerTimeout();
        });
    }

    // ---- members --------------------------------------------------------------------------

    struct PendingCall {
        TaskCompletionSource source;
        std::shared_ptr<json::value> result;
    };
    struct Outgoing {
        std::string record;
        std::optional<TaskCompletionSource> sent;
    };
    struct Orphan {
        TaskCompletionSource source;
        std::exception_ptr error;
    };

    const HubConnectionOptions options;
    detail::HubUrl baseUrl;
    std::vector<std::shared_ptr<engine::logging::ILogger>> loggers;

    // Declared before everything that uses them, so that they go last.
    ssl::context tls{ssl::context::tls_client};
    asio::io_context io{1};
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    std::thread thread;

    // Shared with the callers' threads, under mutex.
    mutable std::mutex mutex;
    std::map<std::string, std::shared_ptr<const HandlerList>, std::less<>> handlers;
    std::shared_ptr<const ClosedList> closedHandlers;
    std::string connectionId;
    bool disposed = false;
    bool joining = false;
    int inUserCode = 0;
    std::atomic<bool> disposedFlag{false};
    std::atomic<HubConnectionState> publicState{HubConnectionState::Disconnected};

    // The I/O thread's own.
    HubConnectionState state = HubConnectionState::Disconnected;
    std::shared_ptr<Session> session;
    std::optional<TaskCompletionSource> startSource;
    std::vector<TaskCompletionSource> stopSources;
    std::vector<std::pair<std::string, std::string>> headers;  // after redirects
    std::uint64_t attempt = 0;  // of StartAsync, so that a late timer of an earlier one is ignored
    int redirects = 0;
    bool handshakeDone = false;
    std::exception_ptr closingError;
    std::map<std::string, PendingCall> pending;
    std::uint64_t nextInvocationId = 0;
    std::deque<Outgoing> writeQueue;
    Clock::time_point lastSent{};
    Clock::time_point lastReceived{};
    asio::steady_timer startTimer{io};
    asio::steady_timer keepAliveTimer{io};
    asio::steady_timer serverTimer{io};
    detail::RecordReader reader{options.maximumMessageSize};
    detail::MessageParser parser;
    std::vector<Orphan> orphans;
};

// ---- HubConnection ----------------------------------------------------------------------------

HubConnection::HubConnection(HubConnectionOptions options) : _core(std::make_shared<Core>(std::move(options))) {
    _core->Launch();
}

HubConnection::~HubConnection() {
    if (_core) _core->Dispose();
}

engine::Task HubConnection::StartAsync() {
    TaskCompletionSource source;
    auto task = source.task();
    asio::post(_core->io, [core = _core.get(), source]() mutable { core->Start(std::move(source)); });
    return task;
}

engine::Task HubConnection::StopAsync() {
    TaskCompletionSource source;
    auto task = source.task();
    asio::post(_core->io, [core = _core.get(), source]() mutable { core->Stop(std::move(source)); });
    return task;
}

Invocation HubConnection::InvokeAsync(std::string method, json::array arguments) {
    TaskCompletionSource source;
    auto result = std::make_shared<json::value>();
    Invocation invocation{source.task(), result};
    asio::post(_core->io, [core = _core.get(), method = std::move(method), text = json::serialize(arguments), source,
                           result]() mutable { core->Invoke(method, text, std::move(source), std::move(result)); });
    return invocation;
}

engine::Task HubConnection::SendAsync(std::string method, json::array arguments) {
    TaskCompletionSource source;
    auto task = source.task();
    asio::post(_core->io, [core = _core.get(), method = std::move(method), text = json::serialize(arguments),
                           source]() mutable { core->Send(method, text, std::move(source)); });
    return task;
}

engine::SubscriptionToken HubConnection::On(std::string method, MessageHandler handler) {
    if (!handler) throw std::invalid_argument("a hub message handler must not be empty");
    auto slot = std::make_shared<HandlerSlot>();
    slot->id = engine::detail::NextSubscriptionId();
    slot->handler = std::move(handler);
    std::lock_guard lock(_core->mutex);
    auto& list = _core->handlers[std::move(method)];
    auto copy = list ? std::make_shared<HandlerList>(*list) : std::make_shared<HandlerList>();
    copy->push_back(slot);
    list = std::move(copy);
    return engine::SubscriptionToken(slot->id);
}

bool HubConnection::Remove(engine::SubscriptionToken token) {
    std::lock_guard lock(_core->mutex);
    for (auto it = _core->handlers.begin(); it != _core->handlers.end(); ++it) {
        const auto& list = *it->second;
        auto found = std::find_if(list.begin(), list.end(), [&](const auto& slot) { return slot->id == token.id(); });
        if (found == list.end()) continue;
        (*found)->alive.store(false, std::memory_order_release);
        auto copy = std::make_shared<HandlerList>();
        for (const auto& slot : list) {
            if (slot->id != token.id()) copy->push_back(slot);
        }
        if (copy->empty()) {
            _core->handlers.erase(it);
        } else {
            it->second = std::move(copy);
        }
        return true;
    }
    return false;
}

void HubConnection::RemoveAll(std::string_view method) {
    std::lock_guard lock(_core->mutex);
    auto it = _core->handlers.find(method);
    if (it == _core->handlers.end()) return;
    for (const auto& slot : *it->second) slot->alive.store(false, std::memory_order_release);
    _core->handlers.erase(it);
}

engine::SubscriptionToken HubConnection::OnClosed(ClosedHandler handler) {
    if (!handler) throw std::invalid_argument("a closed handler must not be empty");
    auto slot = std::make_shared<ClosedSlot>();
    slot->id = engine::detail::NextSubscriptionId();
    slot->handler = std::move(handler);
    std::lock_guard lock(_core->mutex);
    auto copy = _core->closedHandlers ? std::make_shared<ClosedList>(*_core->closedHandlers)
                                      : std::make_shared<ClosedList>();
    copy->push_back(slot);
    _core->closedHandlers = std::move(copy);
    return engine::SubscriptionToken(slot->id);
}

bool HubConnection::RemoveClosed(engine::SubscriptionToken token) {
    std::lock_guard lock(_core->mutex);
    if (!_core->closedHandlers) return false;
    auto copy = std::make_shared<ClosedList>();
    bool found = false;
    for (const auto& slot : *_core->closedHandlers) {
        if (slot->id == token.id()) {
            slot->alive.store(false, std::memory_order_release);
            found = true;
        } else {
            copy->push_back(slot);
        }
    }
    if (found) _core->closedHandlers = std::move(copy);
    return found;
}

HubConnectionState HubConnection::state() const { return _core->publicState.load(std::memory_order_acquire); }

std::string HubConnection::connectionId() const {
    std::lock_guard lock(_core->mutex);
    return _core->connectionId;
}

// ---- HubConnectionBuilder ---------------------------------------------------------------------

HubConnectionBuilder& HubConnectionBuilder::WithUrl(std::string url) {
    _options.url = std::move(url);
    return *this;
}

HubConnectionBuilder& HubConnectionBuilder::WithHeader(std::string name, std::string value) {
    if (!IsToken(name)) throw std::invalid_argument("invalid header name: " + name);
    if (!IsFieldValue(value)) throw std::invalid_argument("the value of header " + name + " has control characters");
    SetHeader(_options.headers, std::move(name), std::move(value));
    return *this;
}

HubConnectionBuilder& HubConnectionBuilder::WithTransport(TransportType transport) {
    if (transport != TransportType::WebSockets) {
        throw std::invalid_argument("the hub client only implements the WebSockets transport");
    }
    return *this;
}

HubConnectionBuilder& HubConnectionBuilder::AddLoggerProvider(
    std::shared_ptr<engine::logging::ILoggerProvider> provider) {
    if (provider) _options.loggerProviders.push_back(std::move(provider));
    return *this;
}

HubConnectionBuilder& HubConnectionBuilder::WithKeepAliveInterval(std::chrono::milliseconds interval) {
    _options.keepAliveInterval = interval;
    return *this;
}

HubConnectionBuilder& HubConnectionBuilder::WithServerTimeout(std::chrono::milliseconds timeout) {
    _options.serverTimeout = timeout;
    return *this;
}

HubConnectionBuilder& HubConnectionBuilder::WithHandshakeTimeout(std::chrono::milliseconds timeout) {
    _options.handshakeTimeout = timeout;
    return *this;
}

HubConnectionBuilder& HubConnectionBuilder::WithMaximumMessageSize(std::size_t bytes) {
    _options.maximumMessageSize = bytes == 0 ? HubConnectionOptions{}.maximumMessageSize : bytes;
    return *this;
}

std::unique_ptr<HubConnection> HubConnectionBuilder::Build() const {
    if (_options.url.empty()) throw std::invalid_argument("the hub URL is missing");
    return std::make_unique<HubConnection>(_options);
}

}  // namespace engine::hub
