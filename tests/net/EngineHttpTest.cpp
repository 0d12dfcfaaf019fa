// A job on the frame loop sends requests through the engine's HTTP client and waits for them.

#include "NetSupport.hpp"

#include "engine/Engine.hpp"
#include "engine/net/WebRequestWait.hpp"

#include <thread>

namespace {

// Starts a coroutine job on a scene component and steps the engine until the job ends, which shows
// that transfers advance with the frames while the job is suspended. The five-second deadline
// turns a stuck job into a failure rather than a hang.
class Host : public engine::Component {};

// The base address is taken by value, so the coroutine keeps its own copy across suspensions; the
// two references must outlive the job. The slow request is sent first but awaited last, so "fast
// 201" is recorded first and the slow line then joins both bodies into "FS".
engine::Job FetchBoth(std::string base, std::vector<std::string>& finished, engine::net::HttpClient& client) {
    auto slow = engine::net::WebRequest::Get(base + "/slow");
    auto fast = engine::net::WebRequest::Get(base + "/fast");
    client.Send(slow);
    client.Send(fast);
    co_await engine::net::WaitForCompletion(fast);
    finished.push_back("fast " + std::to_string(fast->responseCode()));
    co_await engine::net::WaitForCompletion(slow);
    finished.push_back("slow " + fast->downloadText() + slow->downloadText());
    slow->Dispose();
    fast->Dispose();
}

}  // namespace

TEST(EngineHttp, AJobAwaitsTransfersPolledByTheFrameLoop) {
    fakeserver::FakeGameServer server;
    server.AddRoute("GET", "/slow", {.status = 200, .body = "S", .delay = std::chrono::milliseconds(200)});
    server.AddRoute("GET", "/fast", {.status = 201, .body = "F"});
    ASSERT_TRUE(server.Start());

    engine::Engine engine;
    auto& host = engine.scene().CreateObject("host").AddComponent<Host>();
    std::vector<std::string> finished;
    engine::Job job = host.StartJob(FetchBoth(server.baseUrl(), finished, engine.http()));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!job.IsDone() && std::chrono::steady_clock::now() < deadline) {
        engine.Step(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(job.IsDone());
    EXPECT_EQ(finished, (std::vector<std::string>{"fast 201", "slow FS"}));
}
