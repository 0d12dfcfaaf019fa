// The hub client's sockets over Boost.Asio and Beast: the loop, its timers, the connecting of
// a step's socket and the choice of the socket each operation runs on. The Beast operations
// themselves are compiled in the HubSocket*.cpp units (see HubSockets.hpp).

#include "engine/hub/HubSockets.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <openssl/ssl.h>

namespace engine::hub::detail {

namespace {

// Runs one connection step at a time on a single io_context. Begin aborts the previous step and
// installs a new one, Connect resolves, connects and, for a secure url, does the TLS handshake,
// and then the negotiation request or the WebSocket upgrade uses the socket Connect created. Read,
// Write and Close work on the current step and choose plain or TLS by which stream it holds.
// Connect's handlers own their step and ask Impl::Current first, so a replaced or aborted step
// goes quiet instead of calling back.
bool PrepareTls(beast::ssl_stream<beast::tcp_stream>& stream, const std::string& host) {
    error_code ec;
    // Parsing serves only as a test: a literal IPv4 or IPv6 host leaves ec clear, while a name
    // sets it and so gets server name indication.
    asio::ip::make_address(host, ec);
    const bool isAddress = !ec;
    // Server name indication only for names, as TLS wants it.
    if (!isAddress && !SSL_set_tlsext_host_name(stream.native_handle(), host.c_str())) return false;
    stream.set_verify_mode(ssl::verify_peer, ec);
    if (ec) return false;
    // Peer verification checks the certificate chain; this callback also ties the certificate to
    // the host, without which a valid certificate for another host would be accepted.
    stream.set_verify_callback(ssl::host_name_verification(host), ec);
    return !ec;
}

}  // namespace

Step::Step(asio::io_context& io) : resolver(io) {}

// Defaulted here because the header only forward-declares the WebSocket streams, and their
// unique_ptrs need the complete types to delete them.
Step::~Step() = default;

// The flag is set first because closing does not take back handlers: they still run, and find
// through Current that the step is over. The streams are closed but not destroyed, as pending
// handlers may refer to them. Closing the lowest layer sends neither a WebSocket close nor a TLS
// shutdown.
void Step::Abort() {
    aborted = true;
    resolver.cancel();
    if (http) http->close();
    if (https) beast::get_lowest_layer(*https).close();
    if (ws) beast::get_lowest_layer(*ws).close();
    if (wss) beast::get_lowest_layer(*wss).close();
}

HubTransport::Impl::Impl() {
    error_code ignored;
    // A failure to find the default certificates does not stop construction; as verification stays
    // on, it shows later as a failed TLS handshake.
    tls.set_default_verify_paths(ignored);
    tls.set_verify_mode(ssl::verify_peer);
}

namespace {

std::shared_ptr<Step> Begin(HubTransport::Impl& impl, const HubUrl& url) {
    if (impl.step) impl.step->Abort();
    impl.step = std::make_shared<Step>(impl.io);
    impl.step->url = url;
    return impl.step;
}

// Resolves and connects the step's socket (with TLS when asked), then calls next, or
// failed with the reason.
template <class Next, class Failed>
void Connect(HubTransport::Impl& impl, const std::shared_ptr<Step>& s, bool forWebSocket, Next next, Failed failed) {
    // While the step stays current, either next or failed is called, and not before this function
    // has returned. Both are copied through the nested handlers, so they must be copyable.
    s->resolver.async_resolve(
        s->url.host, s->url.port,
        [&impl, s, forWebSocket, next, failed](error_code ec, const tcp::resolver::results_type& results) mutable {
            // Checked before ec, so that a resolve cancelled by Abort is dropped rather than
            // reported as a failure.
            if (!impl.Current(s)) return;
            if (ec) return failed("cannot resolve " + s->url.host + ": " + ec.message());
            auto connected = [&impl, s, forWebSocket, next, failed](error_code connectError,
                                                                    const tcp::endpoint&) mutable {
                if (!impl.Current(s)) return;
                if (connectError) {
                    return failed("cannot connect to " + s->url.HostHeader() + ": " + connectError.message());
                }
                if (!s->url.secure) return next();
                auto handshaken = [&impl, s, next, failed](error_code tlsError) mutable {
                    if (!impl.Current(s)) return;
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
            // The stream is created only now, so until the name is resolved Abort has just the
            // resolver to cancel.
            if (!s->url.secure) {
                if (forWebSocket) {
                    s->ws = std::make_unique<PlainWebSocket>(impl.io);
                    beast::get_lowest_layer(*s->ws).async_connect(results, connected);
                } else {
                    s->http.emplace(impl.io);
                    s->http->async_connect(results, connected);
                }
                return;
            }
            TlsStream* tlsStream = nullptr;
            if (forWebSocket) {
                s->wss = std::make_unique<TlsWebSocket>(impl.io, impl.tls);
                tlsStream = &s->wss->next_layer();
            } else {
                s->https.emplace(impl.io, impl.tls);
                tlsStream = &*s->https;
            }
            // Must come before the handshake, whose first message already carries the server name.
            if (!PrepareTls(*tlsStream, s->url.host)) return failed("cannot set up TLS for " + s->url.host);
            // Tries the resolved endpoints in turn until one accepts, so connected sees an error
            // only when none did.
            beast::get_lowest_layer(*tlsStream).async_connect(results, connected);
        });
}

void SendNegotiation(HubTransport::Impl& impl, const std::shared_ptr<Step>& s, const Headers& headers,
                     std::function<void(NegotiationResponse)> done) {
    s->request = {};
    s->request.method(http::verb::post);
    s->request.target(s->url.NegotiateTarget());
    s->request.version(11);
    s->request.set(http::field::host, s->url.HostHeader());
    // set replaces a field of the same name: a name given twice keeps its last value, and a Host
    // among the headers would override the one above.
    for (const auto& [name, value] : headers) s->request.set(name, value);
    s->request.keep_alive(false);
    // Fills in the length fields from the body; the empty body of this POST gives Content-Length:
    // 0.
    s->request.prepare_payload();
    if (s->http) {
        SendNegotiationRequest(impl, s, *s->http, std::move(done));
    } else if (s->https) {
        SendNegotiationRequest(impl, s, *s->https, std::move(done));
    }
}

// The step's WebSocket, plain or over TLS.
template <class F>
void WithWebSocket(Step& s, F&& f) {
    // A step holds at most one of the two. While it is negotiating or not yet resolved it holds
    // neither, and f is not called.
    if (s.ws) {
        f(*s.ws);
    } else if (s.wss) {
        f(*s.wss);
    }
}

}  // namespace

HubTransport::HubTransport() : _impl(std::make_unique<Impl>()) {}

HubTransport::~HubTransport() = default;

// The work guard keeps this from returning when the loop is merely idle.
void HubTransport::Run() { _impl->io.run(); }

void HubTransport::Post(std::function<void()> work) { asio::post(_impl->io, std::move(work)); }

void HubTransport::Shutdown() {
    _impl->work.reset();
    // Stopping makes Run return without waiting for pending operations; handlers still queued are
    // not run.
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
        // Each wait remembers its own number. If wait 1 expires and its handler is queued with no
        // error, a Cancel then raises the counter to 2, and the handler sees 1 against 2 and
        // returns without firing.
        timer.async_wait([this, w = ++wait, fired = std::move(fired)](error_code ec) {
            if (ec || w != wait) return;
            fired();
        });
    }
};

HubTransport::Timer::Timer(HubTransport& transport) : _impl(std::make_unique<Impl>(transport._impl->io)) {}

HubTransport::Timer::~Timer() = default;

void HubTransport::Timer::StartAt(std::chrono::steady_clock::time_point at, std::function<void()> fired) {
    // Setting a new expiry also cancels a wait still pending. A time already past fires promptly,
    // but still through the loop.
    _impl->timer.expires_at(at);
    _impl->Wait(std::move(fired));
}

void HubTransport::Timer::StartAfter(std::chrono::milliseconds after, std::function<void()> fired) {
    _impl->timer.expires_after(after);
    _impl->Wait(std::move(fired));
}

void HubTransport::Timer::Cancel() {
    // Needed besides cancel, which has no effect on a handler that is already queued.
    ++_impl->wait;
    _impl->timer.cancel();
}

// ---- steps --------------------------------------------------------------------------------

void HubTransport::Negotiate(const HubUrl& url, const Headers& headers, std::function<void(NegotiationResponse)> done) {
    auto s = Begin(*_impl, url);
    // Shared because both the success and the failure path of Connect need the one callback.
    auto shared = std::make_shared<std::function<void(NegotiationResponse)>>(std::move(done));
    Connect(
        *_impl, s, false, [impl = _impl.get(), s, headers, shared] { SendNegotiation(*impl, s, headers, *shared); },
        [shared](std::string reason) {
            NegotiationResponse failed;
            failed.error = std::move(reason);
            (*shared)(std::move(failed));
        });
}

void HubTransport::OpenWebSocket(const HubUrl& url, std::string target, const Headers& headers,
                                 WebSocketSettings settings, std::function<void(std::optional<std::string>)> done) {
    auto s = Begin(*_impl, url);
    auto shared = std::make_shared<std::function<void(std::optional<std::string>)>>(std::move(done));
    Connect(
        *_impl, s, true,
        [impl = _impl.get(), s, target = std::move(target), headers, settings, shared] {
            // Capturing by reference is enough here, as WithWebSocket calls the lambda before it
            // returns.
            WithWebSocket(*s, [&](auto& ws) { UpgradeWebSocket(*impl, s, ws, target, headers, settings, shared); });
        },
        [shared](std::string reason) { (*shared)(std::move(reason)); });
}

void HubTransport::Read(std::function<void(std::string_view)> received, std::function<void(TransportEnd)> ended) {
    auto s = _impl->step;
    // With no current step, neither callback is called.
    if (!_impl->Current(s)) return;
    WithWebSocket(*s, [&](auto& ws) { ReadWebSocket(*_impl, s, ws, std::move(received), std::move(ended)); });
}

void HubTransport::Write(std::string text, std::function<void(std::optional<std::string>)> done) {
    auto s = _impl->step;
    if (!_impl->Current(s)) return;
    // The write refers to this buffer instead of copying it, so a second Write before done would
    // change the text being sent.
    s->inFlight = std::move(text);
    WithWebSocket(*s, [&](auto& ws) { WriteWebSocket(*_impl, s, ws, std::move(done)); });
}

void HubTransport::Close(std::function<void()> done) {
    auto s = _impl->step;
    if (!_impl->Current(s)) return;
    WithWebSocket(*s, [&](auto& ws) { CloseWebSocket(*_impl, s, ws, std::move(done)); });
}

void HubTransport::Abort() {
    if (_impl->step) _impl->step->Abort();
    // Pending handlers keep their own reference, so the step is freed only after the last of them
    // is gone.
    _impl->step.reset();
}

bool HubTransport::Active() const { return _impl->Current(_impl->step); }

}  // namespace engine::hub::detail
