#pragma once
// The REST transport wired as the container wires it, against a fake game server on a real
// socket, driven by a steppable engine: a preprocessor that records every request it decorates,
// a callback recorder, and a frame loop that steps until a condition holds.

#include "Scripts/Services/Serialization/DefaultJsonSerializerService.hpp"
#include "Scripts/WebApi/Infrastructure/HttpRequest.hpp"
#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"
#include "Scripts/WebApi/Infrastructure/HttpResponseHandler.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpPreprocessor.hpp"
#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"
#include "Scripts/WebApi/Infrastructure/ServerSettings.hpp"
#include "Scripts/WebApi/Infrastructure/UrlService.hpp"
#include "engine/Engine.hpp"
#include "engine/Job.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/net/WebRequest.hpp"
#include "engine/TestEngine.hpp"
#include "fakeserver/FakeGameServer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace RestTest {

namespace infra = Mafia::WebApi::Infrastructure;

// Decorates like the real one does (a time-out and a header) and keeps every request it saw
// alive, so that tests can look at a request after its operation released it.
class RecordingPreprocessor final : public infra::IHttpPreprocessor {
public:
    int timeoutSeconds = 10;
    std::vector<std::shared_ptr<engine::net::WebRequest>> seen;

    void Set(engine::net::WebRequest& request) override {
        request.set_timeout(timeoutSeconds);
        request.SetRequestHeader("X-Decorated", "yes");
        seen.push_back(request.shared_from_this());
    }
    // The last request decorated; fails the test when there was none.
    std::shared_ptr<engine::net::WebRequest> last() const {
        EXPECT_FALSE(seen.empty());
        return seen.empty() ? nullptr : seen.back();
    }
};

// Every call of an operation's callback, with the thread it came on.
template <class TPayload>
struct Calls {
    std::vector<infra::HttpResponse<TPayload>> responses;
    std::vector<std::thread::id> threads;

    std::function<void(infra::HttpResponse<TPayload>)> Callback() {
        return [this](infra::HttpResponse<TPayload> response) {
            threads.push_back(std::this_thread::get_id());
            responses.push_back(std::move(response));
        };
    }
};

class RestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.Start(0, &error)) << error;
        UseHost(server.baseUrl());
    }

    // Points the URL service at another host (a dead port, for instance).
    void UseHost(const std::string& host) {
        settings->hostAddress = host;
        settings->apiVersion = "1";
    }

    engine::Engine& engine() { return *test.engine; }

    infra::RestTransport transport() {
        // The engine owns its client; the transport only refers to it.
        std::shared_ptr<engine::net::HttpClient> http(std::shared_ptr<void>(), &engine().http());
        return infra::RestTransport(requests, urls, responses, serializer, std::move(http));
    }
    // The same as the one bundle an area API takes.
    std::shared_ptr<const infra::RestTransport> bundle() { return std::make_shared<const infra::RestTransport>(transport()); }

    // Steps frames until the condition holds; between frames waits (bounded) for network activity.
    bool StepUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        return test.StepUntil(condition, timeout);
    }

    // Starts the job on the scheduler and steps until it has ended.
    bool RunToEnd(const engine::Job& job) {
        engine().jobs().Start(job);
        return StepUntil([&] { return job.IsDone(); });
    }

    fakeserver::FakeGameServer server;
    enginetest::TestEngine test;
    std::shared_ptr<infra::ServerSettings> settings = std::make_shared<infra::ServerSettings>();
    std::shared_ptr<Mafia::Services::Serialization::DefaultJsonSerializerService> serializer =
        std::make_shared<Mafia::Services::Serialization::DefaultJsonSerializerService>();
    std::shared_ptr<RecordingPreprocessor> preprocessor = std::make_shared<RecordingPreprocessor>();
    std::shared_ptr<infra::HttpRequest> requests = std::make_shared<infra::HttpRequest>(preprocessor);
    std::shared_ptr<infra::UrlService> urls = std::make_shared<infra::UrlService>(settings);
    std::shared_ptr<infra::HttpResponseHandler> responses = std::make_shared<infra::HttpResponseHandler>(serializer);
};

}  // namespace RestTest
