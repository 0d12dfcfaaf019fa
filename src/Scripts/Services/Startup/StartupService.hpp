#pragma once
// Fetches the start-up data and the game data, keeps the game data for the run and sends the
// push-notification token. Main thread only.
//
// Every game-data reply with a payload also writes the server's three volumes into the local
// sound settings and saves them. The first one creates `data` and hands its account object to
// the account service; later ones update the kept objects in place through their setters, in
// a fixed order, so their change events fire in that order. A start-up data reply with a
// payload sets the server-time offset: the server's time minus the whole time the request took.
// A reply without a payload changes nothing and reaches the callback with no output.

#include "Scripts/Services/Infrastructure/ServiceCall.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"

#include "engine/Container.hpp"

#include <memory>
#include <string>

namespace Mafia::WebApi::Startup {
class IStartupApi;
namespace Models {
struct GetGameDataApiOutput;
}
}  // namespace Mafia::WebApi::Startup
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Badge {
class IBadgeService;
}
namespace Mafia::Services::Settings {
class SettingsService;
}

namespace engine {
class EngineLog;
}

namespace Mafia::Services::Startup {

class StartupService final : public IStartupService {
public:
    using Inject = engine::Inject<WebApi::Startup::IStartupApi, Infrastructure::IServiceResponseHandler,
                                  Infrastructure::InternetReachabilityChecker, Account::IAccountService,
                                  Badge::IBadgeService, Settings::SettingsService, engine::EngineLog>;
    StartupService(std::shared_ptr<WebApi::Startup::IStartupApi> api,
                   std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                   std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                   std::shared_ptr<Account::IAccountService> account, std::shared_ptr<Badge::IBadgeService> badges,
                   std::shared_ptr<Settings::SettingsService> settings, std::shared_ptr<engine::EngineLog> log);

    std::shared_ptr<Models::GetGameDataServiceOutput> data() const override { return _data; }
    void set_data(std::shared_ptr<Models::GetGameDataServiceOutput> value) override { _data = std::move(value); }

    engine::Job GetGameData(
        Infrastructure::ServiceCallback<std::shared_ptr<Models::GetGameDataServiceOutput>> callback) override;
    engine::Job GetStartupData(Infrastructure::ServiceCallback<Models::GetStartupDataServiceOutput> callback) override;
    engine::Job SetNotificationToken(std::string notificationToken, Infrastructure::ServiceCallback<> callback) override;

private:
    // Applies a game-data payload; returns the output the callback gets (data on the first one).
    std::optional<std::shared_ptr<Models::GetGameDataServiceOutput>> ApplyGameData(
        const WebApi::Startup::Models::GetGameDataApiOutput& payload);

    std::shared_ptr<WebApi::Startup::IStartupApi> _api;
    Infrastructure::ServiceCallContext _call;
    std::shared_ptr<Account::IAccountService> _account;
    std::shared_ptr<Badge::IBadgeService> _badges;
    std::shared_ptr<Settings::SettingsService> _settings;
    std::shared_ptr<engine::EngineLog> _log;
    std::shared_ptr<Models::GetGameDataServiceOutput> _data;
};

}  // namespace Mafia::Services::Startup
