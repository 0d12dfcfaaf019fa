// How an operation reads the reply: the flags, the code, the message and the payload that its
// callback gets, for the replies the game server (or the network) can give.

#include "rest_support.hpp"

#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include <boost/describe/class.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace RestTest {

// The defaulted equality is what lets the reply table compare a decoded model in one check. The
// optional name keeps a missing name apart from an empty one.
struct PlayerApiOutput {
    std::optional<std::string> name{};
    std::int32_t level = 0;
    friend bool operator==(const PlayerApiOutput&, const PlayerApiOutput&) = default;
};
// Boost.Describe reflects only the members listed here, so a new field has to be added to this
// list as well as to the struct. The macro must stay in the struct's own namespace.
BOOST_DESCRIBE_STRUCT(PlayerApiOutput, (), (name, level))

}  // namespace RestTest

namespace {

using namespace RestTest;
using Mafia::Domain::Enums::ApiResultCode;
using infra::HttpResponse;
using infra::IHttpResponse;
using infra::RestOperation;

using Flags = std::tuple<bool, bool, bool, bool, ApiResultCode, std::int64_t, std::optional<std::string>>;

// succeeded, apiError, httpError, networkError, code, status, errorMessage
Flags FlagsOf(const IHttpResponse& r) {
    // The order must match the Flags alias. Four neighbouring values are plain bools, so swapping
    // two of them would still compile and only show up as wrong expectations.
    return {r.isSucceeded(), r.isApiError(), r.isHttpError(), r.isNetworkError(), r.resultCode(), r.httpStatusCode(),
            r.errorMessage()};
}

class RestResponse : public RestFixture {
protected:
    // Runs the typed and the envelope-only form of a GET of path and checks that each called
    // back exactly once, on this thread, and released its request.
    struct Outcome {
        // Both stay empty unless their callback came exactly once, so a test has to check them
        // before it dereferences them.
        std::optional<HttpResponse<PlayerApiOutput>> typed;
        std::optional<HttpResponse<>> plain;
    };
    // The forms run one after the other, never together: the check after each one looks at the
    // last recorded request, which must belong to the form that has just ended.
    Outcome RunBothForms(const std::string& apiPath) {
        Outcome outcome;
        Calls<PlayerApiOutput> typed;
        // The callback writes into the local recorder through a pointer, so the recorder has to
        // stay in scope while the job is stepped to its end.
        EXPECT_TRUE(RunToEnd(RestOperation::Get<PlayerApiOutput>(transport(), apiPath, {}, typed.Callback())));
        ExpectOneCallAndReleased(typed.threads.size());
        Calls<void> plain;
        EXPECT_TRUE(RunToEnd(RestOperation::Get(transport(), apiPath, {}, plain.Callback())));
        ExpectOneCallAndReleased(plain.threads.size());
        if (typed.responses.size() == 1) {
            // The recorder stores the thread before the response, so one response guarantees that
            // there is a thread to read here.
            EXPECT_EQ(typed.threads.front(), std::this_thread::get_id());
            outcome.typed = typed.responses.front();
        }
        if (plain.responses.size() == 1) outcome.plain = plain.responses.front();
        return outcome;
    }

    // A separate void function because GoogleTest's ASSERT macros return without a value, which
    // RunBothForms cannot do. A failed ASSERT here leaves only this helper; the caller goes on.
    void ExpectOneCallAndReleased(std::size_t calls) {
        EXPECT_EQ(calls, 1u);
        const auto request = preprocessor->last();
        ASSERT_TRUE(request);
        EXPECT_TRUE(request->isDisposed());
    }
};

TEST_F(RestResponse, RepliesOfTheServer) {
    const PlayerApiOutput sara{.name = "سارا", .level = 7};
    // Shared by the reply and the expected error text. Its code 5 must not reach resultCode():
    // under status 401 the expected code stays Ok.
    const std::string unauthorizedBody = R"({"code":5,"message":"token"})";
    struct Case {
        const char* name;
        fakeserver::Reply reply;
        Flags flags;
        std::optional<PlayerApiOutput> payload;
        bool envelope;  // the body was read as an envelope
        // How the envelope-only form reads it, when not as the typed form does.
        std::optional<Flags> plainFlags{};
    };
    using std::nullopt;
    // Status 200 and code Ok alone are not a success: isSucceeded() also needs an envelope that
    // could be read.
    const Flags nothing{false, false, false, false, ApiResultCode::Ok, 200, nullopt};  // as an empty body
    // The table's rule: with status 200 and a readable envelope, code 0 sets succeeded and any
    // other code sets apiError, while 401 and 500 set httpError whatever the body says.
    const std::vector<Case> cases = {
        {"success with a model",
         {.status = 200, .body = R"({"code":0,"model":{"name":"سارا","level":7}})"},
         {true, false, false, false, ApiResultCode::Ok, 200, nullopt}, sara, true},
        {"server code with a message still decodes the model",
         {.status = 200, .body = R"({"code":45,"message":"رمز اشتباه است","model":{"name":"سارا","level":7}})"},
         {false, true, false, false, ApiResultCode::InvalidLobbyPassword, 200, "رمز اشتباه است"}, sara, true},
        {"a code the client does not know",
         {.status = 200, .body = R"({"code":99,"message":"new"})"},
         {false, true, false, false, static_cast<ApiResultCode>(99), 200, "new"}, nullopt, true},
        {"server code without a message",
         {.status = 200, .body = R"({"code":2})"},
         {false, true, false, false, ApiResultCode::NotFound, 200, nullopt}, nullopt, true},
        {"201 with code 0 is neither success nor error",
         {.status = 201, .body = R"({"code":0,"model":{"name":"سارا","level":7}})"},
         {false, false, false, false, ApiResultCode::Ok, 201, nullopt}, sara, true},
        {"401 keeps the body as details and decodes nothing",
         {.status = 401, .body = unauthorizedBody},
         {false, false, true, false, ApiResultCode::Ok, 401, "HTTP/1.1 401 Unauthorized. DETAILS: " + unauthorizedBody},
         nullopt, false},
        {"500 without a body",
         {.status = 500, .body = ""},
         {false, false, true, false, ApiResultCode::Ok, 500, "HTTP/1.1 500 Internal Server Error. DETAILS: "},
         nullopt, false},
        {"envelope without model",
         {.status = 200, .body = R"({"code":0})"},
         {true, false, false, false, ApiResultCode::Ok, 200, nullopt}, nullopt, true},
        {"envelope with null message and model",
         {.status = 200, .body = R"({"code":0,"message":null,"model":null})"},
         {true, false, false, false, ApiResultCode::Ok, 200, nullopt}, nullopt, true},
        // Bodies that are no envelope read like an empty body.
        {"empty body", {.status = 200, .body = ""}, nothing, nullopt, false},
        {"JSON null", {.status = 200, .body = "null"}, nothing, nullopt, false},
        {"truncated JSON", {.status = 200, .body = R"({"code":45,"message":"x","mod)"}, nothing, nullopt, false},
        {"not JSON", {.status = 200, .body = "<html>502</html>"}, nothing, nullopt, false},
        {"an array", {.status = 200, .body = "[1,2]"}, nothing, nullopt, false},
        {"a text code", {.status = 200, .body = R"({"code":"45","message":"x"})"}, nothing, nullopt, false},
        // Only the typed form reads the model; the envelope-only form ignores the key.
        {"a model of the wrong type", {.status = 200, .body = R"({"code":0,"model":"سارا"})"}, nothing, nullopt, false,
         Flags{true, false, false, false, ApiResultCode::Ok, 200, nullopt}},
        {"invalid UTF-8", {.status = 200, .body = "{\"code\":1,\"message\":\"\xC3\"}"}, nothing, nullopt, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // A path of its own for each case keeps the replies apart. Case 0 asks for Replies/Case0
        // and is served at /api/v1/Replies/Case0, the 1 being the fixture's apiVersion.
        const std::string apiPath = "Replies/Case" + std::to_string(i);
        server.AddRoute("GET", "/api/v1/" + apiPath, c.reply);
        const Outcome outcome = RunBothForms(apiPath);
        ASSERT_TRUE(outcome.typed && outcome.plain);
        EXPECT_EQ(FlagsOf(*outcome.typed), c.flags);
        // For the model of the wrong type the typed form must give no flags, while the plain form
        // must report success; in the other cases both expect the same.
        EXPECT_EQ(FlagsOf(*outcome.plain), c.plainFlags.value_or(c.flags));
        EXPECT_EQ(outcome.typed->payload(), c.payload);
        EXPECT_EQ(outcome.typed->result().has_value(), c.envelope);
        // Plain flags of their own imply that this form did read the envelope: for the model of
        // the wrong type, false || true expects a result here although the typed form has none.
        EXPECT_EQ(outcome.plain->result().has_value(), c.envelope || c.plainFlags);
    }
}

TEST_F(RestResponse, NoReplyIsANetworkError) {
    // The preprocessor puts this on each request as it is decorated, so it must be set before the
    // first operation starts.
    preprocessor->timeoutSeconds = 1;
    server.AddRoute("GET", "/api/v1/Slow/Reply",
                    {.status = 200, .body = R"({"code":0})", .delay = std::chrono::seconds(4)});
    server.AddRoute("GET", "/api/v1/Drop/Reply", {.drop = true});
    // Starting and stopping a second server yields a well-formed address where nothing listens any
    // more, which makes the connection be refused.
    fakeserver::FakeGameServer stopped;
    ASSERT_TRUE(stopped.Start());
    const std::string deadHost = stopped.baseUrl();
    stopped.Stop();

    struct Case {
        const char* name;
        std::string host;
        std::string apiPath;
    };
    const std::vector<Case> cases = {
        {"no reply within the time-out", server.baseUrl(), "Slow/Reply"},
        {"connection refused", deadHost, "Any/Thing"},
        {"connection closed without a reply", server.baseUrl(), "Drop/Reply"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, since the refused one leaves the settings pointing at the dead
        // host and the last case needs the live server.
        UseHost(c.host);
        const auto started = std::chrono::steady_clock::now();
        const Outcome outcome = RunBothForms(c.apiPath);
        ASSERT_TRUE(outcome.typed && outcome.plain);
        // The clock covers both forms: two time-outs of 1 s take about 2 s, while a single request
        // that waited for the delayed reply would already need 4 s.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));  // the time-out held
        // The two responses are different types, so the casts give the list one element type and
        // the same checks run on both.
        for (const IHttpResponse* r : {static_cast<const IHttpResponse*>(&*outcome.typed),
                                       static_cast<const IHttpResponse*>(&*outcome.plain)}) {
            EXPECT_TRUE(r->isNetworkError());
            EXPECT_FALSE(r->isHttpError() || r->isApiError() || r->isSucceeded());
            EXPECT_EQ(r->httpStatusCode(), 0);
            // Ok is also the code when no reply came, so a caller must look at the flags before
            // trusting the code.
            EXPECT_EQ(r->resultCode(), ApiResultCode::Ok);
            ASSERT_TRUE(r->errorMessage());
            EXPECT_FALSE(r->errorMessage()->empty());  // the transport's text
        }
        EXPECT_FALSE(outcome.typed->payload());
        EXPECT_FALSE(outcome.typed->result());
    }
}

}  // namespace
