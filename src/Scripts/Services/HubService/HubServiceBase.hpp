#pragma once
// What every hub service shares: one current hub object at a time, made anew on every start
// with the access token and device identifier of that moment, started under a wait box with
// a retry every 5 seconds, and the connection notifications, which outlive the hub objects.
//
//   class GroupHubService : public HubService<GroupHub>, public IGroupHubService {
//       void SubscribeMessages(GroupHub& hub) override {
//           hub.messageDeleted.Subscribe([this](std::int64_t id) { messageDeleted.Invoke(id); });
//       }
//   };
//
// Everything here runs on the main thread.

#include "Scripts/Services/HubService/Hub.hpp"
#include "Scripts/Services/HubService/HubCall.hpp"
#include "engine/Event.hpp"
#include "engine/Task.hpp"

#include <boost/json/fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Mafia::WebApi::Infrastructure {
struct ServerSettings;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Debugger {
class IDebuggerService;
}
namespace Mafia::Services::SystemInfo {
class ISystemInfoService;
}
namespace Mafia::Services::UserToken {
class IUserTokenService;
}

namespace Mafia::Services::HubService {

class IConnectionProgressBox;

class HubServiceBase {
public:
    static constexpr double kRetryDelaySeconds = 5;

    HubServiceBase(std::string address, std::shared_ptr<SystemInfo::ISystemInfoService> systemInfo,
                   std::shared_ptr<UserToken::IUserTokenService> userTokens,
                   std::shared_ptr<IConnectionProgressBox> progressBox, std::function<bool()> isLoggedIn,
                   HubDependencies hubDependencies, std::shared_ptr<Debugger::IDebuggerService> debugger = nullptr);
    // The service of the hub at `path` of the server: started only while the account is
    // signed in, with the device identifier and the stored access token of the moment.
    HubServiceBase(std::string_view path, const std::shared_ptr<WebApi::Infrastructure::ServerSettings>& serverSettings,
                   std::shared_ptr<SystemInfo::ISystemInfoService> systemInfo,
                   std::shared_ptr<Account::IAccountService> account,
                   std::shared_ptr<IConnectionProgressBox> progressBox,
                   std::shared_ptr<UserToken::IUserTokenService> userTokens,
                   std::shared_ptr<Debugger::IDebuggerService> debugger, HubDependencies hubDependencies);
    virtual ~HubServiceBase();
    HubServiceBase(const HubServiceBase&) = delete;
    HubServiceBase& operator=(const HubServiceBase&) = delete;

    // With no hub and the player signed in: makes a hub, shows the wait box and starts it.
    // Once connected the box hides and onStarted runs. A stop before that hides the box and
    // drops the start (onStarted is not called); so does a refused access token, which also
    // drops the hub and goes to the invalid-token reaction. While the hub is being stopped the
    // start waits for that stop to end and then makes the new hub (a start right after a
    // stop is not lost). Otherwise does nothing.
    void StartHub(std::function<void()> onStarted);
    // The same without a callback; the task ends as the start does.
    engine::Task StartHubAsync();
    // With a hub: stops it; once stopped, drops it (if it is still the current one) and calls
    // onStopped. Without one: calls onStopped at once.
    void StopHub(std::function<void()> onStopped);
    engine::Task StopHubAsync();

    engine::Event<>& onConnected();
    engine::Event<>& onClosedPurposefully();
    engine::Event<>& onFailedPurposefully();
    // Offered for symmetry; never raised, since no connection reconnects on its own.
    engine::Event<>& onReconnected();
    engine::Event<>& onReconnecting();

    const std::string& address() const;
    bool hasHub() const;

    // Expires with the service: what a hub's subscribers test before they reach the service.
    std::weak_ptr<const void> lifetime() const;
    // What every hub of this service is made with.
    const HubDependencies& hubDependencies() const;
    // Writes to the log whatever the debug switch; nothing without a debugger.
    void ForcedLog(const std::string& line, bool error = false) const;

    struct State;

protected:
    // The current hub, or null.
    HubBase* currentHub() const;
    // Invokes the server method on the current connection without waiting for it; its
    // outcome goes to nobody. Dropped when there is no hub.
    void CallServer(std::string method, boost::json::array arguments);
    // The same for a declared call: its log line first (to the debugger, whatever the debug
    // switch), then its arguments as JSON.
    void CallServer(const HubInvocation& invocation);

private:
    // Makes the concrete hub with its message subscriptions.
    virtual std::shared_ptr<HubBase> CreateHub(const std::string& address, const std::string& deviceId,
                                               AccessTokenSource accessToken) = 0;
    engine::Task Start(std::function<void()> onStarted);
    // A stop of this hub has ended: it is dropped, and a start asked for meanwhile runs.
    void Stopped(const HubBase* hub);

    std::shared_ptr<State> _state;
};

// The base of the service of the hub class THub, made with (address, deviceId, accessToken).
template <class THub>
class HubService : public HubServiceBase {
public:
    using HubServiceBase::HubServiceBase;

protected:
    // Subscribes the new hub's message events (before it starts).
    virtual void SubscribeMessages(THub& hub) = 0;
    THub* hub() const { return static_cast<THub*>(currentHub()); }

private:
    std::shared_ptr<HubBase> CreateHub(const std::string& address, const std::string& deviceId,
                                       AccessTokenSource accessToken) final {
        auto made = std::make_shared<THub>(address, deviceId, std::move(accessToken), hubDependencies());
        SubscribeMessages(*made);
        return made;
    }
};

}  // namespace Mafia::Services::HubService
