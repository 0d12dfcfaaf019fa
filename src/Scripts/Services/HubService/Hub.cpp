#include "Scripts/Services/HubService/Hub.hpp"

#include <thread>

#include "Scripts/Core/Logging/EngineLogger.hpp"
#include "Scripts/Presentation/Settings/AppSettings.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Dispatcher/IDispatcherService.hpp"
#include "Scripts/Services/Infrastructure/IResponsePreprocessor.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/hub/HubConnection.hpp"

#include <boost/json/array.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include <atomic>
#include <charconv>
#include <mutex>
#include <optional>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Mafia::Services::HubService {

using engine::Task;
using engine::TaskCompletionSource;
using engine::TaskStatus;

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Voice tokens are credentials: they never reach a log, at whatever depth they sit. Keys are
// read without regard to case, so every spelling of the name goes.
void RemoveVoiceTokens(boost::json::value& value) {
    if (auto* object = value.if_object()) {
        for (auto it = object->begin(); it != object->end();) {
            if (EqualsIgnoringCase(it->key(), "voiceToken")) {
                it = object->erase(it);
            } else {
                RemoveVoiceTokens(it->value());
                ++it;
            }
        }
    } else if (auto* array = value.if_array()) {
        for (auto& element : *array) RemoveVoiceTokens(element);
    }
}

std::string DelayText(double seconds) {
    if (std::floor(seconds) == seconds && std::abs(seconds) < 1e15)
        return std::to_string(static_cast<long long>(seconds));
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    return std::string(buffer, result.ptr);
}

// The hub client words a refused negotiation or upgrade "... with HTTP status 401".
bool IsUnauthorized(std::string_view message) {
    constexpr std::string_view suffix = "HTTP status 401";
    return message.size() >= suffix.size() && message.substr(message.size() - suffix.size()) == suffix;
}

std::atomic<std::uint64_t> g_nextHub{1};

}  // namespace

HubDependencies HubDependencies::From(engine::DiContainer& container) {
    HubDependencies dependencies;
    dependencies.debugger = container.Resolve<Debugger::IDebuggerService>();
    dependencies.dispatcher = container.Resolve<Dispatcher::IDispatcherService>();
    dependencies.settings = container.TryResolve<Presentation::Settings::AppSettings>();
    dependencies.responsePreprocessor = container.TryResolve<Infrastructure::IResponsePreprocessor>();
    if (auto engine = container.TryResolve<engine::Engine>()) {
        dependencies.engine = engine.get();
        dependencies.engineLifetime = engine->lifetime();
    }
    return dependencies;
}

struct HubBase::State final : HubRouteContext, std::enable_shared_from_this<State> {
    // Fixed when the hub is made (on the main thread).
    std::thread::id mainThread = std::this_thread::get_id();
    HubDependencies deps;
    std::string address;
    std::string deviceId;
    AccessTokenSource accessToken;
    std::vector<std::pair<HubEvent, Route>> routes;
    std::string timerName = "HubRetry#" + std::to_string(g_nextHub.fetch_add(1));
    // Set before the start, read on the connection's thread.
    ConnectedHook onConnected;
    ClosedHook onClosed;
    std::atomic<bool> closing{false};
    // Every hand-off of the connection's threads, counted under the lock.
    std::mutex handOffMutex;
    std::uint64_t handOffs = 0;

    // Main thread only.
    std::unique_ptr<engine::hub::HubConnection> connection;
    std::uint64_t generation = 0;  // of the current attempt's connection
    std::shared_ptr<TaskCompletionSource> start;
    double delay = 5;
    engine::Event<> connectedMain;
    engine::Event<> closedMain;
    engine::Event<> failedMain;

    ~State() override {
        // A start still pending when the hub goes ends, so that its waiters are released.
        if (start) start->SetCanceled();
        // The last reference may go on the connection's own thread, or while that thread is
        // busy in a hand-off; the connection then cannot wait for its thread, which would run
        // on unseen. Ending it at the main thread's next drain lets it wait for its thread.
        if (connection && deps.dispatcher) {
            std::shared_ptr<engine::hub::HubConnection> ending(std::move(connection));
            try {
                deps.dispatcher->Post([ending] {});
            } catch (...) {
                // No main thread to hand it to: it ends here.
            }
        }
    }

    // Queued for the main thread without waiting: the connection's threads never wait for a
    // frame, and the one queue keeps the order of everything a connection hands over.
    std::uint64_t HandOff(std::function<void()> call) override {
        std::lock_guard lock(handOffMutex);
        deps.dispatcher->Post(std::move(call));
        return ++handOffs;
    }

    bool WhileLast(std::uint64_t place, const std::function<bool()>& update) override {
        std::lock_guard lock(handOffMutex);
        return place == handOffs && update();
    }

    // The log lines of the connection's threads travel the same way, in order with the rest.
    void Log(std::string line) {
        HandOff([debugger = deps.debugger, line = std::move(line)] { debugger->Log(line); });
    }
    std::function<void(const std::string&)> LineWriter() override {
        return [debugger = deps.debugger](const std::string& line) { debugger->Log(line); };
    }
    void LogError(std::string line) {
        HandOff([debugger = deps.debugger, line = std::move(line)] { debugger->LogError(line); });
    }

    bool debug() const { return deps.settings && deps.settings->debug; }

    std::optional<std::string> ReceivedLine(const HubEvent& event, const boost::json::array& arguments) override {
        // Consulted first: with the switch off, nothing is serialised.
        if (!debug()) return std::nullopt;
        boost::json::value clean(arguments);
        RemoveVoiceTokens(clean);
        // Cut at once: a line may wait in the queue, and no server text grows memory there.
        std::string line = "SSE Received: " + event.name + " params: " + boost::json::serialize(clean);
        engine::EngineLog::Cut(line);
        return line;
    }

    void LogReceived(const HubEvent& event, const boost::json::array& arguments) override {
        if (auto line = ReceivedLine(event, arguments)) Log(std::move(*line));
    }

    void LogUnreadable(const HubEvent& event, const std::string& error) override {
        LogError("SSE Unreadable: " + event.name + ": " + error);
    }

    void LogNullsReadAsDefault(const HubEvent& event, const std::vector<std::string>& places) override {
        std::string line = "SSE Null read as default: " + event.name + ":";
        for (const auto& place : places) line += " " + place;
        LogError(std::move(line));
    }

    void FinishStart(TaskStatus status, const std::string& reason = {}) {
        if (!start) return;
        if (status == TaskStatus::RanToCompletion)
            start->SetResult();
        else if (status == TaskStatus::Faulted)
            start->SetException(std::make_exception_ptr(engine::hub::HubException(reason)));
        else
            start->SetCanceled();
    }

    // Main thread: a new connection carrying the access token of this moment.
    void MakeConnection() {
        const auto token = accessToken ? accessToken() : std::nullopt;
        engine::hub::HubConnectionBuilder builder;
        builder.WithUrl(address)
            .WithHeader("Authorization", "Bearer " + token.value_or(""))
            .WithHeader("UniqueId", deviceId)
            .WithTransport(engine::hub::TransportType::WebSockets);
        if (deps.engine) builder.AddLoggerProvider(std::make_shared<Core::Logging::EngineLoggerProvider>(deps.engine->logShared()));
        auto next = builder.Build();
        const auto id = ++generation;
        std::weak_ptr<State> weak = weak_from_this();
        for (const auto& [event, route] : routes)
            next->On(event.name, [weak, route = route](const boost::json::array& arguments) {
                if (auto self = weak.lock()) route(arguments, *self);
            });
        next->OnClosed([weak, id](const std::exception_ptr& error) {
            if (auto self = weak.lock()) self->Closed(id, error);
        });
        connection = std::move(next);
    }

    // Main thread.
    static void Attempt(const std::shared_ptr<State>& self) {
        if (self->closing) return self->FinishStart(TaskStatus::Canceled);
        try {
            self->MakeConnection();
        } catch (const std::exception& e) {
            return self->AttemptFailed(self->generation, e.what());
        }
        const auto id = self->generation;
        std::weak_ptr<State> weak = self;
        self->connection->StartAsync().ContinueWith([weak, id](const Task& started) {
            auto s = weak.lock();
            if (!s) return;
            if (started.status() == TaskStatus::RanToCompletion)
                s->Opened(id);
            else
                s->AttemptFailed(id, engine::hub::ErrorMessage(started));
        });
    }

    // The connection's thread.
    void Opened(std::uint64_t id) {
        Log("Started connection");
        Task hook = onConnected ? onConnected(std::nullopt) : Task::Completed();
        hook.ContinueWith([self = shared_from_this(), id](const Task&) {
            self->HandOff([self, id] {
                if (id != self->generation || self->closing) return self->FinishStart(TaskStatus::Canceled);
                self->connectedMain.Invoke();
                self->FinishStart(TaskStatus::RanToCompletion);
            });
        });
    }

    // Any thread.
    void AttemptFailed(std::uint64_t id, std::string message) {
        HandOff([self = shared_from_this(), id, message = std::move(message)] {
            if (id != self->generation) return;  // an attempt that another has replaced
            if (self->closing) return self->FinishStart(TaskStatus::Canceled);
            if (IsUnauthorized(message)) return self->Refused(message);
            self->deps.debugger->LogOnMainThread("Start failed. retrying in " + DelayText(self->delay) + " seconds...");
            self->deps.debugger->LogErrorOnMainThread("Start error: " + message);
            if (!self->deps.engine) return self->FinishStart(TaskStatus::Faulted, "no engine to pace the retries");
            std::weak_ptr<State> weak = self;
            self->deps.engine->AddTimer(
                nullptr, self->timerName,
                [weak] {
                    if (auto s = weak.lock()) Attempt(s);
                },
                self->delay, -1.0);
        });
    }

    // Main thread: the server does not accept the access token. Retrying with it cannot
    // succeed, so the start ends and the token goes the way a refused REST call sends it.
    void Refused(const std::string& message) {
        deps.debugger->LogErrorOnMainThread("Start error: " + message);
        FinishStart(TaskStatus::Faulted, message);
        if (deps.responsePreprocessor) {
            Infrastructure::ServiceResponse<> response;
            response.httpStatusCode = 401;
            response.isHttpError = true;
            response.errorMessage = message;
            deps.responsePreprocessor->Handle(response);
        }
    }

    // The connection's thread.
    void Closed(std::uint64_t id, const std::exception_ptr& error) {
        const bool asked = closing;
        Log(asked ? "Connection closed" : "Connection failed...");
        Task hook = onClosed ? onClosed(error) : Task::Completed();
        hook.ContinueWith([self = shared_from_this(), id, asked](const Task&) {
            self->HandOff([self, id, asked] {
                if (id != self->generation) return;
                (asked ? self->closedMain : self->failedMain).Invoke();
            });
        });
    }
};

HubBase::HubBase(std::string address, std::string deviceId, AccessTokenSource accessToken,
                 HubDependencies dependencies)
    : _state(std::make_shared<State>()) {
    if (!dependencies.debugger || !dependencies.dispatcher)
        throw std::invalid_argument("A hub needs the debugger and the dispatcher");
    _state->deps = std::move(dependencies);
    _state->address = std::move(address);
    _state->deviceId = std::move(deviceId);
    _state->accessToken = std::move(accessToken);
}

HubBase::~HubBase() {
    // No retry outlives its hub (the engine may have gone first). A hub whose last reference
    // goes on a connection thread leaves the engine alone: its pending retry finds no hub.
    if (std::this_thread::get_id() != _state->mainThread) return;
    if (_state->deps.engine && !_state->deps.engineLifetime.expired())
        _state->deps.engine->CancelTimers(nullptr, _state->timerName);
}

Task HubBase::RetryingStartConnectionAsync(double delaySeconds) {
    auto& s = *_state;
    if (s.start) return s.start->task();
    s.start = std::make_shared<TaskCompletionSource>();
    s.delay = delaySeconds;
    State::Attempt(_state);
    return s.start->task();
}

Task HubBase::StopConnectionAsync() {
    auto& s = *_state;
    s.deps.debugger->LogOnMainThread("Stopping Connection");
    s.closing = true;
    if (s.deps.engine) s.deps.engine->CancelTimers(nullptr, s.timerName);
    s.FinishStart(TaskStatus::Canceled);
    if (!s.connection) return Task::Completed();
    auto stopped = std::make_shared<TaskCompletionSource>();
    try {
        s.connection->StopAsync().ContinueWith([stopped](const Task&) { stopped->SetResult(); });
    } catch (const std::exception& e) {
        s.deps.debugger->LogErrorOnMainThread(std::string("Error: ") + e.what());
        stopped->SetResult();
    }
    return stopped->task();
}

engine::hub::HubConnection* HubBase::connection() const { return _state->connection.get(); }
bool HubBase::isClosing() const { return _state->closing; }
void HubBase::set_onConnected(ConnectedHook hook) { _state->onConnected = std::move(hook); }
void HubBase::set_onClosed(ClosedHook hook) { _state->onClosed = std::move(hook); }
engine::Event<>& HubBase::onConnectedOnMainThread() { return _state->connectedMain; }
engine::Event<>& HubBase::onClosedOnMainThread() { return _state->closedMain; }
engine::Event<>& HubBase::onFailedOnMainThread() { return _state->failedMain; }

void HubBase::AddRoute(HubEvent event, Route route) { _state->routes.emplace_back(std::move(event), std::move(route)); }

}  // namespace Mafia::Services::HubService
