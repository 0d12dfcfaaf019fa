/*
 * Runs the life of one hub at a time: a start makes the hub, forwards its connection events to the
 * service's own, and keeps it until a close, a failure, a refused start or a finished stop drops
 * it. All of this sits in a shared state that hub events and continuations reach through weak
 * pointers, so they can tell when the service is gone. A start asked for while the current hub is
 * stopping is parked there and run once the stop has ended. Server calls go to the current hub's
 * connection and are dropped when there is none.
 */
#include "Scripts/Services/HubService/HubServiceBase.hpp"

#include <optional>
#include <vector>

#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/WebApi/Infrastructure/ServerSettings.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Dispatcher/TaskExtensions.hpp"
#include "Scripts/Services/HubService/IConnectionProgressBox.hpp"
#include "Scripts/Services/SystemInfo/ISystemInfoService.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "engine/hub/HubConnection.hpp"

#include <boost/json/array.hpp>

#include <utility>
#include <variant>

namespace Mafia::Services::HubService {

using Dispatcher::TaskExtensions;

namespace {
// Persian for the wait box: a connection is being created, please wait.
constexpr const char* kProgressText = "درحال ایجاد کانکشن...";
constexpr const char* kProgressCaption = "لطفا صبر کنید";
}  // namespace

// What the continuations reach: they may run after the service is gone.
struct HubServiceBase::State {
    std::string address;
    std::shared_ptr<SystemInfo::ISystemInfoService> systemInfo;
    std::shared_ptr<UserToken::IUserTokenService> userTokens;
    std::shared_ptr<IConnectionProgressBox> progressBox;
    // An empty function counts as signed out, so Start then makes no hub.
    std::function<bool()> isLoggedIn;
    std::shared_ptr<Debugger::IDebuggerService> debugger;
    HubDependencies hubDependencies;

    // Stays set while the hub is stopping, so a non-null hub does not mean a usable connection.
    std::shared_ptr<HubBase> hub;
    engine::Event<> onConnected;
    engine::Event<> onClosedPurposefully;
    engine::Event<> onFailedPurposefully;
    engine::Event<> onReconnected;
    engine::Event<> onReconnecting;

    // A late report of a hub that has been replaced leaves the new one alone.
    void Drop(const HubBase* ended) {
        // Compared by address only and never dereferenced. If hub A reports its end when B is
        // already current, the addresses differ and B stays.
        if (hub.get() == ended) hub.reset();
    }

    // The hub being stopped, and a start asked for meanwhile, which runs once that stop ends
    // (a player who leaves one game and enters the next at once gets the new game's hub).
    const HubBase* stopping = nullptr;
    struct PendingStart {
        std::vector<std::function<void()>> onStarted;
        std::shared_ptr<engine::TaskCompletionSource> started;
    };
    // Set only between a Start during a stop and the Stopped call that takes it out.
    std::optional<PendingStart> startAfterStop;
};

HubServiceBase::HubServiceBase(std::string address, std::shared_ptr<SystemInfo::ISystemInfoService> systemInfo,
                               std::shared_ptr<UserToken::IUserTokenService> userTokens,
                               std::shared_ptr<IConnectionProgressBox> progressBox, std::function<bool()> isLoggedIn,
                               HubDependencies hubDependencies, std::shared_ptr<Debugger::IDebuggerService> debugger)
    : _state(std::make_shared<State>()) {
    _state->debugger = std::move(debugger);
    _state->hubDependencies = std::move(hubDependencies);
    _state->address = std::move(address);
    _state->systemInfo = std::move(systemInfo);
    _state->userTokens = std::move(userTokens);
    _state->progressBox = std::move(progressBox);
    _state->isLoggedIn = std::move(isLoggedIn);
}

// The path is appended to the host address as it is, with no separator added, and the address is
// fixed from then on. The settings must not be null; a null account reads as signed out.
HubServiceBase::HubServiceBase(std::string_view path,
                               const std::shared_ptr<WebApi::Infrastructure::ServerSettings>& serverSettings,
                               std::shared_ptr<SystemInfo::ISystemInfoService> systemInfo,
                               std::shared_ptr<Account::IAccountService> account,
                               std::shared_ptr<IConnectionProgressBox> progressBox,
                               std::shared_ptr<UserToken::IUserTokenService> userTokens,
                               std::shared_ptr<Debugger::IDebuggerService> debugger, HubDependencies hubDependencies)
    : HubServiceBase(serverSettings->hostAddress + std::string(path), std::move(systemInfo), std::move(userTokens),
                     std::move(progressBox),
                     [account = std::move(account)] { return account && account->isLoggedIn(); },
                     std::move(hubDependencies), std::move(debugger)) {}

HubServiceBase::~HubServiceBase() = default;

const HubDependencies& HubServiceBase::hubDependencies() const { return _state->hubDependencies; }

void HubServiceBase::StartHub(std::function<void()> onStarted) { Start(std::move(onStarted)); }

engine::Task HubServiceBase::StartHubAsync() { return Start(nullptr); }

engine::Task HubServiceBase::Start(std::function<void()> onStarted) {
    auto& s = *_state;
    // However many starts arrive during one stop, they share one parked entry: two StartHub calls
    // leave two callbacks, one task and later one new hub.
    if (s.hub && s.stopping == s.hub.get()) {
        if (!s.startAfterStop) s.startAfterStop.emplace(State::PendingStart{{}, std::make_shared<engine::TaskCompletionSource>()});
        if (onStarted) s.startAfterStop->onStarted.push_back(std::move(onStarted));
        return s.startAfterStop->started->task();
    }
    // A completed task here is no proof of a connection: it is also what a signed-out player gets,
    // and onStarted is not called.
    if (s.hub || !s.isLoggedIn || !s.isLoggedIn()) return engine::Task::Completed();

    const std::string deviceId = s.systemInfo->GetDeviceUniqueIdentifier();
    // Read at every attempt, so that a token renewed while the start retries is used.
    AccessTokenSource accessToken = [userTokens = s.userTokens]() -> std::optional<std::string> {
        // No stored tokens and tokens without an access token both come out as nullopt. The lambda
        // holds the token service itself, so it does not depend on this state being alive.
        auto tokens = userTokens->tokens();
        return tokens ? tokens->accessToken : std::nullopt;
    };
    auto hub = CreateHub(s.address, deviceId, std::move(accessToken));
    // The handlers below are stored inside the hub, so capturing a shared_ptr to it would make the
    // hub own itself and never be freed. The bare address is enough for Drop.
    const HubBase* made = hub.get();
    std::weak_ptr<State> weak = _state;
    hub->onClosedOnMainThread().Subscribe([weak, made] {
        if (auto state = weak.lock()) {
            // Dropped before the event is raised, so that a subscriber who calls StartHub at once
            // finds no current hub in the way.
            state->Drop(made);
            state->onClosedPurposefully.Invoke();
        }
    });
    hub->onFailedOnMainThread().Subscribe([weak, made] {
        if (auto state = weak.lock()) {
            state->Drop(made);
            state->onFailedPurposefully.Invoke();
        }
    });
    hub->onConnectedOnMainThread().Subscribe([weak] {
        if (auto state = weak.lock()) state->onConnected.Invoke();
    });
    // Stored before the connection is started, so that a StopHub during the retries finds this hub
    // and a second StartHub does not make another.
    s.hub = hub;

    std::function<void()> hide = s.progressBox ? s.progressBox->Show(kProgressText, kProgressCaption) : nullptr;
    auto started = hub->RetryingStartConnectionAsync(kRetryDelaySeconds);
    // The box is hidden first, whatever the outcome. A start that was neither completed nor
    // faulted, such as one ended by a stop, drops nothing here: the stop's own continuation does
    // that.
    TaskExtensions::ContinueWithOnMainThread(s.hubDependencies.dispatcher, started, [weak, made, started, hide, onStarted] {
        if (hide) hide();
        if (started.status() == engine::TaskStatus::RanToCompletion) {
            if (onStarted) onStarted();
        } else if (started.status() == engine::TaskStatus::Faulted) {
            // The server refused the token: this hub will never connect.
            if (auto state = weak.lock()) state->Drop(made);
        }
    });
    return started;
}

void HubServiceBase::StopHub(std::function<void()> onStopped) {
    auto hub = _state->hub;
    if (!hub) {
        if (onStopped) onStopped();
        return;
    }
    // Marked before the stop begins, so that a start requested from here on is parked instead of
    // being ignored because a hub exists.
    _state->stopping = hub.get();
    std::weak_ptr<State> weak = _state;
    // The captured hub keeps the object alive until the stop ends, even if a close event has
    // already dropped it, so its address cannot be reused by a new hub while `stopping` still
    // holds it. `this` is touched only after the weak pointer locks. A parked start runs inside
    // Stopped, before onStopped, so a StartHub made from onStopped then finds the new hub already
    // current.
    TaskExtensions::ContinueWithOnMainThread(_state->hubDependencies.dispatcher, hub->StopConnectionAsync(), [this, weak, hub, onStopped] {
        if (weak.lock()) Stopped(hub.get());
        if (onStopped) onStopped();
    });
}

engine::Task HubServiceBase::StopHubAsync() {
    auto hub = _state->hub;
    if (!hub) return engine::Task::Completed();
    _state->stopping = hub.get();
    // A separate completion source, not the hub's own stop task, so that the caller's task
    // completes only after Stopped has dropped the hub. It completes even if the service is gone,
    // so no caller is left waiting.
    auto stopped = std::make_shared<engine::TaskCompletionSource>();
    std::weak_ptr<State> weak = _state;
    TaskExtensions::ContinueWithOnMainThread(_state->hubDependencies.dispatcher, hub->StopConnectionAsync(), [this, weak, hub, stopped] {
        if (weak.lock()) Stopped(hub.get());
        stopped->SetResult();
    });
    return stopped->task();
}

// On the main thread, while the state lives (and with it this service, its only owner).
void HubServiceBase::Stopped(const HubBase* hub) {
    auto& s = *_state;
    s.Drop(hub);
    if (s.stopping == hub) s.stopping = nullptr;
    // After two stops of the same hub this runs twice. The second time the parked start is gone,
    // or its new hub is current, and nothing more happens.
    if (s.hub || !s.startAfterStop) return;
    auto pending = std::move(*s.startAfterStop);
    // Cleared before Start, or the end of a later stop would run the same callbacks again.
    s.startAfterStop.reset();
    auto started = Start([callbacks = std::move(pending.onStarted)] {
        for (const auto& callback : callbacks)
            if (callback) callback();
    });
    // The waiting callers got their task before this start existed, so its end is passed on
    // through the completion source they already hold.
    TaskExtensions::ContinueWithOnMainThread(s.hubDependencies.dispatcher, started,
                                             [done = pending.started] { done->SetResult(); });
}

engine::Event<>& HubServiceBase::onConnected() { return _state->onConnected; }
engine::Event<>& HubServiceBase::onClosedPurposefully() { return _state->onClosedPurposefully; }
engine::Event<>& HubServiceBase::onFailedPurposefully() { return _state->onFailedPurposefully; }
engine::Event<>& HubServiceBase::onReconnected() { return _state->onReconnected; }
engine::Event<>& HubServiceBase::onReconnecting() { return _state->onReconnecting; }
const std::string& HubServiceBase::address() const { return _state->address; }
bool HubServiceBase::hasHub() const { return _state->hub != nullptr; }
HubBase* HubServiceBase::currentHub() const { return _state->hub.get(); }
std::weak_ptr<const void> HubServiceBase::lifetime() const { return _state; }

void HubServiceBase::CallServer(std::string method, boost::json::array arguments) {
    auto* hub = _state->hub.get();
    // A hub may exist without a connection, for instance before its start has succeeded; the call
    // is then dropped, not queued.
    auto* connection = hub ? hub->connection() : nullptr;
    if (!connection) return;
    auto invocation = connection->InvokeAsync(std::move(method), std::move(arguments));
    TaskExtensions::ContinueWithOnMainThread(_state->hubDependencies.dispatcher, invocation.task, [] {});
}

void HubServiceBase::CallServer(const HubInvocation& invocation) {
    // Logged before the connection is looked up, so the line appears even for a call that is then
    // dropped.
    if (invocation.log != HubCallLog::None) ForcedLog(invocation.LogLine());
    boost::json::array arguments;
    arguments.reserve(invocation.arguments.size());
    // Each argument keeps its place and its kind: a flag becomes a JSON boolean, an integer a
    // number and a text a string.
    for (const auto& argument : invocation.arguments)
        std::visit([&arguments](const auto& value) { arguments.emplace_back(value); }, argument);
    CallServer(std::string(invocation.method), std::move(arguments));
}

void HubServiceBase::ForcedLog(const std::string& line, bool error) const {
    if (!_state->debugger) return;
    if (error)
        _state->debugger->ForcedLogError(line);
    else
        _state->debugger->ForcedLog(line);
}

}  // namespace Mafia::Services::HubService
