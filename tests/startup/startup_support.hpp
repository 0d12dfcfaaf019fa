#pragma once
// The start-up and settings areas and the start-up service wired as the container wires them,
// against the fake game server on a real socket: the REST fixture of the app tests, a device
// storage in a temporary folder for the sound settings, and small stand-ins for the device's
// network and store platform and for the account service.

#include "app/persistence_support.hpp"
#include "app/rest_support.hpp"

#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Badge/BadgeService.hpp"
#include "Scripts/Services/Infrastructure/INetworkReachability.hpp"
#include "Scripts/Services/Infrastructure/IResponsePreprocessor.hpp"
#include "Scripts/Services/Infrastructure/InternetReachabilityChecker.hpp"
#include "Scripts/Services/Infrastructure/ServiceResponseHandler.hpp"
#include "Scripts/Services/Platform/IPlatformService.hpp"
#include "Scripts/Services/Settings/SettingsService.hpp"
#include "Scripts/Services/Startup/StartupService.hpp"
#include "Scripts/WebApi/Startup/StartupApi.hpp"

#include "engine/Log.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace StartupTest {

namespace startup = Mafia::Services::Startup;
namespace infra_services = Mafia::Services::Infrastructure;

// The canned reply bodies of tests/startup/data, found from this file's folder or the working
// folder upwards; an empty text (and a failed test) when the file is not there.
inline std::string ReadReply(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    for (fs::path start : {fs::absolute(fs::path(__FILE__), ignored).parent_path(), fs::current_path(ignored)}) {
        for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
            for (const fs::path& candidate : {dir / "data" / name, dir / "tests" / "startup" / "data" / name}) {
                if (fs::is_regular_file(candidate, ignored)) {
                    std::ifstream in(candidate, std::ios::binary);
                    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                }
            }
            if (dir == dir.parent_path()) break;
        }
    }
    ADD_FAILURE() << "reply fixture not found: " << name;
    return {};
}

class FakeNetwork final : public infra_services::INetworkReachability {
public:
    bool reachable = true;
    bool IsReachable() override { return reachable; }
};

class FakePlatform final : public Mafia::Services::Platform::IPlatformService {
public:
    std::int32_t number = 1;
    int asked = 0;
    Mafia::Services::Platform::Platform GetPlatformType() override {
        return static_cast<Mafia::Services::Platform::Platform>(number);
    }
    std::int32_t GetPlatformNumber() override {
        ++asked;
        return number;
    }
};

// Passes every response on unhandled.
class NoGlobalReactions final : public infra_services::IResponsePreprocessor {
public:
    bool Handle(const infra_services::ServiceResponse<>&) override { return false; }
};

// Keeps only the account object; the start-up service touches nothing else of it.
class AccountHolder final : public Mafia::Services::Account::IAccountService {
public:
    int setCount = 0;
    using Callback = infra_services::ServiceCallback<>;

    std::shared_ptr<startup::Models::AccountDetailsServiceOutput> data() const override { return _data; }
    void set_data(std::shared_ptr<startup::Models::AccountDetailsServiceOutput> value) override {
        ++setCount;
        _data = std::move(value);
    }
    bool isLoggedIn() const override { return false; }
    void LogOut() override {}
    engine::Job SetAvatar(std::int32_t, Callback) override { return {}; }
    engine::Job SetFrame(std::int32_t, Callback) override { return {}; }
    engine::Job SetCrown(std::int32_t, Callback) override { return {}; }
    engine::Job AcceptRules(Callback) override { return {}; }
    engine::Job SetDisplayName(std::string, Callback) override { return {}; }
    engine::Job ChangeDisplayName(std::string, Callback) override { return {}; }
    engine::Job SetProfile(std::string, std::int32_t, startup::Models::Gender, std::int32_t, std::int32_t,
                           std::int32_t, Callback) override {
        return {};
    }
    Mafia::Services::Account::OAuthTokensValidationResult ValidateTokens(std::int32_t) const override {
        return {};
    }

private:
    std::shared_ptr<startup::Models::AccountDetailsServiceOutput> _data;
};

class StartupFixture : public RestTest::RestFixture {
protected:
    std::shared_ptr<engine::net::HttpClient> http() {
        return std::shared_ptr<engine::net::HttpClient>(std::shared_ptr<void>(), &engine().http());
    }

    std::shared_ptr<Mafia::WebApi::Startup::StartupApi> MakeStartupApi() {
        return std::make_shared<Mafia::WebApi::Startup::StartupApi>(
            std::make_shared<Mafia::WebApi::Infrastructure::RestTransport>(transport()), platform, nullptr);
    }

    // A new start-up service (a new run of the application) over the same storage.
    std::shared_ptr<startup::StartupService> MakeService() {
        settingsService = std::make_shared<Mafia::Services::Settings::SettingsService>(storage.repository);
        return std::make_shared<startup::StartupService>(MakeStartupApi(), responseHandler, reachability, account,
                                                         badges, settingsService, log);
    }

    // The reply of a GET route, wrapped in a success envelope.
    void Answer(const std::string& path, const std::string& body) {
        server.AddRoute("GET", "/api/v1/" + path, {.status = 200, .body = body});
    }

    PersistenceTest::TemporaryDirectory folder;
    PersistenceTest::Storage storage{folder.path()};
    std::shared_ptr<FakeNetwork> network = std::make_shared<FakeNetwork>();
    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
    std::shared_ptr<infra_services::InternetReachabilityChecker> reachability =
        std::make_shared<infra_services::InternetReachabilityChecker>(network);
    std::shared_ptr<infra_services::ServiceResponseHandler> responseHandler =
        std::make_shared<infra_services::ServiceResponseHandler>(std::make_shared<NoGlobalReactions>());
    std::shared_ptr<AccountHolder> account = std::make_shared<AccountHolder>();
    std::shared_ptr<engine::EngineLog> log = std::make_shared<engine::EngineLog>();
    std::shared_ptr<Mafia::Services::Badge::BadgeService> badges =
        std::make_shared<Mafia::Services::Badge::BadgeService>(serializer, log);
    std::shared_ptr<Mafia::Services::Settings::SettingsService> settingsService;
};

}  // namespace StartupTest
