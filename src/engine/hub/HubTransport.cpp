// The hub client's sockets over Boost.Asio and Beast: the only translation unit of the hub
// that includes them.

// Asio's handler fences are std::atomic_thread_fence, which g++ flags under ThreadSanitizer;
// the io_context's own locks order the work, so the note is moot here.
#if defined(__SANITIZE_THREAD__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif

#include "engine/hub/HubTransport.hpp"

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

#include <openssl/ssl.h>

namespace engine::hub::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {

constexpr std::size_t kMaximumNegotiateBody = 1024u * 1024;

using PlainWebSocket = websocket::stream<beast::tcp_stream>;
using TlsWebSocket = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// One step and its sockets. The handlers of its operations hold it, so it lives until the
// last of them has run; the transport drops it (after Abort) when the step ends.
struct Step {
    explicit Step(asio::io_context& io) : resolver(io) {}

    tcp::resolver resolver;
    HubUrl url;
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
    beast::flat_buffer handedOver;  // the message being handed over, while the next read may start
    std::string inFlight;  // the message being written (its buffer must outlive the write)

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

NegotiationResponse NoReply(std::string reason) {
    NegotiationResponse out;
    out.error = std::move(reason);
    return out;
}

bool PrepareTls(beast::ssl_stream<beast::tcp_stream>& stream, const std::string& host) {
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

}  // namespace

struct HubTransport::Impl {
    Impl() {
        error_code ignored;
        tls.set_default_verify_paths(ignored);
        tls.set_verify_mode(ssl::verify_peer);
    }

    // Declared before the step, so that they go last.
    ssl::context tls{ssl::context::tls_client};
    asio::io_context io{1};
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    std::shared_ptr<Step> step;

    bool Current(const std::shared_ptr<Step>& s) const { return s && s == step && !s->aborted; }

    std::shared_ptr<Step> Begin(const HubUrl& url) {
        if (step) step->Abort();
        step = std::make_shared<Step>(io);
        step->url = url;
        return step;
    }

    // Resolves and connects the step's socket (with TLS when asked), then calls next, or
    // failed with the reason.
    template <class Next, class Failed>
    void Connect(const std::shared_ptr<Step>& s, bool forWebSocket, Next next, Failed failed) {
        s->resolver.async_resolve(
            s->url.host, s->url.port,
            [this, s, forWebSocket, next, failed](error_code ec, const tcp::resolver::results_type& results) mutable {
                if (!Current(s)) return;
                if (ec) return failed("cannot resolve " + s->url.host + ": " + ec.message());
                auto connected = [this, s, forWebSocket, next, failed](error_code connectError,
                                                                        const tcp::endpoint&) mutable {
                    if (!Current(s)) return;
                    if (connectError) {
                        return failed("cannot connect to " + s->url.HostHeader() + ": " + connectError.message());
                    }
                    if (!s->url.secure) return next();
                    auto handshaken = [this, s, next, failed](error_code tlsError) mutable {
                        if (!Current(s)) return;
                        if (tlsError) {
                            return failed("the TLS handshake with " + s->url.host + " failed: " + tlsError.message());
                        }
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
                if (!PrepareTls(*tlsStream, s->url.host)) return failed("cannot set up TLS for " + s->url.host);
                beast::get_lowest_layer(*tlsStream).async_connect(results, connected);
            });
    }

    void SendNegotiation(const std::shared_ptr<Step>& s, const Headers& headers,
                         std::function<void(NegotiationResponse)> done) {
        s->request = {};
        s->request.method(http::verb::post);
        s->request.target(s->url.NegotiateTarget());
        s->request.version(11);
        s->request.set(http::field::host, s->url.HostHeader());
        for (const auto& [name, value] : headers) s->request.set(name, value);
        s->request.keep_alive(false);
        s->request.prepare_payload();
        s->WithHttp([&](auto& stream) {
            http::async_write(stream, s->request, [this, s, done = std::move(done)](error_code ec, std::size_t) mutable {
                if (!Current(s)) return;
                if (ec) return done(NoReply("cannot send the negotiation: " + ec.message()));
                s->response.emplace();
                s->response->body_limit(kMaximumNegotiateBody);
                s->WithHttp([&](auto& readStream) {
                    http::async_read(readStream, s->httpBuffer, *s->response,
                                     [this, s, done = std::move(done)](error_code readError, std::size_t) {
                                         if (!Current(s)) return;
                                         if (readError) {
                                             return done(NoReply("cannot read the negotiation reply: " + readError.message()));
                                         }
                                         auto& response = s->response->get();
                                         NegotiationResponse reply;
                                         reply.status = response.result_int();
                                         reply.body = std::move(response.body());
                                         s->Abort();  // one request per connection
                                         done(std::move(reply));
                                     });
                });
            });
        });
    }
};

HubTransport::HubTransport() : _impl(std::make_unique<Impl>()) {}

HubTransport::~HubTransport() = default;

void HubTransport::Run() { _impl->io.run(); }

void HubTransport::Post(std::function<void()> work) { asio::post(_impl->io, std::move(work)); }

void HubTransport::Shutdown() {
    _impl->work.reset();
    _impl->io.stop();
}

// ---- Timer --------------------------------------------------------------------------------

struct HubTransport::Timer::Impl {
    explicit Impl(asio::io_context& io) : timer(io) {}
    asio::steady_timer timer;
    // Counts the waits, so that a wait whose handler was already queued when it was
    // cancelled (asio cannot take it back) does not fire.
    std::uint64_t wait = 0;

    void Wait(std::function<void()> fired) {
        timer.async_wait([this, w = ++wait, fired = std::move(fired)](error_code ec) {
            if (ec || w != wait) return;
            fired();
        });
    }
};

HubTransport::Timer::Timer(HubTransport& transport) : _impl(std::make_unique<Impl>(transport._impl->io)) {}

HubTransport::Timer::~Timer() = default;

void HubTransport::Timer::StartAt(std::chrono::steady_clock::time_point at, std::function<void()> fired) {
    _impl->timer.expires_at(at);
    _impl->Wait(std::move(fired));
}

void HubTransport::Timer::StartAfter(std::chrono::milliseconds after, std::function<void()> fired) {
    _impl->timer.expires_after(after);
    _impl->Wait(std::move(fired));
}

void HubTransport::Timer::Cancel() {
    ++_impl->wait;
    _impl->timer.cancel();
}

// ---- steps --------------------------------------------------------------------------------

void HubTransport::Negotiate(const HubUrl& url, const Headers& headers, std::function<void(NegotiationResponse)> done) {
    auto s = _impl->Begin(url);
    auto shared = std::make_shared<std::function<void(NegotiationResponse)>>(std::move(done));
    _impl->Connect(
        s, false, [impl = _impl.get(), s, headers, shared] { impl->SendNegotiation(s, headers, *shared); },
        [shared](std::string reason) { (*shared)(NoReply(std::move(reason))); });
}

void HubTransport::OpenWebSocket(const HubUrl& url, std::string target, const Headers& headers,
                                 WebSocketSettings settings, std::function<void(std::optional<std::string>)> done) {
    auto s = _impl->Begin(url);
    auto shared = std::make_shared<std::function<void(std::optional<std::string>)>>(std::move(done));
    auto* impl = _impl.get();
    _impl->Connect(
        s, true,
        [impl, s, target = std::move(target), headers, settings, shared] {
            s->WithWebSocket([&](auto& ws) {
                ws.set_option(websocket::stream_base::decorator([headers](websocket::request_type& request) {
                    for (const auto& [name, value] : headers) request.set(name, value);
                }));
                websocket::stream_base::timeout timeouts{};
                timeouts.handshake_timeout = settings.handshakeTimeout;
                timeouts.idle_timeout = websocket::stream_base::none();
                timeouts.keep_alive_pings = false;
                ws.set_option(timeouts);
                ws.read_message_max(settings.maximumMessageSize);
                ws.async_handshake(s->upgradeResponse, s->url.HostHeader(), target, [impl, s, shared](error_code ec) {
                    if (!impl->Current(s)) return;
                    if (ec == websocket::error::upgrade_declined) {
                        return (*shared)("the WebSocket upgrade was refused with HTTP status " +
                                         std::to_string(s->upgradeResponse.result_int()));
                    }
                    if (ec) return (*shared)("the WebSocket upgrade failed: " + ec.message());
                    s->WithWebSocket([](auto& open) {
                        open.text(true);
                        open.auto_fragment(false);
                    });
                    (*shared)(std::nullopt);
                });
            });
        },
        [shared](std::string reason) { (*shared)(std::move(reason)); });
}

void HubTransport::Read(std::function<void(std::string_view)> received, std::function<void(TransportEnd)> ended) {
    auto s = _impl->step;
    if (!_impl->Current(s)) return;
    s->WithWebSocket([&](auto& ws) {
        ws.async_read(s->readBuffer, [impl = _impl.get(), s, received = std::move(received),
                                      ended = std::move(ended)](error_code ec, std::size_t) {
            if (!impl->Current(s)) return;
            if (ec) {
                TransportEnd end;
                end.reason = ec.message();
                if (ec == websocket::error::closed) {
                    websocket::close_reason reason;
                    s->WithWebSocket([&](auto& open) { reason = open.reason(); });
                    end.kind = reason.code == websocket::close_code::normal ? TransportEnd::Kind::ClosedNormally
                                                                            : TransportEnd::Kind::ClosedWithStatus;
                    end.status = reason.code;
                }
                return ended(std::move(end));
            }
            // The message moves aside first: the callback may start the next read into the buffer.
            using std::swap;
            swap(s->readBuffer, s->handedOver);
            const auto data = s->handedOver.cdata();
            received(std::string_view(static_cast<const char*>(data.data()), data.size()));
            s->handedOver.consume(s->handedOver.size());
        });
    });
}

void HubTransport::Write(std::string text, std::function<void(std::optional<std::string>)> done) {
    auto s = _impl->step;
    if (!_impl->Current(s)) return;
    s->inFlight = std::move(text);
    s->WithWebSocket([&](auto& ws) {
        ws.async_write(asio::buffer(s->inFlight),
                       [impl = _impl.get(), s, done = std::move(done)](error_code ec, std::size_t) {
                           if (!impl->Current(s)) return;
                           if (ec) return done(ec.message());
                           done(std::nullopt);
                       });
    });
}

void HubTransport::Close(std::function<void()> done) {
    auto s = _impl->step;
    if (!_impl->Current(s)) return;
    s->WithWebSocket([&](auto& ws) {
        ws.async_close(websocket::close_code::normal, [impl = _impl.get(), s, done = std::move(done)](error_code) {
            if (!impl->Current(s)) return;
            done();
        });
    });
}

void HubTransport::Abort() {
    if (_impl->step) _impl->step->Abort();
    _impl->step.reset();
}

bool HubTransport::Active() const { return _impl->Current(_impl->step); }

}  // namespace engine::hub::detail
