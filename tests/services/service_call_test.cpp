// The call pattern every service operation shares, against the fake game server: the
// reachability test on the first advance, the nested area job, the mapping, the handled
// response, the hooks around the callback, and the callback called exactly once whatever the
// area job does.

#include "services_support.hpp"

#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include <boost/describe/class.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace CallTest {

// Drives the shared call wrapper directly with a one-field payload and a mapping that doubles it,
// so a number in an output can be traced back to the reply. The fixture builds area operations
// that count their starts, and the tests set that count beside the requests the fake server
// recorded. Answers objects and journals collect what the callbacks and hooks saw; the callbacks
// keep a pointer or reference to them, so they have to outlive the job. Routes and the network
// switch are set before a job is run, because making a job does no work yet.
struct EchoApiOutput {
    std::int32_t value = 0;
};
// Lists the members for Boost.Describe; the empty parentheses mean no base classes. A field added
// to the struct but not named here stays invisible to code that reads the description.
BOOST_DESCRIBE_STRUCT(EchoApiOutput, (), (value))

}  // namespace CallTest

namespace {

using namespace ServicesTest;
using CallTest::EchoApiOutput;
using Mafia::Domain::Enums::ApiResultCode;
using svc::Infrastructure::ServiceCall;
using svc::Infrastructure::ServiceCallContext;
using svc::Infrastructure::ServiceCallHooks;
namespace infra = Mafia::WebApi::Infrastructure;
using Journal = std::vector<std::string>;

// Unrelated to EchoApiOutput, so a value in here can only have come through a mapping: 21 in the
// reply has to show up as 42.
struct Doubled {
    std::int32_t twice = 0;
};

class ServiceCallPattern : public ServiceFixture {
protected:
    // Both pointers are filled by ServiceFixture::SetUp, so this is of use only from a test body,
    // not from a member initialiser.
    ServiceCallContext context() { return {reachability, handler}; }

    // The area operation of the tests: GET "Test/Echo", counting how often it was started.
    ServiceCall::Rest<EchoApiOutput> EchoOp() {
        // The count goes up when the returned function is invoked, not when EchoOp() is called. A
        // restStarts of 0 therefore proves that the call ended before it reached the area
        // operation.
        return [this](ServiceCall::ReplyHandler<EchoApiOutput> reply) {
            ++restStarts;
            return infra::RestOperation::Get<EchoApiOutput>(transport(), "Test/Echo", {}, std::move(reply));
        };
    }
    // The same route and the same counter, for calls that carry no payload type.
    ServiceCall::Rest<> PlainOp() {
        return [this](ServiceCall::ReplyHandler<> reply) {
            ++restStarts;
            return infra::RestOperation::Get(transport(), "Test/Echo", {}, std::move(reply));
        };
    }
    // Payloads have to stay small: the product is a 32-bit signed value, which overflows from
    // 1073741824 on.
    static Doubled Double(const EchoApiOutput& payload) { return {payload.value * 2}; }

    int restStarts = 0;
};

TEST_F(ServiceCallPattern, WithoutInternetTheCallbackRunsDuringTheFirstAdvanceAndNothingIsSent) {
    // Switched off before any job starts, because the answer is taken from this flag when the job
    // first advances.
    network->reachable = false;
    Answers<Doubled> typed;
    Answers<> plain;
    Journal hooks;
    // The refusal hook returns an empty optional, which means "go on". It is here only to leave a
    // note, so that a check made while offline would show up in the journal.
    ServiceCallHooks<Doubled> typedHooks{.refuse = [&] { hooks.push_back("refuse"); return std::optional<ServiceResponse<>>(); },
                                         .beforeCallback = [&](const auto&) { hooks.push_back("before"); },
                                         .afterCallback = [&](const auto&) { hooks.push_back("after"); }};
    engine::Job typedJob = ServiceCall::Run<Doubled, EchoApiOutput>(context(), EchoOp(), Double, typed.Callback(),
                                                                    typedHooks);
    engine::Job plainJob = ServiceCall::Run(context(), PlainOp(), plain.Callback());
    EXPECT_TRUE(typed.responses.empty() && plain.responses.empty()) << "making the job runs nothing";

    // No frame is stepped between the starts and the assertions below, so an answer that needed
    // even one frame would fail them.
    engine().jobs().Start(typedJob);
    engine().jobs().Start(plainJob);
    ASSERT_EQ(typed.responses.size(), 1u) << "answered inside the start, before any frame";
    ASSERT_EQ(plain.responses.size(), 1u);
    EXPECT_TRUE(typedJob.IsDone() && plainJob.IsDone());

    // The typed response is viewed through its plain base, which gives both list entries one type
    // and lets a single loop check them.
    for (const ServiceResponse<>* r : {static_cast<const ServiceResponse<>*>(&typed.only()), &plain.only()}) {
        EXPECT_TRUE(r->isInternetNotReachable);
        EXPECT_TRUE(r->isNetworkError);
        EXPECT_FALSE(r->isSucceeded);
        EXPECT_FALSE(r->isHandled);
        // Ok is no sign of success here: without a reply there is no code to report. Callers have
        // to look at isSucceeded.
        EXPECT_EQ(r->resultCode, ApiResultCode::Ok);
    }
    EXPECT_FALSE(typed.only().output.has_value());
    EXPECT_TRUE(hooks.empty()) << "no refusal check and no state update without internet";
    EXPECT_EQ(restStarts, 0);
    // Gives a request that was wrongly queued some frames to go out before the server's count is
    // read.
    test.Step(3);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(ServiceCallPattern, UpdateFirstRunsBeforeTheCallbackAndCallbackFirstAfterIt) {
    // Answer wraps this text as {"code":0,"model":{"value":21}}, and the mapping turns 21 into 42.
    Answer("GET", "Test/Echo", 0, R"({"value":21})");
    Journal journal;
    Answers<Doubled> answers;
    // The output is dereferenced without a test, here and in both hooks. That holds only because
    // the route above answers with a model.
    answers.during = [&](const ServiceResponse<Doubled>& r) { journal.push_back("callback " + std::to_string(r.output->twice)); };
    ServiceCallHooks<Doubled> hooks{
        .beforeCallback = [&](const ServiceResponse<Doubled>& r) { journal.push_back("before " + std::to_string(r.output->twice)); },
        .afterCallback = [&](const ServiceResponse<Doubled>& r) { journal.push_back("after " + std::to_string(r.output->twice)); }};
    engine::Job job = ServiceCall::Run<Doubled, EchoApiOutput>(context(), EchoOp(), Double, answers.Callback(), hooks);
    ASSERT_TRUE(RunToEnd(job));
    EXPECT_EQ(job.status(), engine::JobStatus::Finished);
    EXPECT_EQ(journal, (Journal{"before 42", "callback 42", "after 42"}));
    EXPECT_TRUE(answers.only().isSucceeded);
    EXPECT_EQ(restStarts, 1);
    EXPECT_EQ(server.requestCount(), 1u);
}

// What each kind of reply becomes: flags copied from the reply, the global reactions applied,
// the output present only with a payload (or always, for the reply-wide mapping).
TEST_F(ServiceCallPattern, RepliesBecomeHandledResponsesWithTheirOutput) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        // The rows below fill these four by position, so changing their order here would still
        // compile and silently swap the expectations.
        bool succeeded, handled, serviceError, httpError;
        ApiResultCode code;
        std::optional<std::int32_t> twice;  // the payload-only mapping's output
    };
    // Code 1 and status 401 are marked handled by the global reactions, while code 7 is left to
    // the caller. A refused reply still has its model mapped (5 gives 10), a 401 without a body
    // keeps the code at Ok, and text that is not JSON fails without a service or HTTP error flag.
    const std::vector<Case> cases = {
        {"payload", 200, R"({"code":0,"model":{"value":5}})", true, false, false, false, ApiResultCode::Ok, 10},
        {"no model", 200, R"({"code":0})", true, false, false, false, ApiResultCode::Ok, std::nullopt},
        {"refused with a model", 200, R"({"code":7,"message":"wrong","model":{"value":5}})", false, false, true, false,
         ApiResultCode::LoginByPasswordError, 10},
        {"general error", 200, R"({"code":1,"message":"boom"})", false, true, true, false, ApiResultCode::GeneralError,
         std::nullopt},
        {"unauthorised", 401, "", false, true, false, true, ApiResultCode::Ok, std::nullopt},
        {"not json", 200, "<html>", false, false, false, false, ApiResultCode::Ok, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path is registered anew in each round, and the row's expectations rest on the
        // latest reply being the one served.
        server.AddRoute("GET", "/api/v1/Test/Echo", {.status = c.status, .body = c.body});
        // Made inside the loop because only() accepts exactly one response; shared objects would
        // fail from the second row on.
        Answers<Doubled> typed;
        Answers<Doubled> wide;
        ASSERT_TRUE(RunToEnd(ServiceCall::Run<Doubled, EchoApiOutput>(context(), EchoOp(), Double, typed.Callback())));
        // This variant hands the mapping an optional payload, so it also runs when there is none.
        // The -1 cannot come from the rows' data and marks that case.
        ASSERT_TRUE(RunToEnd(ServiceCall::RunWithReply<Doubled, EchoApiOutput>(
            context(), EchoOp(),
            [](const std::optional<EchoApiOutput>& p) { return std::optional<Doubled>(Doubled{p ? p->value * 2 : -1}); },
            wide.Callback())));
        const ServiceResponse<Doubled>& r = typed.only();
        EXPECT_EQ(r.isSucceeded, c.succeeded);
        EXPECT_EQ(r.isHandled, c.handled);
        EXPECT_EQ(r.isServiceError, c.serviceError);
        EXPECT_EQ(r.isHttpError, c.httpError);
        EXPECT_FALSE(r.isInternetNotReachable);
        EXPECT_EQ(r.httpStatusCode, c.status);
        EXPECT_EQ(r.resultCode, c.code);
        // Turns the output into an optional number so that a missing output compares as nullopt
        // instead of being dereferenced: 10 against 10 for "payload", nothing against nothing for
        // "no model".
        EXPECT_EQ(r.output ? std::optional<std::int32_t>(r.output->twice) : std::nullopt, c.twice);
        ASSERT_TRUE(wide.only().output.has_value()) << "the reply-wide mapping always gives an output";
        EXPECT_EQ(wide.only().output->twice, c.twice.value_or(-1));
    }
}

TEST_F(ServiceCallPattern, ADeadServerIsANetworkErrorNotAnUnreachableInternet) {
    // The network switch stays on, so the reachability test passes and the failure comes from the
    // request itself. That is the difference the two flags have to show.
    server.Stop();
    Answers<> answers;
    ASSERT_TRUE(RunToEnd(ServiceCall::Run(context(), PlainOp(), answers.Callback())));
    EXPECT_TRUE(answers.only().isNetworkError);
    EXPECT_FALSE(answers.only().isInternetNotReachable);
    EXPECT_FALSE(answers.only().isSucceeded);
}

TEST_F(ServiceCallPattern, ARefusalAnswersWithoutARequest) {
    Answers<Doubled> answers;
    // A filled optional ends the call with this response. It is a plain one, so the typed answer
    // takes over its code but has no output.
    ServiceCallHooks<Doubled> hooks{.refuse = [] {
        ServiceResponse<> refused;
        refused.resultCode = ApiResultCode::InvalidRefreshToken;
        return std::optional<ServiceResponse<>>(refused);
    }};
    engine::Job job = ServiceCall::Run<Doubled, EchoApiOutput>(context(), EchoOp(), Double, answers.Callback(), hooks);
    // Only started, never stepped: a refusal has to finish the job within the start, just as
    // missing internet does.
    engine().jobs().Start(job);
    EXPECT_TRUE(job.IsDone());
    EXPECT_EQ(answers.only().resultCode, ApiResultCode::InvalidRefreshToken);
    EXPECT_FALSE(answers.only().output.has_value());
    EXPECT_EQ(restStarts, 0);
    EXPECT_EQ(server.requestCount(), 0u);
}

// The callback is never lost and never doubled, whatever the area job or the callback does.
TEST_F(ServiceCallPattern, TheCallbackRunsExactlyOnceWhenTheAreaJobOrTheCallbackFails) {
    {
        SCOPED_TRACE("an area job that ends without answering");
        Answers<> answers;
        // The operation drops its reply handler and returns an empty job, so the wrapper has to
        // notice that no reply came and supply the answer itself.
        engine::Job job = ServiceCall::Run(context(), [](ServiceCall::ReplyHandler<>) { return engine::Job(); },
                                           answers.Callback());
        ASSERT_TRUE(RunToEnd(job));
        EXPECT_TRUE(answers.only().isNetworkError);
        EXPECT_FALSE(answers.only().isSucceeded);
        EXPECT_EQ(answers.only().errorMessage, std::string(ServiceCall::NoReplyMessage));
    }
    {
        SCOPED_TRACE("an area operation that throws before sending");
        Answers<Doubled> answers;
        // The lambda needs its written return type: with nothing but a throw in its body it would
        // be deduced as void and not fit the operation type.
        engine::Job job = ServiceCall::Run<Doubled, EchoApiOutput>(
            context(), [](ServiceCall::ReplyHandler<EchoApiOutput>) -> engine::Job { throw std::runtime_error("no"); },
            Double, answers.Callback());
        ASSERT_TRUE(RunToEnd(job));
        // RunToEnd is true for a failed job as well, since it tells only that the job ended. The
        // status has to be checked on its own.
        EXPECT_EQ(job.status(), engine::JobStatus::Failed) << "the failure is passed on";
        EXPECT_TRUE(answers.only().isNetworkError);
        EXPECT_FALSE(answers.only().output.has_value());
    }
    {
        SCOPED_TRACE("a callback that throws");
        Answer("GET", "Test/Echo", 0, R"({"value":1})");
        int calls = 0;
        engine::Job job = ServiceCall::Run(context(), PlainOp(), [&](const ServiceResponse<>&) {
            // Counted before the throw, so a second call made in answer to the exception would
            // show as 2.
            ++calls;
            throw std::runtime_error("page bug");
        });
        ASSERT_TRUE(RunToEnd(job));
        EXPECT_EQ(job.status(), engine::JobStatus::Failed);
        EXPECT_EQ(calls, 1);
    }
}

}  // namespace
