// The life of an operation's job: one callback, the release of its request on every way out,
// a throwing callback that fails only its own job, operations in flight side by side, and the
// client-error area.

#include "rest_support.hpp"

#include "Scripts/Services/Serialization/JsonCodec.hpp"
#include "Scripts/WebApi/Client/ClientApi.hpp"
#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace RestTest;
using infra::HttpResponse;
using infra::RestOperation;

// Runs REST operations as engine jobs against the fake server and checks how each job ends:
// through a throwing callback, through a stop in the middle of the wait, or next to another
// operation. An operation hands out only its job, so the tests reach the request behind it through
// preprocessor->last() and read isDisposed() there to see when it was released. RunToEnd,
// StepUntil and test.Step move the engine on, and the checks fall between those steps. The last
// test needs neither server nor engine and stands outside the fixture.
class RestOperationJob : public RestFixture {};

// Runs the operation as a nested step and keeps what reached it.
engine::Job Parent(engine::Job operation, std::string& outcome) {
    // The frame keeps only a reference to the caller's string, so that string has to outlive the
    // job. A failure of the awaited job comes out of the co_await as an exception, and catching it
    // here is what lets this job end as Finished.
    try {
        co_await operation;
        outcome = "finished";
    } catch (const std::exception& e) {
        outcome = std::string("caught: ") + e.what();
    }
}

TEST_F(RestOperationJob, AThrowingCallbackFailsItsJobAfterTheRequestIsReleased) {
    server.AddRoute("GET", "/api/v1/Games/Get", {.status = 200, .body = R"({"code":0})"});
    // Starts as true so that the check below also fails when the callback never ran.
    bool disposedDuringCallback = true;
    auto throwing = [&](HttpResponse<>) {
        disposedDuringCallback = preprocessor->last()->isDisposed();
        throw std::runtime_error("callback broke");
    };

    // On its own: the job fails, the engine logs it, the frame loop goes on.
    engine::Job job = RestOperation::Get(transport(), "Games/Get", {}, throwing);
    ASSERT_TRUE(RunToEnd(job));
    EXPECT_EQ(job.status(), engine::JobStatus::Failed);
    EXPECT_FALSE(disposedDuringCallback);  // the callback reads a live request ...
    // Held on to so that the nested run can be shown to have built a request of its own; without
    // that comparison the last isDisposed() check could be reading this one again.
    const auto first = preprocessor->last();
    EXPECT_TRUE(first->isDisposed());      // ... which is released on the way out
    EXPECT_TRUE(engine().log().Contains("callback broke"));

    // As a nested step: the failure reaches the awaiting job, the request released as well.
    std::string outcome;
    engine::Job parent = Parent(RestOperation::Get(transport(), "Games/Get", {}, throwing), outcome);
    ASSERT_TRUE(RunToEnd(parent));
    EXPECT_EQ(parent.status(), engine::JobStatus::Finished);
    EXPECT_EQ(outcome, "caught: callback broke");
    EXPECT_NE(preprocessor->last(), first);
    EXPECT_TRUE(preprocessor->last()->isDisposed());

    // Later operations are unaffected.
    Calls<void> calls;
    ASSERT_TRUE(RunToEnd(RestOperation::Get(transport(), "Games/Get", {}, calls.Callback())));
    ASSERT_EQ(calls.responses.size(), 1u);
    EXPECT_TRUE(calls.responses.front().isSucceeded());
}

TEST_F(RestOperationJob, StoppingTheJobMidWaitAbortsAndReleasesTheRequest) {
    // The long delay keeps the reply outstanding while the job is being stopped.
    server.AddRoute("GET", "/api/v1/Slow/Get",
                    {.status = 200, .body = R"({"code":0})", .delay = std::chrono::seconds(3)});

    struct Case {
        const char* name;
        std::function<void(const engine::Job&)> stop;
    };
    const std::vector<Case> cases = {
        {"stopped through the scheduler", [this](const engine::Job& job) { engine().jobs().Stop(job); }},
        {"its owner is destroyed",
         [this](const engine::Job&) {
             engine().Destroy(*engine().scene().Find("owner"));
             // The job's status is read as soon as the stop function returns, so the frame in
             // which the destruction takes effect has to run in here.
             test.Step();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wait below looks for a count of exactly 1, so requests of the previous case must not
        // be counted.
        server.ClearRequests();
        auto& owner = engine().scene().CreateObject("owner").AddComponent<engine::Component>();
        Calls<void> calls;
        engine::Job job = owner.StartJob(RestOperation::Get(transport(), "Slow/Get", {}, calls.Callback()));
        // Once the server has seen the request, the stop is sure to hit an operation in flight and
        // not one still waiting to be sent.
        ASSERT_TRUE(StepUntil([&] { return server.requestCount() == 1; }));
        const auto request = preprocessor->last();
        ASSERT_TRUE(request);
        EXPECT_FALSE(request->isDone());
        EXPECT_EQ(engine().http().inFlight(), 1u);

        // The job must be Stopped and the request released by the time this returns, while the
        // client's in-flight count is only read after three more frames.
        c.stop(job);
        EXPECT_EQ(job.status(), engine::JobStatus::Stopped);
        EXPECT_TRUE(request->isDisposed());
        test.Step(3);
        EXPECT_EQ(engine().http().inFlight(), 0u);
        EXPECT_TRUE(calls.responses.empty());
        // Stopping through the scheduler leaves the owner in the scene. It has to go before the
        // next case, which looks its own owner up by the same name.
        if (auto* object = engine().scene().Find("owner")) engine().Destroy(*object);
        test.Step();
    }
}

TEST_F(RestOperationJob, OperationsInFlightCallBackInTheOrderTheyFinish) {
    server.AddRoute("GET", "/api/v1/Slow/Get",
                    {.status = 200, .body = R"({"code":0})", .delay = std::chrono::milliseconds(300)});
    server.AddRoute("GET", "/api/v1/Fast/Get", {.status = 200, .body = R"({"code":0})"});
    std::vector<std::string> order;
    // Started first but answered 300 ms late, so the expected "fast", "slow" can only come from
    // the order of completion.
    engine::Job slow = RestOperation::Get(transport(), "Slow/Get", {}, [&](HttpResponse<>) { order.push_back("slow"); });
    engine::Job fast = RestOperation::Get(transport(), "Fast/Get", {}, [&](HttpResponse<>) { order.push_back("fast"); });
    engine().jobs().Start(slow);
    engine().jobs().Start(fast);
    ASSERT_TRUE(StepUntil([&] { return slow.IsDone() && fast.IsDone(); }));
    EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
}

TEST(RestClientApi, LogErrorIsNotImplementedAndItsInputHasThreeKeys) {
    Mafia::WebApi::Client::ClientApi api;
    bool called = false;
    // The exception leaves the call itself, before there is a job to run.
    EXPECT_THROW(api.LogError({.message = "m", .stackTrace = "s", .type = "t"}, [&](HttpResponse<>) { called = true; }),
                 std::logic_error);
    EXPECT_FALSE(called);

    const Mafia::Services::Serialization::DefaultJsonSerializerService serializer;
    const Mafia::WebApi::Client::Models::LogErrorApiInput input{.message = "m", .stackTrace = "s", .type = "t"};
    // Comparing the whole text also fixes the order of the keys and the absence of spaces.
    EXPECT_EQ(serializer.Serialize(input), R"({"message":"m","stackTrace":"s","type":"t"})");
}

}  // namespace
