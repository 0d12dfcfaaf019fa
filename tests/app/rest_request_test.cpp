// What a REST operation puts on the wire: the URL, the query of a GET, the body of a POST and
// the decoration, as the fake server receives them.

#include "rest_support.hpp"

#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace RestTest {

// Compares what the fake server receives with what was passed to a GET or POST operation. A call
// goes from RestOperation through the request builder, which encodes the pairs or takes the body
// and then hands the request to the preprocessor, and from there to the server. The tests look at
// both ends: preprocessor->seen shows what was built, server.requests() what arrived. Cases in a
// loop clear the server's list first, because they expect exactly one request.
struct SearchApiInput {
    std::optional<std::string> name{};
    std::int32_t page = 0;
    std::optional<std::string> note{};  // left out when null
};
// Boost.Describe knows only the members listed here, so a new field has to be added to the list
// too. The macro has to stay in the namespace of the struct.
BOOST_DESCRIBE_STRUCT(SearchApiInput, (), (name, page, note))

}  // namespace RestTest

namespace {

using namespace RestTest;
using infra::HttpResponse;
using infra::RestOperation;
using fakeserver::Field;

class RestRequest : public RestFixture {
protected:
    void SetUp() override {
        RestFixture::SetUp();
        // Covers paths without a route of their own, so the tests here register none.
        server.SetDefaultReply({.status = 200, .body = R"({"code":0})"});
    }
};

TEST_F(RestRequest, GetQueryArrivesAsTheSamePairs) {
    struct Case {
        const char* name;
        std::vector<std::string> keyValues;
        std::string rawQuery;  // as sent, still encoded
    };
    // Characters that would split the query are encoded inside a value: "a&b=c d" goes out as
    // a%26b%3Dc%20d and stays one pair. A space becomes %20 and a literal plus %2B, so the two
    // cannot be confused. Other letters are encoded byte by byte from their UTF-8 form.
    const std::vector<Case> cases = {
        {"no pairs", {}, ""},
        {"one integer", {"Page", "2"}, "Page=2"},
        {"structure characters", {"q", "a&b=c d"}, "q=a%26b%3Dc%20d"},
        {"plus and hash", {"q", "1+1#x"}, "q=1%2B1%23x"},
        {"unreserved stay", {"k-._~", "AZaz09-._~"}, "k-._~=AZaz09-._~"},
        {"Persian letters", {"name", "علی رضا"}, "name=%D8%B9%D9%84%DB%8C%20%D8%B1%D8%B6%D8%A7"},
        {"empty value and two pairs", {"a", "1", "b", ""}, "a=1&b="},
        {"encoded key", {"نام", "x"}, "%D9%86%D8%A7%D9%85=x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearRequests();
        Calls<void> calls;
        ASSERT_TRUE(RunToEnd(RestOperation::Get(transport(), "Users/Search", c.keyValues, calls.Callback())));
        ASSERT_EQ(calls.responses.size(), 1u);
        ASSERT_EQ(server.requestCount(), 1u);
        const auto seen = server.requests().front();
        EXPECT_EQ(seen.method, "GET");
        EXPECT_EQ(seen.path, "/api/v1/Users/Search");
        EXPECT_EQ(seen.rawQuery, c.rawQuery);
        // No "?" at all without pairs; otherwise the server splits it back into exactly the pairs.
        EXPECT_EQ(seen.target, c.rawQuery.empty() ? seen.path : seen.path + "?" + c.rawQuery);
        std::vector<Field> expected;
        // Takes the flat list two at a time: {"a", "1", "b", ""} gives (a, 1) and (b, empty).
        // Writing i + 1 < size() keeps the unsigned arithmetic correct for an empty list, where
        // size() - 1 would wrap around.
        for (std::size_t i = 0; i + 1 < c.keyValues.size(); i += 2)
            expected.emplace_back(c.keyValues[i], c.keyValues[i + 1]);
        EXPECT_EQ(seen.query, expected);
        EXPECT_EQ(seen.header("X-Decorated"), "yes");
    }
}

TEST_F(RestRequest, OddPairCountIsAnArgumentErrorAndNothingIsSent) {
    try {
        requests->Get("http://127.0.0.1:1/x", {"a", "b", "c"});
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "keyValues has to be even");
    }
    // The count is checked before the request reaches the preprocessor.
    EXPECT_TRUE(preprocessor->seen.empty());

    // Through an operation the job fails at its first step, without a callback or a request.
    Calls<void> calls;
    engine::Job job = RestOperation::Get(transport(), "Users/Search", {"a"}, calls.Callback());
    engine().jobs().Start(job);
    // Read without a step in between: starting a job runs its first part at once, so the error has
    // already been raised inside Start.
    EXPECT_EQ(job.status(), engine::JobStatus::Failed);
    EXPECT_TRUE(engine().log().Contains("keyValues has to be even"));
    // Gives a callback or a request that should not exist a few frames to show up.
    test.Step(3);
    EXPECT_TRUE(calls.responses.empty());
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(RestRequest, PostBodiesGoOutAsBuilt) {
    struct Case {
        const char* name;
        std::function<engine::Job(Calls<void>&)> operation;
        std::string body;
    };
    // A missing model is sent as a single space, which is not the same as an empty body; the last
    // two cases keep them apart. In the first case the unset note disappears, the quotes are
    // escaped and the Persian letters go out as they are.
    const std::vector<Case> cases = {
        {"input model, compact, nulls left out",
         [this](Calls<void>& calls) {
             return RestOperation::Post(transport(), "Users/Find", SearchApiInput{.name = "سارا \"S\"", .page = 3},
                                        calls.Callback());
         },
         R"({"name":"سارا \"S\"","page":3})"},
        {"no input model",
         [this](Calls<void>& calls) {
             return RestOperation::PostText(transport(), "Games/Ready", std::string(RestOperation::NoModelBody),
                                            calls.Callback());
         },
         " "},
        {"literal empty body",
         [this](Calls<void>& calls) {
             return RestOperation::PostText(transport(), "Games/Ready", "", calls.Callback());
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearRequests();
        Calls<void> calls;
        ASSERT_TRUE(RunToEnd(c.operation(calls)));
        ASSERT_EQ(calls.responses.size(), 1u);
        EXPECT_TRUE(calls.responses.front().isSucceeded());
        ASSERT_EQ(server.requestCount(), 1u);
        const auto seen = server.requests().front();
        EXPECT_EQ(seen.method, "POST");
        EXPECT_EQ(seen.body, c.body);
        EXPECT_EQ(seen.header("X-Decorated"), "yes");
    }
}

TEST_F(RestRequest, EveryBuildIsDecoratedLastAndKeepsItsTimeOut) {
    preprocessor->timeoutSeconds = 4;
    // A zero byte and 0xFF would be lost or changed if the body were handled as a C string or as
    // text on its way.
    const std::vector<std::uint8_t> bytes = {0x00, 0xFF, '{', '}'};
    // The elements of a braced list are evaluated from left to right, so the order of the builds
    // is fixed and can be compared with preprocessor->seen index by index.
    const std::vector<std::shared_ptr<engine::net::WebRequest>> built = {
        requests->Get("http://h/api/v1/A/B", {"k", "v"}),
        requests->Post("http://h/api/v1/A/B", std::string("text")),
        requests->Post("http://h/api/v1/A/B", bytes),
    };
    ASSERT_EQ(preprocessor->seen.size(), built.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(preprocessor->seen[i], built[i]);
        EXPECT_EQ(built[i]->timeout(), 4);
        EXPECT_FALSE(built[i]->isDone());  // built, not sent
    }
    EXPECT_EQ(built[0]->url(), "http://h/api/v1/A/B?k=v");
    // The length is given because the literal starts with a zero byte; without it the string would
    // be empty.
    EXPECT_EQ(built[2]->body(), std::string("\0\xFF{}", 4));

    // Without a preprocessor the request is plain.
    const auto plain = infra::HttpRequest().Get("http://h/x", {});
    EXPECT_EQ(plain->timeout(), 0);
    EXPECT_TRUE(plain->requestHeaders().empty());
}

TEST_F(RestRequest, NothingIsBuiltUntilTheJobIsFirstAdvanced) {
    Calls<void> calls;
    engine::Job job = RestOperation::PostText(transport(), "Games/Ready", " ", calls.Callback());
    // Five frames pass with the job in existence but not started, and it must not move by itself.
    test.Step(5);
    EXPECT_TRUE(preprocessor->seen.empty());
    EXPECT_EQ(server.requestCount(), 0u);

    engine().jobs().Start(job);
    EXPECT_EQ(preprocessor->seen.size(), 1u);  // built and sent inside the start call
    // Sending happens in the start call, but the reply still needs frames to arrive.
    ASSERT_TRUE(StepUntil([&] { return job.IsDone(); }));
    EXPECT_EQ(job.status(), engine::JobStatus::Finished);
    EXPECT_EQ(calls.responses.size(), 1u);
}

}  // namespace
