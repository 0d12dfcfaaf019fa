#pragma once
// The domain services wired as the container wires them, against the fake game server over
// real HTTP: the REST transport of app/rest_support.hpp, the real response handler with the
// global reactions, the real token store on a temporary directory, the real cryptography, and
// small stand-ins for the device facts (network, device identifier, store platform, version).
// The device clock is a manual one, so token expiries are exact.

#include "app/persistence_support.hpp"
#include "app/rest_support.hpp"

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Core/Time/DeviceClock.hpp"
#include "Scripts/Core/Time/ManualDeviceClock.hpp"
#include "Scripts/Core/Time/TimeSpan.hpp"
#include "Scripts/Services/Cryptography/CryptographyService.hpp"
#include "Scripts/Services/Cryptography/CryptographySettings.hpp"
#include "Scripts/Services/Infrastructure/INetworkReachability.hpp"
#include "Scripts/Services/Infrastructure/InternetReachabilityChecker.hpp"
#include "Scripts/Services/Infrastructure/ResponsePreprocessorService.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "Scripts/Services/Infrastructure/ServiceCall.hpp"
#include "Scripts/Services/Infrastructure/ServiceResponseHandler.hpp"
#include "Scripts/Services/Platform/IPlatformService.hpp"
#include "Scripts/Services/SystemInfo/ISystemInfoService.hpp"
#include "Scripts/Services/UserToken/UserTokenService.hpp"
#include "Scripts/Services/Version/IVersionService.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ServicesTest {

namespace svc = Mafia::Services;
using Mafia::Core::Time::DateTime;
using Mafia::Core::Time::TimeSpan;
using svc::Infrastructure::ServiceCallback;
using svc::Infrastructure::ServiceResponse;

class SwitchableNetwork final : public svc::Infrastructure::INetworkReachability {
public:
    bool reachable = true;
    bool IsReachable() override { return reachable; }
};

// The device identifier, counting how often it was asked for.
class CountingSystemInfo final : public svc::SystemInfo::ISystemInfoService {
public:
    static constexpr const char* DeviceId = "device-7f3a-42";
    int calls = 0;
    std::string GetDeviceUniqueIdentifier() override {
        ++calls;
        return DeviceId;
    }
};

class FixedPlatform final : public svc::Platform::IPlatformService {
public:
    svc::Platform::Platform GetPlatformType() override { return svc::Platform::Platform::Myket; }
    std::int32_t GetPlatformNumber() override { return 2; }
};

class FixedVersion final : public svc::Version::IVersionService {
public:
    svc::Version::Version GetApplicationVersion() override { return svc::Version::Version(1, 4, 2); }
    svc::Version::VersionValidationResult Validate(std::optional<std::string_view>,
                                                   std::optional<std::string_view>) override {
        return svc::Version::VersionValidationResult::NoUpdatesAvailable;
    }
    svc::Version::Version GetVersion(std::optional<std::string_view> v) override { return svc::Version::Version(v); }
    std::string GetApplicationVersionText() override { return "1.4.2"; }
};

// Every call of a service callback, with a note of what the test wanted to see at that moment.
template <class T = void>
struct Answers {
    std::vector<ServiceResponse<T>> responses;
    std::function<void(const ServiceResponse<T>&)> during;  // runs inside the callback

    ServiceCallback<T> Callback() {
        return [this](const ServiceResponse<T>& response) {
            responses.push_back(response);
            if (during) during(response);
        };
    }
    const ServiceResponse<T>& only() const {
        EXPECT_EQ(responses.size(), 1u) << "the callback runs exactly once";
        static const ServiceResponse<T> none;
        return responses.empty() ? none : responses.front();
    }
};

// What one callback of any operation saw: the plain part of its response and whether it
// carried an output.
struct Seen {
    ServiceResponse<> response;
    bool hasOutput = false;
};

// A callback that fits every operation, typed or not, and records each call in `seen`.
inline auto Recorder(std::vector<Seen>& seen) {
    return [&seen](const auto& response) {
        bool hasOutput = false;
        if constexpr (requires { response.output; }) hasOutput = response.output.has_value();
        seen.push_back({response, hasOutput});
    };
}

// One operation of the service under test: the request it makes and how to start it.
struct ServiceOperation {
    std::string name;
    std::string method;
    std::string target;  // under the REST base, with the query: "Groups/GetDetails?groupId=7"
    std::string body;    // as sent: "" for a GET, " " for a POST without a model
    std::function<engine::Job(std::vector<Seen>&)> start;
};

class ServiceFixture : public RestTest::RestFixture {
protected:
    void SetUp() override {
        RestFixture::SetUp();
        svc::Infrastructure::ServerTime::Reset();
        tokens = std::make_shared<svc::UserToken::UserTokenService>(storage.repository, storage.preferences);
        reactions = std::make_shared<svc::Infrastructure::ResponsePreprocessorService>(
            tokens, std::shared_ptr<engine::EngineLog>(std::shared_ptr<void>(), &engine().log()));
        handler = std::make_shared<svc::Infrastructure::ServiceResponseHandler>(reactions);
        reachability = std::make_shared<svc::Infrastructure::InternetReachabilityChecker>(network);
    }
    void TearDown() override { svc::Infrastructure::ServerTime::Reset(); }

    // The engine's HTTP client, which the area clients refer to without owning it.
    std::shared_ptr<engine::net::HttpClient> Http() {
        return std::shared_ptr<engine::net::HttpClient>(std::shared_ptr<void>(), &engine().http());
    }

    // The route's reply: an envelope with this code and, when given, this model text.
    void Answer(const std::string& method, const std::string& path, int code,
                std::optional<std::string> model = std::nullopt, int status = 200) {
        std::string body = R"({"code":)" + std::to_string(code);
        if (model) body += R"(,"model":)" + *model;
        body += "}";
        server.AddRoute(method, "/api/v1/" + path, {.status = status, .body = body});
    }
    static std::string Ok(const std::string& model) { return R"({"code":0,"model":)" + model + "}"; }

    // The one request that reached the server; fails the test when there was not exactly one.
    fakeserver::RecordedRequest OnlyRequest() const {
        const auto all = server.requests();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? fakeserver::RecordedRequest{} : all.front();
    }

    // Each operation, answered Ok, sends exactly its request and calls back once, succeeded.
    void ExpectRequests(const std::vector<ServiceOperation>& operations) {
        for (const ServiceOperation& op : operations) {
            SCOPED_TRACE(op.name);
            server.ClearRequests();
            Answer(op.method, op.target.substr(0, op.target.find('?')), 0);
            std::vector<Seen> seen;
            ASSERT_TRUE(RunToEnd(op.start(seen)));
            const fakeserver::RecordedRequest request = OnlyRequest();
            EXPECT_EQ(request.method, op.method);
            EXPECT_EQ(request.target, "/api/v1/" + op.target);
            EXPECT_EQ(request.body, op.body);
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_TRUE(seen[0].response.isSucceeded);
        }
    }

    // Offline, each operation answers during its first advance, unreachable and without an
    // output, and nothing reaches the server.
    void ExpectOfflineAnswers(const std::vector<ServiceOperation>& operations) {
        network->reachable = false;
        server.ClearRequests();
        for (const ServiceOperation& op : operations) {
            SCOPED_TRACE(op.name);
            std::vector<Seen> seen;
            engine::Job job = op.start(seen);
            engine().jobs().Start(job);
            ASSERT_EQ(seen.size(), 1u) << "answered during the first advance";
            EXPECT_TRUE(seen[0].response.isInternetNotReachable && seen[0].response.isNetworkError);
            EXPECT_FALSE(seen[0].response.isSucceeded);
            EXPECT_FALSE(seen[0].hasOutput);
            EXPECT_TRUE(job.IsDone());
        }
        test.Step(3);
        EXPECT_EQ(server.requestCount(), 0u);
        network->reachable = true;
    }

    Mafia::Core::Time::ManualDeviceClock clock{DateTime::ParseIso("2026-03-01T10:00:00Z").value()};
    Mafia::Core::Time::ScopedDeviceClock useClock{clock};
    PersistenceTest::TemporaryDirectory temp;
    PersistenceTest::Storage storage{temp.path()};
    std::shared_ptr<SwitchableNetwork> network = std::make_shared<SwitchableNetwork>();
    std::shared_ptr<svc::UserToken::UserTokenService> tokens;
    std::shared_ptr<svc::Infrastructure::ResponsePreprocessorService> reactions;
    std::shared_ptr<svc::Infrastructure::ServiceResponseHandler> handler;
    std::shared_ptr<svc::Infrastructure::InternetReachabilityChecker> reachability;
};

}  // namespace ServicesTest
