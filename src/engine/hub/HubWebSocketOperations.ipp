// The WebSocket operations of the hub transport, written once for ws and wss: the
// HubSocket*.cpp units include this file and instantiate what they compile. Included only there.

#include "engine/hub/HubSockets.hpp"

#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

namespace engine::hub::detail {

namespace {

template <class WebSocket>
[[maybe_unused]] void UpgradeOn(HubTransport::Impl& impl, const StepPointer& s, WebSocket& ws, const std::string& target,
                                const Headers& headers, const WebSocketSettings& settings, UpgradeDone done) {
    ws.set_option(websocket::stream_base::decorator([headers](websocket::request_type& request) {
        for (const auto& [name, value] : headers) request.set(name, value);
    }));
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = settings.handshakeTimeout;
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    ws.set_option(timeouts);
    ws.read_message_max(settings.maximumMessageSize);
    ws.async_handshake(s->upgradeResponse, s->url.HostHeader(), target, [&impl, s, &ws, done](error_code ec) {
        if (!impl.Current(s)) return;
        if (ec == websocket::error::upgrade_declined) {
            return (*done)("the WebSocket upgrade was refused with HTTP status " +
                           std::to_string(s->upgradeResponse.result_int()));
        }
        if (ec) return (*done)("the WebSocket upgrade failed: " + ec.message());
        ws.text(true);
        ws.auto_fragment(false);
        (*done)(std::nullopt);
    });
}

template <class WebSocket>
[[maybe_unused]] void ReadOn(HubTransport::Impl& impl, const StepPointer& s, WebSocket& ws,
                             std::function<void(std::string_view)> received, std::function<void(TransportEnd)> ended) {
    ws.async_read(s->readBuffer, [&impl, s, &ws, received = std::move(received),
                                  ended = std::move(ended)](error_code ec, std::size_t) {
        if (!impl.Current(s)) return;
        if (ec) {
            TransportEnd end;
            end.reason = ec.message();
            if (ec == websocket::error::closed) {
                const websocket::close_reason reason = ws.reason();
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
}

template <class WebSocket>
[[maybe_unused]] void WriteOn(HubTransport::Impl& impl, const StepPointer& s, WebSocket& ws,
                              std::function<void(std::optional<std::string>)> done) {
    ws.async_write(asio::buffer(s->inFlight), [&impl, s, done = std::move(done)](error_code ec, std::size_t) {
        if (!impl.Current(s)) return;
        if (ec) return done(ec.message());
        done(std::nullopt);
    });
}

template <class WebSocket>
[[maybe_unused]] void CloseOn(HubTransport::Impl& impl, const StepPointer& s, WebSocket& ws, std::function<void()> done) {
    ws.async_close(websocket::close_code::normal, [&impl, s, done = std::move(done)](error_code) {
        if (!impl.Current(s)) return;
        done();
    });
}

}  // namespace

}  // namespace engine::hub::detail
