// Scenario files of the fake game server, as the standalone program loads them.

#include "fakeserver/Scenario.hpp"
#include "net/NetSupport.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace nettest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A file in the temporary directory, removed at the end of the test.
class TempFile {
public:
    // The process id and the test's name go into the file name, so tests running in parallel
    // processes do not overwrite each other's files.
    explicit TempFile(const std::string& text) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _path = std::filesystem::temp_directory_path() /
                ("scenario-" + std::to_string(::getpid()) + "-" + info->name() + ".json");
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // on disk before path() is handed to the loader. Binary mode keeps the bytes as given.
        std::ofstream(_path, std::ios::binary) << text;
    }
    ~TempFile() {
        // The overload taking an error code does not throw on a failed removal, which matters in a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove(_path, ignored);
    }
    std::string path() const { return _path.string(); }

private:
    std::filesystem::path _path;
};

// One route for each way to describe a reply: a JSON body, a string body with its own status,
// headers and delay, a sequence, and a dropped connection. In this raw string the \" pairs reach
// the JSON parser as escapes, so the login body is served as {"code": 5, broken.
constexpr const char* kScenario = R"({
  "routes": [
    { "method": "GET", "path": "/api/v1/Startup/GetStartupData",
      "body": { "code": 0, "message": null, "model": { "minVersion": 3, "names": ["علی", "رضا"] } } },
    { "method": "POST", "path": "/api/v1/Auth/Login", "status": 401, "body": "{\"code\": 5, broken",
      "headers": { "X-Trace": "abc", "Content-Type": "text/plain" }, "delayMs": 20 },
    { "method": "GET", "path": "/api/v1/Shop/Get",
      "sequence": [ { "status": 500 }, { "status": 200, "body": "" }, { "body": [1, 2.5, true] } ] },
    { "method": "GET", "path": "/api/v1/Broken", "drop": true }
  ],
  "default": { "status": 418, "body": "none" }
})";

// Follows a scenario from the file through the loader and ApplyScenario to replies fetched over
// HTTP. The routes are applied before the server starts, so the first request already finds them.
TEST(ScenarioTest, LoadedScenarioIsServed) {
    TempFile file(kScenario);
    const auto loaded = fakeserver::LoadScenarioFile(file.path());
    ASSERT_TRUE(loaded) << loaded.error;
    fakeserver::FakeGameServer server;
    fakeserver::ApplyScenario(server, *loaded.scenario);
    ASSERT_TRUE(server.Start());
    HttpClient client;
    const auto url = [&](const std::string& path) { return server.baseUrl() + path; };

    auto startup = Fetch(client, WebRequest::Get(url("/api/v1/Startup/GetStartupData")));
    EXPECT_EQ(startup->responseCode(), 200);
    // A body given as JSON is served in compact form: the spaces of the file are gone, the order
    // of the members is kept and the Persian names arrive as plain UTF-8.
    EXPECT_EQ(startup->downloadText(), R"({"code":0,"message":null,"model":{"minVersion":3,"names":["علی","رضا"]}})");

    auto login = Fetch(client, WebRequest::Post(url("/api/v1/Auth/Login"), "{}"));
    EXPECT_EQ(login->responseCode(), 401);
    // A body given as a string is sent as it stands, which is how a scenario can serve malformed
    // JSON.
    EXPECT_EQ(login->downloadText(), "{\"code\": 5, broken");
    EXPECT_EQ(login->GetResponseHeader("X-Trace"), "abc");
    EXPECT_EQ(login->GetResponseHeader("Content-Type"), "text/plain");

    std::vector<long> shop;
    std::vector<std::string> shopBodies;
    // One request more than the sequence has replies, to show that the last reply repeats once the
    // sequence is used up.
    for (int i = 0; i < 4; ++i) {
        auto r = Fetch(client, WebRequest::Get(url("/api/v1/Shop/Get")));
        shop.push_back(r->responseCode());
        shopBodies.push_back(r->downloadText());
    }
    EXPECT_THAT(shop, ElementsAre(500, 200, 200, 200));
    // The 500 has no body and the next reply an empty one, so both read as "". The third names no
    // status and gets 200; its 2.5 comes out as 2.5E0 because Boost.JSON writes doubles in that
    // form.
    EXPECT_THAT(shopBodies, ElementsAre("", "", "[1,2.5E0,true]", "[1,2.5E0,true]"));

    HttpClient fresh;  // a drop on a kept-alive connection would be retried once
    auto broken = Fetch(fresh, WebRequest::Get(url("/api/v1/Broken")));
    // A dropped request yields no HTTP reply, so the outcome shows in the result and not in a
    // response code.
    EXPECT_EQ(broken->result(), WebRequestResult::ConnectionError);

    auto other = Fetch(client, WebRequest::Get(url("/api/v1/Unknown")));
    EXPECT_EQ(other->responseCode(), 418);
    EXPECT_EQ(other->downloadText(), "none");
}

// Three routes share /login and differ only in their conditions, so the order of the posts
// matters: each expectation depends on how far the earlier ones have moved the first route's
// sequence.
TEST(ScenarioTest, ConditionalRoutesAnswerByBodyAndHeaders) {
    const auto parsed = fakeserver::ParseScenario(R"([
      { "method": "POST", "path": "/login", "when": { "body": { "mobile": "0912", "n": 1 } },
        "sequence": [ { "body": "first 0912" }, { "body": "again 0912" } ] },
      { "method": "POST", "path": "/login", "when": { "headers": { "Authorization": "Bearer b" } }, "body": "token b" },
      { "method": "POST", "path": "/login", "body": "anyone" },
      { "method": "POST", "path": "/only", "when": { "body": { "x": true } }, "body": "x" }
    ])");
    ASSERT_TRUE(parsed) << parsed.error;
    fakeserver::FakeGameServer server;
    fakeserver::ApplyScenario(server, *parsed.scenario);
    ASSERT_TRUE(server.Start());
    HttpClient client;
    auto post = [&](const std::string& path, const std::string& body,
                    std::vector<std::pair<std::string, std::string>> headers = {}) {
        auto request = WebRequest::Post(server.baseUrl() + path, body);
        for (const auto& [name, value] : headers) request->SetRequestHeader(name, value);
        auto r = Fetch(client, std::move(request));
        // Status and body are joined by a space so that one comparison covers both; an empty body
        // leaves the space at the end, as in "404 ".
        return std::to_string(r->responseCode()) + " " + r->downloadText();
    };
    // Members must all be there with equal values; the first matching route answers and keeps
    // its own sequence; what matches nothing falls to the plain route, or to the default reply.
    EXPECT_EQ(post("/login", R"({"mobile":"0912","n":1,"extra":0})"), "200 first 0912");
    // With n at 2 the first route does not match, and without the Authorization header neither
    // does the second, so the plain route answers.
    EXPECT_EQ(post("/login", R"({"mobile":"0912","n":2})"), "200 anyone");
    // Body and header conditions both hold here, and the earlier route wins. It gives its second
    // reply: the post in between, answered by another route, did not advance the sequence.
    EXPECT_EQ(post("/login", R"({"mobile":"0912","n":1})", {{"Authorization", "Bearer b"}}), "200 again 0912");
    // A body that is not JSON fails the body condition without an error, leaving the header route
    // to answer.
    EXPECT_EQ(post("/login", "not json", {{"Authorization", "Bearer b"}}), "200 token b");
    EXPECT_EQ(post("/login", R"({"mobile":"0912","n":1})"), "200 again 0912");
    // /only has no plain route and this scenario sets no default, so the server's own reply is an
    // empty 404.
    EXPECT_EQ(post("/only", R"({"x":false})"), "404 ");
    EXPECT_EQ(post("/only", R"({"x":true})"), "200 x");
}

// The query condition sits on the first of two routes with the same path; the path is matched
// without the query string, so the plain route takes every request that fails the condition.
TEST(ScenarioTest, ConditionalRoutesAnswerByQuery) {
    const auto parsed = fakeserver::ParseScenario(R"([
      { "method": "GET", "path": "/stats", "when": { "query": { "UserId": "7" } }, "body": "player 7" },
      { "method": "GET", "path": "/stats", "body": "me" }
    ])");
    ASSERT_TRUE(parsed) << parsed.error;
    fakeserver::FakeGameServer server;
    fakeserver::ApplyScenario(server, *parsed.scenario);
    ASSERT_TRUE(server.Start());
    HttpClient client;
    auto get = [&](const std::string& pathAndQuery) {
        auto r = Fetch(client, WebRequest::Get(server.baseUrl() + pathAndQuery));
        return r->downloadText();
    };
    EXPECT_EQ(get("/stats?UserId=7"), "player 7");
    // Values are compared whole: 70 begins with 7 but is another player. An empty value and a
    // missing parameter fail in the same way.
    EXPECT_EQ(get("/stats?UserId=70"), "me");
    EXPECT_EQ(get("/stats?UserId="), "me");
    EXPECT_EQ(get("/stats"), "me");
}

// The bare array stands for an object with only "routes". A route without a sequence is stored as
// a list of one reply, with status 200 when none is given.
TEST(ScenarioTest, ListOfRoutesAloneIsAScenario) {
    const auto parsed = fakeserver::ParseScenario(R"([{"method":"GET","path":"/a","body":"x"}])");
    ASSERT_TRUE(parsed) << parsed.error;
    // Has to be an ASSERT, since the lines below index routes[0].
    ASSERT_EQ(parsed.scenario->routes.size(), 1u);
    EXPECT_EQ(parsed.scenario->routes[0].replies.at(0).body, "x");
    EXPECT_EQ(parsed.scenario->routes[0].replies.at(0).status, 200);
    EXPECT_FALSE(parsed.scenario->defaultReply.has_value());
}

// Each text has one fault, and the expected part of the message says where it lies, with indexes
// counted from 0: "routes[1]" is the second route. Unknown keys are refused, so a slip such as
// "stauts" is reported and the route does not quietly answer with 200.
TEST(ScenarioTest, FaultyScenariosAreRefusedWithTheReason) {
    // Types are strict, so the string "200" is no status, and numbers are checked for range: 42
    // and 1000 are refused as statuses and -1 as a delay. A status next to a sequence is refused
    // although each would be valid alone, and an empty sequence or an empty "when" is a fault too.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "not valid JSON"},
        {R"([{"method":"GET","path":"/a"})", "not valid JSON"},
        {"42", "must be a list of routes"},
        {R"({"route":[]})", "unknown key \"route\""},
        {R"([{"path":"/a"}])", "routes[0]: \"method\" is missing"},
        {R"([{"method":"GET","path":"a"}])", "routes[0].path"},
        {R"([{"method":"GET","path":"/a"},{"method":"GET","path":"/b","stauts":200}])", "routes[1]: unknown key \"stauts\""},
        {R"([{"method":"GET","path":"/a","status":42}])", "routes[0].status"},
        {R"([{"method":"GET","path":"/a","status":"200"}])", "routes[0].status"},
        {R"([{"method":"GET","path":"/a","delayMs":-1}])", "routes[0].delayMs"},
        {R"([{"method":"GET","path":"/a","drop":"yes"}])", "routes[0].drop"},
        {R"([{"method":"GET","path":"/a","headers":{"X":1}}])", "routes[0].headers.X"},
        {R"([{"method":"GET","path":"/a","sequence":[]}])", "routes[0].sequence"},
        {R"([{"method":"GET","path":"/a","status":200,"sequence":[{}]}])", "\"status\" belongs inside"},
        {R"([{"method":"GET","path":"/a","sequence":[{"path":"/b"}]}])", "routes[0].sequence[0]: unknown key"},
        {R"({"routes":[],"default":{"status":1000}})", "default.status"},
        {R"([{"method":"GET","path":"/a","when":{}}])", "routes[0].when"},
        {R"([{"method":"GET","path":"/a","when":{"cookie":{}}}])", "routes[0].when: unknown key \"cookie\""},
        {R"([{"method":"GET","path":"/a","when":{"query":{"id":7}}}])", "routes[0].when.query.id"},
        {R"([{"method":"GET","path":"/a","when":{"headers":{"X":1}}}])", "routes[0].when.headers.X"},
        {R"({"routes":[],"voice":[]})", "voice: must be an object"},
        {R"({"routes":[],"voice":{"tokens":[]}})", "voice: unknown key \"tokens\""},
        {R"({"routes":[],"voice":{"authentication":[{"code":100}]}})", "voice.authentication[0]: \"accessToken\""},
        {R"({"routes":[],"voice":{"authentication":[{"accessToken":"a","code":"100"}]}})",
         "voice.authentication[0].code"},
        {R"({"routes":[],"voice":{"default":{"answer":"no"}}})", "voice.default.answer"},
    };
    for (const auto& [text, reason] : cases) {
        const auto parsed = fakeserver::ParseScenario(text);
        EXPECT_FALSE(parsed) << text;
        EXPECT_THAT(parsed.error, HasSubstr(reason)) << text;
    }
}

// A file that cannot be read comes back as a failed result whose error names the path, in the same
// form as a parse error, so a caller needs only one check.
TEST(ScenarioTest, MissingFileIsReported) {
    const auto loaded = fakeserver::LoadScenarioFile("/nonexistent/scenario.json");
    EXPECT_FALSE(loaded);
    EXPECT_THAT(loaded.error, HasSubstr("/nonexistent/scenario.json"));
}

}  // namespace
}  // namespace nettest
