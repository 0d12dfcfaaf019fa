#pragma once
// The base of every hub class: one realtime connection to a hub of the game server.
//
//   class GroupHub : public Hub<GroupHub> {
//   public:
//       HubMessageEvent<std::int32_t> onlineMemberCountChanges;
//       GroupHub(std::string address, std::string deviceId, AccessTokenSource token);  // binds its events
//   };
//
// The hub opens nothing until RetryingStartConnectionAsync, which tries every `delay` seconds
// of game time until the connection opens, the server refuses the access token (HTTP 401) or
// StopConnectionAsync is called. Each attempt makes a new connection with the access token
// read at that moment. Every server message bound to an event reaches each of its
// subscribers on the main thread, one subscriber at a time, in the order received; the
// receive thread queues them and goes on without waiting for the frame.
//
// All members are used on the main thread. The hub may be dropped at any time: what the
// connection's threads still run holds the shared state, never the hub object.

#include "Scripts/Services/HubService/HubEvent.hpp"
#include "engine/Event.hpp"
#include "engine/Task.hpp"

#include <boost/json/fwd.hpp>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class DiContainer;
class Engine;
}
namespace engine::hub {
class HubConnection;
}
namespace Mafia::Presentation::Settings {
struct AppSettings;
}
namespace Mafia::Services::Debugger {
class IDebuggerService;
}
namespace Mafia::Services::Dispatcher {
class IDispatcherService;
}
namespace Mafia::Services::Infrastructure {
class IResponsePreprocessor;
}

namespace Mafia::Services::HubService {

// What a hub takes from the application.
struct HubDependencies {
    std::shared_ptr<Debugger::IDebuggerService> debugger;
    std::shared_ptr<Dispatcher::IDispatcherService> dispatcher;
    std::shared_ptr<Presentation::Settings::AppSettings> settings;  // the debug switch; none: off
    // The reaction to a refused access token, shared with the REST calls; may be null.
    std::shared_ptr<Infrastructure::IResponsePreprocessor> responsePreprocessor;
    engine::Engine* engine = nullptr;        // whose game time paces the retries
    std::weak_ptr<const void> engineLifetime;  // the engine's; once expired the hub leaves it alone

    // Resolved from the container: the debugger and dispatcher (required), the settings and
    // the preprocessor (when bound), and the container's engine. The container binds it for
    // the hub services (per use).
    static HubDependencies From(engine::DiContainer& container);
};

// Reads the access token in use; none when no token is stored.
using AccessTokenSource = std::function<std::optional<std::string>()>;

// What a message route may do on the receive thread.
class HubRouteContext {
public:
    virtual ~HubRouteContext() = default;
    // Queues the call for the main thread and returns at once; the calls of one connection
    // run in the order handed over. Returns the call's place among them.
    virtual std::uint64_t HandOff(std::function<void()> call) = 0;
    // Runs `update` while no other call has been handed over after the one at `place`, and
    // returns its answer; false when another came since.
    virtual bool WhileLast(std::uint64_t place, const std::function<bool()>& update) = 0;
    // The "SSE Received" line, when the debug switch is on, tokens left out.
    virtual std::optional<std::string> ReceivedLine(const HubEvent& event, const boost::json::array& arguments) = 0;
    // What writes a line of the debug log when called on the main thread; it may outlive the
    // hub.
    virtual std::function<void(const std::string&)> LineWriter() = 0;
    // The "SSE Received" line, when the debug switch is on, tokens left out.
    virtual void LogReceived(const HubEvent& event, const boost::json::array& arguments) = 0;
    virtual void LogUnreadable(const HubEvent& event, const std::string& error) = 0;
    // The places of a message where a null met a number, flag, enum or time, which kept its
    // default; the message is raised all the same.
    virtual void LogNullsReadAsDefault(const HubEvent& event, const std::vector<std::string>& places) = 0;
};

class HubBase {
public:
    using ConnectedHook = std::function<engine::Task(const std::optional<std::string>& connectionId)>;
    using ClosedHook = std::function<engine::Task(const std::exception_ptr& error)>;

    HubBase(std::string address, std::string deviceId, AccessTokenSource accessToken, HubDependencies dependencies);
    virtual ~HubBase();
    HubBase(const HubBase&) = delete;
    HubBase& operator=(const HubBase&) = delete;

    // Ends once the connection is open and onConnectedOnMainThread has run. Fails when the
    // server refused the access token; is cancelled by StopConnectionAsync.
    engine::Task RetryingStartConnectionAsync(double delaySeconds);
    // Ends once the connection has stopped; never fails.
    engine::Task StopConnectionAsync();

    // The connection of the current attempt; null before the first.
    engine::hub::HubConnection* connection() const;
    bool isClosing() const;

    // Run and awaited on the connection's thread before the main-thread notifications.
    void set_onConnected(ConnectedHook hook);
    void set_onClosed(ClosedHook hook);

    // Raised on the main thread.
    engine::Event<>& onConnectedOnMainThread();
    engine::Event<>& onClosedOnMainThread();
    engine::Event<>& onFailedOnMainThread();

    struct State;

protected:
    using Route = std::function<void(const boost::json::array& arguments, HubRouteContext& context)>;
    // Binds the server message of the event's name; used by the hub classes' constructors.
    void AddRoute(HubEvent event, Route route);

private:
    std::shared_ptr<State> _state;
};

// The base of the hub class THub (which derives from Hub<THub>).
template <class THub>
class Hub : public HubBase {
public:
    using HubBase::HubBase;

protected:
    // Routes the message of event.name to every subscriber of `target`, each on the main
    // thread in its own queued hand-off; a message whose arguments do not decode into the event's
    // types raises nothing. Defined in HubBinding.hpp.
    template <class... Args>
    void BindEvent(HubEvent event, HubMessageEvent<Args...>& target);
};

}  // namespace Mafia::Services::HubService
