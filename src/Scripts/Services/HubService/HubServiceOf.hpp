#pragma once
// The hub service base joined to a hub's interface: the interface's start, stop, notifications
// and calls go to the one implementation of HubServiceBase, and the container makes it with
// the hub's path on the server. Its hubs are made by the CreateTableHub of its interface,
// defined in the hub's .cpp with the hub's table of messages:
//
//   class GroupHubService final : public HubServiceOf<IGroupHubService, "/signalr/group"> {
//   public:
//       using HubServiceOf::HubServiceOf;
//   };
//   std::shared_ptr<HubBase> CreateTableHub(IGroupHubService& service, HubServiceBase& base,
//                                           const std::string& address, const std::string& deviceId,
//                                           AccessTokenSource accessToken);

#include "Scripts/Services/HubService/HubServiceBase.hpp"
#include "engine/Container.hpp"

#include <functional>
#include <memory>
#include <utility>

namespace Mafia::Services::HubService {

template <class TInterface, engine::FixedString Path>
class HubServiceOf : public HubServiceBase, public TInterface {
public:
    using Inject = engine::Inject<WebApi::Infrastructure::ServerSettings, SystemInfo::ISystemInfoService,
                                  Account::IAccountService, engine::Optional<IConnectionProgressBox>,
                                  UserToken::IUserTokenService, Debugger::IDebuggerService, HubDependencies>;

    HubServiceOf(std::shared_ptr<WebApi::Infrastructure::ServerSettings> serverSettings,
                 std::shared_ptr<SystemInfo::ISystemInfoService> systemInfo,
                 std::shared_ptr<Account::IAccountService> account, std::shared_ptr<IConnectionProgressBox> progressBox,
                 std::shared_ptr<UserToken::IUserTokenService> userTokens,
                 std::shared_ptr<Debugger::IDebuggerService> debugger,
                 const std::shared_ptr<HubDependencies>& hubDependencies)
        : HubServiceBase(Path.view(), serverSettings, std::move(systemInfo), std::move(account),
                         std::move(progressBox), std::move(userTokens), std::move(debugger),
                         hubDependencies ? *hubDependencies : HubDependencies{}) {}

    engine::Event<>& onClosedPurposefully() override { return HubServiceBase::onClosedPurposefully(); }
    engine::Event<>& onFailedPurposefully() override { return HubServiceBase::onFailedPurposefully(); }
    engine::Event<>& onConnected() override { return HubServiceBase::onConnected(); }
    engine::Event<>& onReconnected() override { return HubServiceBase::onReconnected(); }
    engine::Event<>& onReconnecting() override { return HubServiceBase::onReconnecting(); }

    void StartHub(std::function<void()> onStarted) override { HubServiceBase::StartHub(std::move(onStarted)); }
    engine::Task StartHubAsync() override { return HubServiceBase::StartHubAsync(); }
    void StopHub(std::function<void()> onStopped) override { HubServiceBase::StopHub(std::move(onStopped)); }
    engine::Task StopHubAsync() override { return HubServiceBase::StopHubAsync(); }

    void InvokeServer(const HubInvocation& invocation) override { HubServiceBase::CallServer(invocation); }

private:
    std::shared_ptr<HubBase> CreateHub(const std::string& address, const std::string& deviceId,
                                       AccessTokenSource accessToken) final {
        return CreateTableHub(static_cast<TInterface&>(*this), static_cast<HubServiceBase&>(*this), address, deviceId,
                              std::move(accessToken));
    }
};

}  // namespace Mafia::Services::HubService
