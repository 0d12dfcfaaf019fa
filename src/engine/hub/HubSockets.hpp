#pragma once
// The hub transport's sockets over Boost.Asio and Beast, for the transport's own units only
// (HubTransport.cpp and the HubSocket*.cpp units): no other file includes this header. The
// Beast operations are written once (HubHttpOperations.ipp, HubWebSocketOperations.ipp) and
// compiled per kind of socket and operation in small units (HubSocketPlain*.cpp,
// HubSocketTls*.cpp), which keeps every unit quick to compile; this header only declares the
// WebSocket streams.

// Asio's handler fences are std::atomic_thread_fence, which g++ flags under ThreadSanitizer;
// the io_context's own locks order the work, so the note is moot here.
#if defined(__SANITIZE_THREAD__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif

#include "engine/hub/HubTransport.hpp"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/stream_fwd.hpp>

namespace engine::hub::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using boost::system::error_code;

using TlsStream = beast::ssl_stream<beast::tcp_stream>;
using PlainWebSocket = websocket::stream<beast::tcp_stream>;
using TlsWebSocket = websocket::stream<TlsStream>;

// One step and its sockets. The handlers of its operations hold it, so it lives until the
// last of them has run; the transport drops it (after Abort) when the step ends.
struct Step {
    explicit Step(asio::io_context& io);
    ~Step();

    tcp::resolver resolver;
    HubUrl url;
    bool aborted = false;

    // The negotiation.
    std::optional<beast::tcp_stream> http;
    std::optional<TlsStream> https;
    http::request<http::string_body> request;
    std::optional<http::response_parser<http::string_body>> response;
    beast::flat_buffer httpBuffer;

    // The WebSocket.
    std::unique_ptr<PlainWebSocket> ws;
    std::unique_ptr<TlsWebSocket> wss;
    http::response<http::string_body> upgradeResponse;
    beast::flat_buffer readBuffer;
    beast::flat_buffer handedOver;  // the message being handed over, while the next read may start
    std::string inFlight;  // the message being written (its buffer must outlive the write)

    void Abort();
};

struct HubTransport::Impl {
    Impl();

    // Declared before the step, so that they go last.
    ssl::context tls{ssl::context::tls_client};
    asio::io_context io{1};
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    std::shared_ptr<Step> step;

    bool Current(const std::shared_ptr<Step>& s) const { return s && s == step && !s->aborted; }
};

using StepPointer = std::shared_ptr<Step>;
using UpgradeDone = std::shared_ptr<std::function<void(std::optional<std::string>)>>;

// The operations on each kind of socket, each kind in its own unit.
void SendNegotiationRequest(HubTransport::Impl& impl, const StepPointer& s, beast::tcp_stream& stream,
                            std::function<void(NegotiationResponse)> done);
void SendNegotiationRequest(HubTransport::Impl& impl, const StepPointer& s, TlsStream& stream,
                            std::function<void(NegotiationResponse)> done);

void UpgradeWebSocket(HubTransport::Impl& impl, const StepPointer& s, PlainWebSocket& ws, const std::string& target,
                      const Headers& headers, const WebSocketSettings& settings, UpgradeDone done);
void ReadWebSocket(HubTransport::Impl& impl, const StepPointer& s, PlainWebSocket& ws,
                   std::function<void(std::string_view)> received, std::function<void(TransportEnd)> ended);
void WriteWebSocket(HubTransport::Impl& impl, const StepPointer& s, PlainWebSocket& ws,
                    std::function<void(std::optional<std::string>)> done);
void CloseWebSocket(HubTransport::Impl& impl, const StepPointer& s, PlainWebSocket& ws, std::function<void()> done);
void UpgradeWebSocket(HubTransport::Impl& impl, const StepPointer& s, TlsWebSocket& ws, const std::string& target,
                      const Headers& headers, const WebSocketSettings& settings, UpgradeDone done);
void ReadWebSocket(HubTransport::Impl& impl, const StepPointer& s, TlsWebSocket& ws,
                   std::function<void(std::string_view)> received, std::function<void(TransportEnd)> ended);
void WriteWebSocket(HubTransport::Impl& impl, const StepPointer& s, TlsWebSocket& ws,
                    std::function<void(std::optional<std::string>)> done);
void CloseWebSocket(HubTransport::Impl& impl, const StepPointer& s, TlsWebSocket& ws, std::function<void()> done);

}  // namespace engine::hub::detail
