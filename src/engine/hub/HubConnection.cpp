// The public hub connection and its state machine: the start (negotiation, WebSocket,
// handshake), the messages both ways, the keep-alive, the stop and the end. The sockets, the
// I/O loop and its timers are HubTransport's; the wire format is HubProtocol's; the
// negotiation's decisions are HubNegotiation's.
//
// Everything below runs on the connection's own I/O thread, except the public members (which
// only post work to it or change the handler registries) and the destructor. The handlers are
// HandlerRegistry's, what is owed to callers is the Outbox's, and the thread is HubThread's.

#include "engine/hub/HubConnection.hpp"

#include "engine/hub/HubHandlers.hpp"
#include "engine/hub/HubLiveness.hpp"
#include "engine/hub/HubNegotiation.hpp"
#include "engine/hub/HubOutbox.hpp"
#include "engine/hub/HubProtocol.hpp"
#include "engine/hub/HubThread.hpp"
#include "engine/hub/HubTransport.hpp"

#include <boost/json/serialize.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>

namespace engine::hub {

namespace json = boost::json;
using Clock = std::chrono::steady_clock;
using engine::logging::LogLevel;

namespace {

// Limits two waits: the graceful close in CloseGracefully, and the WebSocket's own opening
// handshake in OpenWebSocket.
constexpr std::chrono::milliseconds kMaximumCloseWait{5000};

// Nothing is thrown here. The exception is only packed, so that it can be stored in closingError
// or handed to a task that ends later.
std::exception_ptr MakeError(std::string text) { return std::make_exception_ptr(HubException(std::move(text))); }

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

// The key of the closed handlers in their registry.
constexpr std::string_view kClosed{};

}  // namespace

// An exception_ptr can only be read by rethrowing it, hence the throw and catch. A null pointer
// gives an empty string, and something that is not a std::exception gives a fixed text.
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

// Only a faulted task has a message; a task that is still pending or ended well gives an empty
// string.
std::string ErrorMessage(const engine::Task& task) {
    return task.status() == TaskStatus::Faulted ? ErrorMessage(task.exception()) : std::string{};
}

// Owned jointly by the HubConnection and by the lambda that its I/O thread runs. Work posted to
// that thread can therefore carry a plain pointer: the thread's own reference lasts until Run
// returns.
struct HubConnection::Core : std::enable_shared_from_this<HubConnection::Core> {
    // Checks everything that can be refused before a thread exists, so a bad URL or header reaches
    // the caller as std::invalid_argument. The headers are checked here even though the builder
    // does so too, because options can also be passed to HubConnection directly. The exception
    // names the header but leaves out its value.
    explicit Core(HubConnectionOptions o) : options(std::move(o)) {
        auto parsed = detail::ParseHubUrl(options.url);
        if (!parsed) throw std::invalid_argument("the hub URL must be an http or https address");
        baseUrl = std::move(*parsed);
        for (const auto& [name, value] : options.headers) {
            if (!detail::IsHeaderName(name) || !detail::IsHeaderValue(value))
                throw std::invalid_argument("a hub header has an invalid name or value: " + name);
        }
        for (const auto& provider : options.loggerProviders) {
            if (!provider) continue;
            // A provider may return no logger; only real ones are kept, so the logging loops need
            // no null check.
            if (auto logger = provider->CreateLogger("engine.hub.HubConnection")) loggers.push_back(std::move(logger));
        }
    }

    // ---- lifetime -------------------------------------------------------------------------

    void Launch() {
        // Separate from the constructor because shared_from_this needs an owning shared_ptr, which
        // exists only once make_shared has returned.
        thread.Start([self = shared_from_this()]() mutable {
            self->Run();
            self.reset();  // the connection may end here, on its own thread
        });
    }

    // A normal return of the transport's loop ends the thread's work. An exception that escapes
    // from a callback is logged and the loop is entered again, so one failure does not leave the
    // connection without a thread.
    void Run() {
        for (;;) {
            try {
                transport.Run();
                break;
            } catch (const std::exception& e) {
                Log(LogLevel::Error, std::string("unexpected failure on the hub thread: ") + e.what());
            } catch (...) {
                Log(LogLevel::Error, "unexpected failure on the hub thread");
            }
        }
        // Dispose sets joining before it posts Teardown, so the value is settled by the time the
        // loop has ended. It decides which thread ends the orphans: Dispose after a join, this one
        // otherwise, and not both.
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
        // Deciding and setting disposed under one lock leaves no gap: user code is either already
        // counted in inUserCode, or EnterUserCode refuses it from now on. Example: a handler that
        // destroys its own connection has inUserCode at 1 and runs on the I/O thread, so join is
        // false and the thread finishes by itself.
        bool join = false;
        {
            std::lock_guard lock(mutex);
            disposed = true;
            join = inUserCode == 0 && !thread.IsCurrent();
            joining = join;
        }
        // Set before Teardown is posted, so that logging stops and a read in progress gives up at
        // its next check instead of carrying on until Teardown gets its turn.
        disposedFlag = true;
        transport.Post([this] { Teardown(); });
        thread.End(join);
        // Safe to touch orphans without a lock only because the I/O thread has been joined.
        if (join) CompleteOrphans();
    }

    // The last work of the I/O thread: sockets closed, timers cancelled, tasks set aside.
    void Teardown() {
        // No task is completed here, because that could run continuations, which are user code.
        // Each one is moved to orphans with the outcome it will get: the start and the pending
        // sends and invocations fail, while the stops succeed, since the connection has indeed
        // ended.
        transport.Abort();
        CancelTimers();
        SetState(HubConnectionState::Disconnected);
        if (startSource) orphans.push_back({*startSource, MakeError("the connection was destroyed")});
        startSource.reset();
        for (auto& s : stopSources) orphans.push_back({s, nullptr});
        stopSources.clear();
        const auto destroyed = MakeError("the connection was destroyed");
        for (auto& owed : outbox.TakeAll(destroyed, destroyed)) orphans.push_back(std::move(owed));
        transport.Shutdown();
    }

    // The list is swapped out first, so the loop walks a vector that nothing else can change. Each
    // task has its own try, so a throwing continuation does not keep the remaining tasks from
    // ending.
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
        // The test and the increment share the mutex with Dispose, which is what makes its join
        // decision reliable. After true the caller must call LeaveUserCode on every path; after
        // false it must not, because nothing was counted.
        std::lock_guard lock(mutex);
        if (disposed) return false;
        ++inUserCode;
        return true;
    }
    void LeaveUserCode() {
        std::lock_guard lock(mutex);
        --inUserCode;
    }

    // Ends a caller's task; a null error means success. Setting the outcome can run continuations
    // in place, so it counts as user code, and its exceptions are logged instead of reaching the
    // I/O loop. During destruction the task goes to orphans. Callers must expect the state to have
    // changed when this returns.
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
        // Lets a caller skip building a costly text that no logger would take, as Start does with
        // the header names.
        if (disposedFlag) return false;
        for (auto& logger : loggers) {
            if (logger->IsEnabled(level)) return true;
        }
        return false;
    }

    // Never pass a token or a header value here.
    void Log(LogLevel level, const std::string& text) {
        // Loggers come from outside the engine's hub code, so they are left alone once the
        // destructor has begun.
        if (disposedFlag) return;
        static const engine::logging::EventId kEvent{0, "HubConnection"};
        static const engine::logging::Formatter kFormatter = [](const std::string& state, const std::exception_ptr&) {
            return state;
        };
        for (auto& logger : loggers) {
            try {
                // IsEnabled is asked inside the try as well, so a logger that throws there is also
                // contained, and the next one still gets the text.
                if (logger->IsEnabled(level)) logger->Log(level, kEvent, text, nullptr, kFormatter);
            } catch (...) {
                // A logger that fails must not take the connection with it.
            }
        }
    }

    // ---- state ----------------------------------------------------------------------------

    void SetState(HubConnectionState s) {
        // All changes of state go through here, which keeps the two copies equal: the plain one
        // for the I/O thread, and the atomic one that state() reads from any thread. The release
        // store pairs with the acquire load there.
        state = s;
        publicState.store(s, std::memory_order_release);
    }

    void CancelTimers() {
        startTimer.Cancel();
        keepAliveTimer.Cancel();
        serverTimer.Cancel();
    }

    // Everything pending fails: the sends with `unsent`, the invocations with `cancelled`.
    void FailPending(const std::string& unsent, const std::string& cancelled) {
        for (auto& owed : outbox.TakeAll(MakeError(unsent), MakeError(cancelled)))
            Complete(std::move(owed.source), std::move(owed.error));
    }

    // ---- start ----------------------------------------------------------------------------

    void Start(TaskCompletionSource source) {
        // A start is accepted only from Disconnected, which is also where a failed start and a
        // finished connection end, so the same object can be started again. In any other state
        // just the new task fails, and the running start or connection is left as it is.
        if (state != HubConnectionState::Disconnected) {
            Complete(source, MakeError(std::string("cannot start a connection that is ") + StateName(state)));
            return;
        }
        SetState(HubConnectionState::Connecting);
        startSource = std::move(source);
        // What belongs to one connection is renewed for each start. A half-received record or an
        // old handshakeDone would otherwise make the new handshake reply be read as part of the
        // previous stream.
        negotiation.emplace(options.headers, options.maximumRedirects);
        handshakeDone = false;
        reader.Clear();
        Log(LogLevel::Information, "Starting the connection to " + baseUrl.ForLog());
        if (LogEnabled(LogLevel::Debug) && !options.headers.empty()) {
            std::string names;
            // Only names are joined, for example "A, B" for two headers; the values stay out of
            // the log.
            for (const auto& [name, value] : options.headers) names += (names.empty() ? "" : ", ") + name;
            Log(LogLevel::Debug, "Headers of every request: " + names);
        }
        // One timer spans the negotiation with its redirects, the opening of the WebSocket and the
        // hub handshake together. A timeout of zero or less sets no such overall limit.
        if (options.handshakeTimeout.count() > 0) {
            startTimer.StartAfter(options.handshakeTimeout, [this] {
                if (state != HubConnectionState::Connecting) return;
                FailStart("the start timed out after " + Milliseconds(options.handshakeTimeout));
            });
        }
        Negotiate(baseUrl);
    }

    // The single exit for a start that does not succeed. Timeout, refusal, transport error and
    // stop can follow each other closely; the first one leaves Connecting, so later ones return at
    // once. Closed handlers are not called, because the connection was never established. The
    // state is Disconnected before any continuation runs.
    void FailStart(const std::string& reason) {
        if (state != HubConnectionState::Connecting) return;
        Log(LogLevel::Error, "Failed to start the connection: " + reason);
        transport.Abort();
        CancelTimers();
        SetState(HubConnectionState::Disconnected);
        FailPending("the message was not sent: the connection did not start",
                    "the invocation was cancelled: the connection did not start");
        // The member is emptied before the continuation runs, so it cannot be completed twice and
        // is free for a new start.
        if (startSource) {
            auto source = std::move(*startSource);
            startSource.reset();
            Complete(source, MakeError(reason));
        }
        // A stop that arrived during the start waits in stopSources, and it succeeds even though
        // the start itself fails.
        CompleteStops();
    }

    // Swapping first empties the member, so each stop is completed once even if more are added
    // while the continuations run.
    void CompleteStops() {
        std::vector<TaskCompletionSource> stops;
        stops.swap(stopSources);
        for (auto& s : stops) Complete(s, nullptr);
    }

    // Sends one negotiation request and follows the decision on its reply. A redirect calls this
    // method again with the new address; the negotiation object lives across those calls and was
    // given the redirect limit, so the chain is counted in one place. The address is captured by
    // value because the reply comes after this call has returned.
    void Negotiate(const detail::HubUrl& url) {
        Log(LogLevel::Debug, "Negotiating with " + url.ForLog());
        transport.Negotiate(url, negotiation->headers(), [this, url](detail::NegotiationResponse response) {
            if (response.error) return FailStart(*response.error);
            auto next = negotiation->OnReply(url, response.status, response.body);
            switch (next.kind) {
                case detail::NegotiationStep::Kind::Fail:
                    return FailStart(next.reason);
                case detail::NegotiationStep::Kind::Redirect:
                    Log(LogLevel::Information, "The negotiation was redirected to " + next.url.ForLog());
                    return Negotiate(next.url);
                // connectionId() reads this string from other threads. The braces release the lock
                // before the WebSocket is opened.
                case detail::NegotiationStep::Kind::Connect: {
                    std::lock_guard lock(mutex);
                    connectionId = next.connectionId;
                }
                    return OpenWebSocket(next.url, next.connectionToken);
            }
        });
    }

    void OpenWebSocket(const detail::HubUrl& url, const std::string& connectionToken) {
        // The log line is put together from scheme, host and path only. The full request target is
        // built with the connection token and must stay out of it.
        Log(LogLevel::Debug, std::string("Opening the WebSocket to ") + (url.secure ? "wss://" : "ws://") +
                                 url.HostHeader() + url.path);
        // The shorter of the start timeout and the 5000 ms cap applies: 2000 ms stays 2000, 15000
        // becomes 5000, and a timeout of 0, which turns the overall start limit off, still gives
        // 5000 here.
        detail::WebSocketSettings settings{
            .handshakeTimeout = std::min<std::chrono::milliseconds>(
                options.handshakeTimeout.count() > 0 ? options.handshakeTimeout : kMaximumCloseWait, kMaximumCloseWait),
            .maximumMessageSize = options.maximumMessageSize + 1,  // a record at the limit with its separator
        };
        transport.OpenWebSocket(url, url.WebSocketTarget(connectionToken), negotiation->headers(), settings,
                                [this](std::optional<std::string> error) {
                                    if (error) return FailStart(*error);
                                    OnWebSocketOpen();
                                });
    }

    // Reading starts before the handshake is sent, so a read is already waiting when the reply
    // comes. The state is still Connecting, which WriteNext accepts for this very record.
    void OnWebSocketOpen() {
        Log(LogLevel::Debug, "The WebSocket is open; sending the handshake");
        liveness.Received();
        Read();
        Enqueue(detail::HandshakeRequest());
    }

    // A value from the parser is the reason for a refusal; no value means the server accepted.
    // Connected is set before the timers are armed, because their callbacks give up in any other
    // state, and before the start task ends, so that its continuation can send at once. Marking
    // the server as heard first makes its silence count from now.
    void OnHandshakeReply(std::string_view record) {
        if (auto error = detail::ParseHandshakeReply(record)) return FailStart(*error);
        handshakeDone = true;
        startTimer.Cancel();
        SetState(HubConnectionState::Connected);
        liveness.Received();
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

    void Read() {
        // Asks for one read. OnRead asks for the next after it has dealt with the text, so records
        // are handled in order, and a path that returns without calling Read ends the reading.
        transport.Read([this](std::string_view text) { OnRead(text); },
                       [this](const detail::TransportEnd& end) { OnTransportEnded(end); });
    }

    // Feeds the received text to the record reader, which calls OnRecord for the records it finds.
    // A slow handler therefore delays the next read, as both run on this thread.
    void OnRead(std::string_view text) {
        liveness.Received();
        if (state == HubConnectionState::Disconnecting) {
            // Closing: what still arrives is not dispatched any more.
            return Read();
        }
        const bool fed = reader.Feed(text, [&](std::string_view record) { return OnRecord(record); });
        // Handlers and continuations ran during the feed and may have ended or destroyed the
        // connection. These checks come before the test of fed, so that an ended connection is not
        // reported as an oversized message.
        if (!transport.Active() || disposedFlag) return;
        if (state != HubConnectionState::Connecting && state != HubConnectionState::Connected) return;
        if (!fed) return Fail("a message exceeded " + std::to_string(options.maximumMessageSize) + " bytes");
        // Time spent in our own handlers is no silence of the server.
        liveness.Received();
        Read();
    }

    // False stops the records of this read: the connection ended or is ending.
    bool OnRecord(std::string_view record) {
        // An empty record carries nothing and is skipped, even ahead of the handshake reply.
        if (record.empty()) return true;
        // The first record that is not empty is the handshake reply. Hub messages may follow it in
        // the same read; the true returned when the connection is up lets them be dispatched
        // straight away.
        if (!handshakeDone) {
            OnHandshakeReply(record);
            return transport.Active() && state == HubConnectionState::Connected && !disposedFlag;
        }
        json::value value;
        const detail::ServerMessage message = detail::ReadServerMessage(parser, record, value);
        using Kind = detail::ServerMessage::Kind;
        switch (message.kind) {
            case Kind::Invalid:
                // The framing keeps the stream in step, so one record the protocol refuses
                // (not JSON, nested too deep, no target) costs that record alone.
                Log(LogLevel::Warning, "Dropped a message the protocol refused: " + message.problem);
                return true;
            case Kind::Invocation:
                return OnInvocation(message);
            case Kind::Completion:
                // This runs the caller's continuation, which may destroy the connection, hence the
                // check before the next record.
                OnCompletion(message);
                return !disposedFlag;
            case Kind::Ping:
                return true;
            case Kind::Close:
                OnCloseMessage(message);
                // Records that follow a close message in the same read are not dispatched.
                return false;
            case Kind::Streaming:
                Log(LogLevel::Warning,
                    "Ignored a streaming message (type " + std::to_string(message.type) + "): not supported");
                return true;
            case Kind::Unknown:
                Log(LogLevel::Information, "Ignored a message of unknown type " + std::to_string(message.type));
                return true;
        }
        return true;
    }

    // Calls the key's handlers, one at a time, each between EnterUserCode and LeaveUserCode;
    // a handler that throws is logged as `who` and the others still run. False when the
    // connection is being destroyed (no handler runs afterwards). Sets `any` when there was one.
    template <class Handler, class Call>
    bool Dispatch(const detail::HandlerRegistry<Handler>& registry, std::string_view key, const std::string& who,
                  Call call, bool* any = nullptr) {
        // A missing list is no error: it just means that nobody has registered for this key, and
        // any is then false.
        const auto list = registry.Find(key);
        if (any) *any = list && !list->empty();
        if (!list) return true;
        for (const auto& slot : *list) {
            // A handler can be removed, by an earlier handler or from another thread, while this
            // list is being walked. The flag is read just before each call, so a removed one is
            // skipped although its slot is still in the list.
            if (!slot->alive.load(std::memory_order_acquire)) continue;
            if (!EnterUserCode()) return false;
            try {
                call(slot->handler);
            } catch (const std::exception& e) {
                Log(LogLevel::Error, who + " threw: " + e.what());
            } catch (...) {
                Log(LogLevel::Error, who + " threw");
            }
            LeaveUserCode();
        }
        return true;
    }

    // Runs the handlers for the message's target. They are user code, so the transport is checked
    // again afterwards, before anything is written. When the message has an invocation id, the
    // error reply goes out whether or not a handler was found, so that the server is not left
    // waiting.
    bool OnInvocation(const detail::ServerMessage& message) {
        const std::string_view name = message.target;
        bool any = false;
        if (!Dispatch(
                handlers, name, "A handler of '" + std::string(name) + "'",
                [&](const MessageHandler& handler) { handler(*message.arguments); }, &any))
            return false;
        if (!any) Log(LogLevel::Warning, "No handler for the server's message '" + std::string(name) + "'");
        if (disposedFlag || !transport.Active()) return false;
        // The server waits for a result that these handlers cannot give: tell it so.
        if (message.invocationId) {
            Enqueue(detail::WriteCompletionError(*message.invocationId, "Client didn't provide a result."));
        }
        return true;
    }

    void OnCompletion(const detail::ServerMessage& message) {
        // Taking the invocation out of the outbox means each id is answered once: a second
        // completion with the same id finds nothing and ends as the warning below.
        auto call = message.invocationId ? outbox.TakeInvocation(*message.invocationId) : std::nullopt;
        if (!call) {
            Log(LogLevel::Warning, "Ignored a completion of an unknown invocation");
            return;
        }
        if (message.error) return Complete(call->source, MakeError(*message.error));
        // The value is stored before the task completes, so a continuation that reads the
        // invocation's result finds it there. Without a result in the message, it stays the JSON
        // null it was created with.
        if (message.result) *call->result = *message.result;
        Complete(call->source, nullptr);
    }

    // The server's error, if any, travels through CloseGracefully to Finish and from there to the
    // closed handlers. Permission to reconnect changes nothing but the log.
    void OnCloseMessage(const detail::ServerMessage& message) {
        std::exception_ptr error;
        if (message.error) {
            error = MakeError("the server closed the connection with an error: " + *message.error);
            Log(LogLevel::Warning, "The server closed the connection with an error: " + *message.error);
        } else {
            Log(LogLevel::Information, "The server closed the connection");
        }
        if (message.allowReconnect) {
            Log(LogLevel::Information, "The server allows reconnecting; this client does not reconnect on its own");
        }
        CloseGracefully(std::move(error));
    }

    // The socket ended or failed (not after our own close, which ends in CloseGracefully).
    void OnTransportEnded(const detail::TransportEnd& end) {
        // Any end during the start counts as a failed start, even a normal close. Once connected,
        // only a normal close gives the closed handlers a null error; a status or a lost
        // connection gives them the reason.
        if (state == HubConnectionState::Disconnecting) return;  // our close finishes the connection
        using Kind = detail::TransportEnd::Kind;
        if (state == HubConnectionState::Connecting) {
            return FailStart("the connection ended during the handshake: " + end.reason);
        }
        switch (end.kind) {
            case Kind::ClosedNormally:
                return Finish(nullptr);
            case Kind::ClosedWithStatus:
                return Finish(MakeError("the server closed the WebSocket with status " + std::to_string(end.status)));
            case Kind::Lost:
                return Finish(MakeError("the connection was lost: " + end.reason));
        }
    }

    // Any failure of the protocol or the transport.
    void Fail(const std::string& reason) {
        // Sorts a failure by state: during a start it fails the start task, later it finishes the
        // connection, and when already Disconnected it is dropped, since everything pending has
        // been dealt with.
        if (state == HubConnectionState::Connecting) return FailStart(reason);
        if (state == HubConnectionState::Connected || state == HubConnectionState::Disconnecting) {
            Log(LogLevel::Error, "The connection failed: " + reason);
            Finish(MakeError(reason));
        }
    }

    // Sends a WebSocket close and finishes when it is done (or after a bounded wait).
    void CloseGracefully(std::exception_ptr error) {
        // Two events can end this close: the transport's callback or the timer. The first to come
        // calls Finish, which leaves Disconnecting, so the other finds a different state and
        // returns. Leaving Connected also stops WriteNext, so messages still queued are not sent
        // and fail in Finish.
        if (!transport.Active()) return;
        SetState(HubConnectionState::Disconnecting);
        // Kept here because either of the two callbacks may need it; the one that finishes takes
        // it out and leaves null behind.
        closingError = std::move(error);
        keepAliveTimer.Cancel();
        serverTimer.Cancel();
        // The start timer is free to be reused, as the start was over when the handshake
        // succeeded.
        startTimer.StartAfter(kMaximumCloseWait, [this] {
            if (state != HubConnectionState::Disconnecting) return;
            Finish(std::exchange(closingError, nullptr));
        });
        transport.Close([this] {
            if (state != HubConnectionState::Disconnecting) return;
            Finish(std::exchange(closingError, nullptr));
        });
    }

    // The end of a connection that was open: everything pending fails, then the closed report,
    // then the stops waiting for it.
    void Finish(std::exception_ptr error) {
        // Socket, timers and state are settled before any user code runs, so continuations and
        // closed handlers already see Disconnected. Because the stops come last, code waiting for
        // StopAsync resumes after the closed handlers have run.
        transport.Abort();
        CancelTimers();
        SetState(HubConnectionState::Disconnected);
        if (error) {
            Log(LogLevel::Warning, "The connection closed: " + ErrorMessage(error));
        } else {
            Log(LogLevel::Information, "The connection closed");
        }
        FailPending("the message was not sent: the connection closed",
                    "the invocation was cancelled: the connection closed");
        RaiseClosed(error);
        CompleteStops();
    }

    void RaiseClosed(const std::exception_ptr& error) {
        // A null error tells the handlers that the connection ended without a failure.
        Dispatch(closedHandlers, kClosed, "A closed handler", [&](const ClosedHandler& handler) { handler(error); });
    }

    // ---- stop, invoke, send ---------------------------------------------------------------

    void Stop(TaskCompletionSource source) {
        // Each state has its own way to end the task: at once when there is nothing to stop,
        // through FailStart during a start, through a graceful close when connected, and together
        // with the earlier stop when one is already under way.
        switch (state) {
            case HubConnectionState::Disconnected:
                Complete(source, nullptr);
                return;
            case HubConnectionState::Connecting:
                // Must be stored before FailStart is called, because that is what completes the
                // waiting stops.
                stopSources.push_back(std::move(source));
                Log(LogLevel::Information, "Stopping the connection while it starts");
                FailStart("the connection was stopped before it was established");
                return;
            case HubConnectionState::Connected:
                stopSources.push_back(std::move(source));
                Log(LogLevel::Information, "Stopping the connection");
                CloseGracefully(nullptr);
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
        // The invocation is registered before its record is queued, so the completion can be
        // matched however soon it comes. Enqueue gets no task: a finished write proves nothing
        // about the result, so the task waits for the server's completion or for the end of the
        // connection.
        const std::string id = outbox.AddInvocation(std::move(source), std::move(result));
        Enqueue(detail::WriteInvocation(method, arguments, id));
    }

    // Unlike Invoke, the message carries no id and no answer is awaited. The task ends when the
    // record has been written, which does not show that the server has handled it.
    void Send(const std::string& method, const std::string& arguments, TaskCompletionSource source) {
        if (state != HubConnectionState::Connected) {
            Complete(source, MakeError("cannot send '" + method + "': the connection is " + StateName(state)));
            return;
        }
        Enqueue(detail::WriteInvocation(method, arguments, std::nullopt), std::move(source));
    }

    // ---- writing --------------------------------------------------------------------------

    void Enqueue(std::string record, std::optional<TaskCompletionSource> sent = std::nullopt) {
        // With no open transport the record is dropped and its task, if it has one, fails at once.
        // Records without a task, such as pings and the handshake, vanish silently.
        if (!transport.Active()) {
            if (sent) Complete(*sent, MakeError("the message was not sent: the connection closed"));
            return;
        }
        outbox.Push(std::move(record), std::move(sent));
        // Any queued record counts as activity towards the server, so the keep-alive is measured
        // from it.
        liveness.Sent();
        WriteNext();
    }

    // Called after each push and after each finished write, and relies on TakeNext to give nothing
    // while a write is still running. Connecting is allowed for the handshake request alone:
    // Invoke and Send require Connected.
    void WriteNext() {
        if (!transport.Active()) return;
        if (state != HubConnectionState::Connecting && state != HubConnectionState::Connected) return;
        auto next = outbox.TakeNext();
        if (!next) return;
        transport.Write(std::move(*next), [this](std::optional<std::string> error) { OnWritten(error); });
    }

    void OnWritten(const std::optional<std::string>& error) {
        // Taken first whatever the outcome, because the outbox must learn that the write is over
        // before another can start.
        auto sent = outbox.Written();
        if (error) {
            if (sent) Complete(*sent, MakeError("the message was not sent: " + *error));
            // A write cut off by our own close is expected; the close itself will finish the
            // connection.
            if (state == HubConnectionState::Disconnecting) return;
            return Fail("cannot write to the connection: " + *error);
        }
        if (sent) Complete(*sent, nullptr);
        // The continuation above may have ended the connection, so the transport is checked again
        // before the next record.
        if (transport.Active()) WriteNext();
    }

    // ---- timers ---------------------------------------------------------------------------

    void ArmKeepAlive() {
        // Sending does not restart the timer. It fires at the time computed earlier, asks whether
        // a ping is due by now, and is armed again for the current due time either way. Leaving
        // Connected breaks the chain, and the next successful handshake begins a new one.
        if (!liveness.keepsAlive()) return;
        keepAliveTimer.StartAt(liveness.PingDueAt(), [this] {
            if (!transport.Active() || state != HubConnectionState::Connected) return;
            if (liveness.PingDue()) Enqueue(detail::WritePing());
            ArmKeepAlive();
        });
    }

    void ArmServerTimeout() {
        // Works like the keep-alive, but for what is received: a read only updates the liveness
        // record, and the timer checks it on waking. If something arrived meanwhile, it waits
        // until the newly computed time; otherwise the connection fails.
        if (!liveness.watchesServer()) return;
        serverTimer.StartAt(liveness.SilentAt(), [this] {
            if (!transport.Active() || state != HubConnectionState::Connected) return;
            if (liveness.ServerSilent()) {
                return Fail("the server sent nothing for " + Milliseconds(liveness.serverTimeout()));
            }
            ArmServerTimeout();
        });
    }

    // ---- members --------------------------------------------------------------------------

    // A task left to end once the I/O thread is gone.
    using Orphan = detail::Outbox::Owed;

    // Must stay ahead of the liveness and reader members, whose initializers read from it.
    const HubConnectionOptions options;
    detail::HubUrl baseUrl;
    std::vector<std::shared_ptr<engine::logging::ILogger>> loggers;

    // Declared before everything that uses them, so that they go last.
    detail::HubTransport transport;
    detail::HubThread thread;

    // Shared with the callers' threads: the registries have their own lock, the rest is
    // under mutex.
    detail::HandlerRegistry<MessageHandler> handlers;
    detail::HandlerRegistry<ClosedHandler> closedHandlers;  // all under kClosed
    mutable std::mutex mutex;
    // Guarded by the mutex, like the three fields after it.
    std::string connectionId;
    bool disposed = false;
    bool joining = false;
    // Above zero while a handler or continuation is running; Dispose then does not wait for the
    // thread.
    int inUserCode = 0;
    // Mirrors disposed for code that checks often and should not take the mutex. EnterUserCode
    // needs the guarded one, because its check and its count must be a single step.
    std::atomic<bool> disposedFlag{false};
    std::atomic<HubConnectionState> publicState{HubConnectionState::Disconnected};

    // The I/O thread's own.
    HubConnectionState state = HubConnectionState::Disconnected;
    // Holds a value from Start until that start succeeds, fails or is torn down.
    std::optional<TaskCompletionSource> startSource;
    // More than one caller can wait for the same close.
    std::vector<TaskCompletionSource> stopSources;
    std::optional<detail::Negotiation> negotiation;  // of the current start
    bool handshakeDone = false;
    // The reason for a close in progress, null when it was asked for by Stop.
    std::exception_ptr closingError;
    detail::Outbox outbox;
    detail::Liveness liveness{options.keepAliveInterval, options.serverTimeout};
    // Limits the start, and later the graceful close.
    detail::HubTransport::Timer startTimer{transport};
    detail::HubTransport::Timer keepAliveTimer{transport};
    detail::HubTransport::Timer serverTimer{transport};
    detail::RecordReader reader{options.maximumMessageSize};
    detail::MessageParser parser;
    // Has no lock: the I/O thread fills it, and Dispose reads it only after joining that thread.
    std::vector<Orphan> orphans;
};

// ---- HubConnection ----------------------------------------------------------------------------

HubConnection::HubConnection(HubConnectionOptions options) : _core(std::make_shared<Core>(std::move(options))) {
    _core->Launch();
}

// Tasks still pending do not stay open: start, sends and invocations fail with an error saying
// that the connection was destroyed, and waiting stops succeed.
HubConnection::~HubConnection() {
    if (_core) _core->Dispose();
}

// Returns at once; a refusal, such as starting twice, arrives through the task and not as an
// exception here. The source is copied into the posted work, and the copy completes the same task.
engine::Task HubConnection::StartAsync() {
    TaskCompletionSource source;
    auto task = source.task();
    _core->transport.Post([core = _core.get(), source]() mutable { core->Start(std::move(source)); });
    return task;
}

engine::Task HubConnection::StopAsync() {
    TaskCompletionSource source;
    auto task = source.task();
    _core->transport.Post([core = _core.get(), source]() mutable { core->Stop(std::move(source)); });
    return task;
}

// The arguments are serialized on the caller's thread, so only finished text crosses to the I/O
// thread. The result value is shared with the returned invocation and should be read once its task
// has succeeded; after a failure it is still JSON null.
Invocation HubConnection::InvokeAsync(std::string method, json::array arguments) {
    TaskCompletionSource source;
    auto result = std::make_shared<json::value>();
    Invocation invocation{source.task(), result};
    _core->transport.Post([core = _core.get(), method = std::move(method), text = json::serialize(arguments), source,
                           result]() mutable { core->Invoke(method, text, std::move(source), std::move(result)); });
    return invocation;
}

engine::Task HubConnection::SendAsync(std::string method, json::array arguments) {
    TaskCompletionSource source;
    auto task = source.task();
    _core->transport.Post([core = _core.get(), method = std::move(method), text = json::serialize(arguments),
                           source]() mutable { core->Send(method, text, std::move(source)); });
    return task;
}

// Goes straight to the registry, which locks itself, so handlers can be added in any state and
// from any thread, including before the start. An empty handler is refused here, where the caller
// can see it, and not when a message arrives.
engine::SubscriptionToken HubConnection::On(std::string method, MessageHandler handler) {
    if (!handler) throw std::invalid_argument("a hub message handler must not be empty");
    return _core->handlers.Add(std::move(method), std::move(handler));
}

bool HubConnection::Remove(engine::SubscriptionToken token) { return _core->handlers.Remove(token); }

void HubConnection::RemoveAll(std::string_view method) { _core->handlers.RemoveAll(method); }

engine::SubscriptionToken HubConnection::OnClosed(ClosedHandler handler) {
    if (!handler) throw std::invalid_argument("a closed handler must not be empty");
    // Closed handlers share a single key, which lets RaiseClosed use the same Dispatch as the
    // messages.
    return _core->closedHandlers.Add(std::string(kClosed), std::move(handler));
}

bool HubConnection::RemoveClosed(engine::SubscriptionToken token) { return _core->closedHandlers.Remove(token); }

// A snapshot: the I/O thread may change the state right after it is read, so a send can still fail
// after this returned Connected.
HubConnectionState HubConnection::state() const { return _core->publicState.load(std::memory_order_acquire); }

std::string HubConnection::connectionId() const {
    // Returns a copy made under the lock. It is empty until a first negotiation succeeds, and
    // keeps its value after the connection ends, until another negotiation replaces it.
    std::lock_guard lock(_core->mutex);
    return _core->connectionId;
}

// ---- HubConnectionBuilder ---------------------------------------------------------------------

HubConnectionBuilder& HubConnectionBuilder::WithUrl(std::string url) {
    // Stored as given. Build only refuses an empty URL; its form is checked when the connection is
    // constructed.
    _options.url = std::move(url);
    return *this;
}

HubConnectionBuilder& HubConnectionBuilder::WithHeader(std::string name, std::string value) {
    if (!detail::IsHeaderName(name)) throw std::invalid_argument("invalid header name: " + name);
    // The message gives the header's name but not its value, which may be a credential.
    if (!detail::IsHeaderValue(value)) throw std::invalid_argument("the value of header " + name + " has control characters");
    detail::SetHeader(_options.headers, std::move(name), std::move(value));
    return *this;
}

HubConnectionBuilder& HubConnectionBuilder::WithTransport(TransportType transport) {
    // Only checks the choice; with a single transport there is nothing to store.
    if (transport != TransportType::WebSockets) {
        throw std::invalid_argument("the hub client only implements the WebSockets transport");
    }
    return *this;
}

HubConnectionBuilder& HubConnectionBuilder::AddLoggerProvider(
    std::shared_ptr<engine::logging::ILoggerProvider> provider) {
    // A null provider is ignored, so callers can pass an optional one without checking.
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
    // Zero or less removes the limit on the whole start, but opening the WebSocket keeps its own
    // cap of 5000 ms.
    _options.handshakeTimeout = timeout;
    return *this;
}

HubConnectionBuilder& HubConnectionBuilder::WithMaximumMessageSize(std::size_t bytes) {
    // Zero stands for the default size and not for "no limit".
    _options.maximumMessageSize = bytes == 0 ? HubConnectionOptions{}.maximumMessageSize : bytes;
    return *this;
}

// The options are copied, so one builder can make several independent connections, each with its
// own thread. An invalid URL is thrown from here as std::invalid_argument by the connection's
// constructor.
std::unique_ptr<HubConnection> HubConnectionBuilder::Build() const {
    if (_options.url.empty()) throw std::invalid_argument("the hub URL is missing");
    return std::make_unique<HubConnection>(_options);
}

}  // namespace engine::hub
