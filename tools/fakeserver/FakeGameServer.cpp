// The fake game server's network side: Boost.Asio and Beast stay inside this file.

// Asio's handler fences are std::atomic_thread_fence, which g++ flags under ThreadSanitizer;
// its locks, not the fences, order the server's work, so the note is moot here.
#if defined(__SANITIZE_THREAD__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif

#include "fakeserver/FakeGameServer.hpp"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace fakeserver {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {

// Large enough for any test body (the client's large-body path is tested with a few MiB).
constexpr std::uint64_t kBodyLimit = 64ull * 1024 * 1024;

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string DecodeQueryComponent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<Field> ParseQuery(std::string_view rawQuery) {
    std::vector<Field> pairs;
    while (!rawQuery.empty()) {
        const auto amp = rawQuery.find('&');
        const std::string_view part = rawQuery.substr(0, amp);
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

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
    for (const auto& [n, v] : headers) {
        if (SameName(n, name)) return v;
    }
    return std::nullopt;
}

std::optional<std::string> RecordedRequest::queryValue(std::string_view key) const {
    for (const auto& [k, v] : query) {
        if (k == key) return v;
    }
    return std::nullopt;
}

// What the I/O thread and the callers share: routes, records, counters.
struct FakeGameServer::State {
    struct Route {
        std::string method;
        std::string path;
        std::vector<Reply> replies;
        std::size_t next = 0;
        Handler handler;
    };

    std::mutex lifecycle;  // Start and Stop
    mutable std::mutex mutex;
    mutable std::condition_variable arrived;
    std::vector<Route> routes;
    Reply defaultReply{.status = 404};
    std::vector<RecordedRequest> records;
    std::function<void(const RecordedRequest&, const Reply&)> observer;
    std::atomic<std::uint64_t> connections{0};
    std::atomic<std::uint16_t> port{0};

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
                reply = it->replies[std::min(it->next, it->replies.size() - 1)];
                ++it->next;
            } else {
                reply = defaultReply;
            }
        }
        arrived.notify_all();
        if (handler) {
            try {
                reply = handler(request);
            } catch (const std::exception& e) {
                reply = Reply{.status = 500, .body = e.what()};
            } catch (...) {
                reply = Reply{.status = 500, .body = "handler failed"};
            }
        }
        std::function<void(const RecordedRequest&, const Reply&)> watch;
        {
            std::lock_guard lock(mutex);
            watch = observer;
        }
        if (watch) watch(request, reply);
        return reply;
    }
};

namespace {

// One accepted connection: reads requests one after another and answers each.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, std::shared_ptr<FakeGameServer::State> state, std::uint64_t id)
        : _socket(std::move(socket)), _timer(_socket.get_executor()), _state(std::move(state)), _id(id) {}

    void Begin() { Read(); }

    void Close() {
        error_code ignored;
        _timer.cancel();
        _socket.shutdown(tcp::socket::shutdown_both, ignored);
        _socket.close(ignored);
    }

private:
    void Read() {
        _parser.emplace();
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
        _keepAlive = request.keep_alive();
        _version = request.version();
        // A request is answered from the routes. Upgrades to other protocols on this port
        // (hub endpoints) would be taken over here, before the routes are asked.
        Reply reply = _state->Dispatch(Record(std::move(request)));
        if (reply.delay.count() > 0) {
            _timer.expires_after(reply.delay);
            _timer.async_wait([self = shared_from_this(), reply = std::move(reply)](error_code waitError) mutable {
                if (!waitError) self->Answer(std::move(reply));
            });
        } else {
            Answer(std::move(reply));
        }
    }

    RecordedRequest Record(http::request<http::string_body> request) const {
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
        r.body = std::move(request.body());
        r.connection = _id;
        return r;
    }

    void Answer(Reply reply) {
        if (reply.drop) {
            Close();
            return;
        }
        _response = {};
        _response.version(_version);
        const bool validStatus = reply.status >= 100 && reply.status <= 999;
        _response.result(static_cast<unsigned>(validStatus ? reply.status : 500));
        bool hasType = false;
        for (const auto& [name, value] : reply.headers) {
            hasType = hasType || SameName(name, "Content-Type");
            _response.insert(name, value);
        }
        if (!hasType && !reply.body.empty()) {
            _response.set(http::field::content_type, "application/json; charset=utf-8");
        }
        _response.body() = std::move(reply.body);
        _response.keep_alive(_keepAlive);
        _response.prepare_payload();
        http::async_write(_socket, _response, [self = shared_from_this()](error_code ec, std::size_t) {
            if (ec || !self->_keepAlive) {
                self->Close();
                return;
            }
            self->Read();
        });
    }

    tcp::socket _socket;
    asio::steady_timer _timer;
    std::shared_ptr<FakeGameServer::State> _state;
    std::uint64_t _id;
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
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    tcp::acceptor acceptor{io};
    std::vector<std::weak_ptr<Session>> sessions;  // touched on the I/O thread only
    std::thread thread;

    explicit Runtime(std::shared_ptr<State> s) : state(std::move(s)) {}

    ~Runtime() {
        if (thread.joinable()) {
            asio::post(io, [this] {
                error_code ignored;
                acceptor.close(ignored);
                for (auto& weak : sessions) {
                    if (auto session = weak.lock()) session->Close();
                }
                sessions.clear();
                io.stop();
            });
            thread.join();
        }
        // What is still queued (aborted reads, cancelled timers) is destroyed with io,
        // after the acceptor; each session closes its socket as it goes.
    }

    bool Listen(std::uint16_t port, std::string& error) {
        error_code ec;
        const tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), port);
        acceptor.open(endpoint.protocol(), ec);
        if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
        if (!ec) acceptor.bind(endpoint, ec);
        if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
        if (ec) {
            error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + ec.message();
            return false;
        }
        state->port = acceptor.local_endpoint(ec).port();
        return true;
    }

    void Run() {
        Accept();
        thread = std::thread([this] {
            for (;;) {
                try {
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
            if (!acceptor.is_open()) return;
            if (!ec) {
                error_code ignored;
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

void FakeGameServer::AddSequence(std::string method, std::string path, std::vector<Reply> replies) {
    _state->Put({std::move(method), std::move(path), std::move(replies), 0, {}});
}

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

void FakeGameServer::Stop() {
    std::unique_ptr<Runtime> runtime;
    {
        std::lock_guard lock(_state->lifecycle);
        runtime = std::move(_runtime);
        _state->port = 0;
    }
    runtime.reset();
}

bool FakeGameServer::running() const { return _state->port != 0; }

std::uint16_t FakeGameServer::port() const { return _state->port; }

std::string FakeGameServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port()); }

void FakeGameServer::SetObserver(std::function<void(const RecordedRequest&, const Reply&)> observer) {
    std::lock_guard lock(_state->mutex);
    _state->observer = std::move(observer);
}

std::vector<RecordedRequest> FakeGameServer::requests() const {
    std::lock_guard lock(_state->mutex);
    return _state->records;
}

std::size_t FakeGameServer::requestCount() const {
    std::lock_guard lock(_state->mutex);
    return _state->records.size();
}

bool FakeGameServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_state->mutex);
    return _state->arrived.wait_for(lock, timeout, [&] { return _state->records.size() >= count; });
}

void FakeGameServer::ClearRequests() {
    std::lock_guard lock(_state->mutex);
    _state->records.clear();
}

std::uint64_t FakeGameServer::connectionsAccepted() const { return _state->connections; }

}  // namespace fakeserver
