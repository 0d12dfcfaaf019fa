// The hub base and the hub-service base against the fake server's hub over loopback, on a
// steppable engine whose frames drain the dispatcher. Every test here has the hub client's
// thread at work.

#include "engine/TestEngine.hpp"
#include "fakeserver/FakeGameServer.hpp"

#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Scripts/Presentation/Installers/ServicesInstaller.hpp"
#include "Scripts/Presentation/Settings/AppSettings.hpp"
#include "Scripts/Services/Debugger/DebuggerService.hpp"
#include "Scripts/Services/Dispatcher/DispatcherService.hpp"
#include "Scripts/Services/HubService/HubBinding.hpp"
#include "Scripts/Services/HubService/HubServiceBase.hpp"
#include "Scripts/Services/HubService/IConnectionProgressBox.hpp"
#include "Scripts/Services/Infrastructure/ResponsePreprocessorService.hpp"
#include "Scripts/Services/SystemInfo/ISystemInfoService.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "engine/SceneContext.hpp"

#include <boost/describe/class.hpp>
#include <boost/json/array.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using namespace Mafia::Services::HubService;

namespace hubbase {

// The two fields differ on purpose in what a JSON null does to them: the optional becomes empty,
// while the plain number keeps its default of 0 and is reported in the log.
struct Member {
    std::int64_t id = 0;
    std::optional<std::string> voiceToken;
};
// Lists the fields by name for decoding; a field left out here would not be visible to code that
// works from the description. The macro has to stand in the same namespace as the struct.
BOOST_DESCRIBE_STRUCT(Member, (), (id, voiceToken))

struct Team {
    std::string name;
    std::optional<std::string> voiceToken;
    std::vector<Member> members;
};
// Team holds a list of Member, which is described above, so one message exercises decoding at the
// top level and inside an array.
BOOST_DESCRIBE_STRUCT(Team, (), (name, voiceToken, members))

}  // namespace hubbase

namespace {

using hubbase::Team;
constexpr const char* kPath = "/signalr/test";
// Sent as the UniqueId header and also searched for in the log, so it has to be a text that no
// ordinary log line contains.
constexpr const char* kDevice = "device-secret-7";

// A hub with three events, one for each behaviour under test: a plain number, a structured message
// with tokens in it, and a state that may be collapsed. Binding in the constructor ties each
// server-side name to its event before the connection can deliver anything.
class TestHub : public Hub<TestHub> {
public:
    HubMessageEvent<std::int32_t> counted;
    HubMessageEvent<Team> teamIntroduced;
    HubMessageEvent<std::int32_t> stated;  // a whole state: consecutive ones may be taken as the last

    TestHub(std::string address, std::string deviceId, AccessTokenSource token, HubDependencies dependencies)
        : Hub(std::move(address), std::move(deviceId), std::move(token), std::move(dependencies)) {
        BindEvent(HubEvent{"Counted"}, counted);
        BindEvent(HubEvent{"TeamIntroduced"}, teamIntroduced);
        // The extra flags set this event apart from the two above; the test of consecutive states
        // relies on them, while "Counted" messages are delivered one by one.
        BindEvent(HubEvent{"Stated", true, true}, stated);
    }
};

// Counts instead of drawing. Showing returns the function that hides, and each call of it adds
// one, so a box hidden twice or left open shows up as unequal counts.
struct ProgressBox final : IConnectionProgressBox {
    int shown = 0, hidden = 0;
    std::vector<std::string> texts;
    std::function<void()> Show(const std::string& text, const std::string& caption) override {
        ++shown;
        texts = {text, caption};
        return [this] { ++hidden; };
    }
};

struct Device final : Mafia::Services::SystemInfo::ISystemInfoService {
    std::string GetDeviceUniqueIdentifier() override { return kDevice; }
};

// The token set is public so that a test can change the access token while a start is still
// retrying. Expiry and the refresh token play no part here: Set drops both and Expired answers
// false.
struct Tokens final : Mafia::Services::UserToken::IUserTokenService {
    std::shared_ptr<Mafia::Domain::Account::OAuthTokens> held = std::make_shared<Mafia::Domain::Account::OAuthTokens>();
    std::shared_ptr<Mafia::Domain::Account::OAuthTokens> tokens() const override { return held; }
    void set_tokens(std::shared_ptr<Mafia::Domain::Account::OAuthTokens> value) override { held = std::move(value); }
    // Resets the token inside the shared object, so whoever holds that object sees it gone.
    void InvalidateAccessToken() override { held->accessToken.reset(); }
    void Set(std::optional<std::string> access, std::optional<std::string>, const Mafia::Core::Time::DateTime&,
             std::int32_t) override {
        held->accessToken = std::move(access);
    }
    bool Expired(const Mafia::Core::Time::DateTime&, std::int32_t) const override { return false; }
};

// The service of the test hub: page-level events re-raised from the hub's, with two
// subscribers on "Counted" to show one hand-off each.
class TestHubService final : public HubService<TestHub> {
public:
    using HubService::HubService;
    engine::Event<std::string> counted;  // "first:N" and "second:N", with the frame it ran in
    engine::Event<Team> teamIntroduced;
    engine::Event<std::int32_t> stated;
    // Has to be set before the first "Counted" message, since calling an empty std::function
    // throws. Compose does this right after creating the service.
    std::function<std::uint64_t()> frame;

    void Call(std::string method, boost::json::array arguments) { CallServer(std::move(method), std::move(arguments)); }

private:
    // Connects the given hub's events to the service's own. A restart works with a new hub object,
    // while page-level subscribers stay on the service and need not subscribe again.
    void SubscribeMessages(TestHub& hub) override {
        // Both subscribers write to the same page event, tagged with their name and frame: a 2
        // received in frame 17 gives "first:2@17" and then "second:2@17".
        hub.counted.Subscribe([this](std::int32_t n) { counted.Invoke("first:" + std::to_string(n) + "@" + std::to_string(frame())); });
        hub.counted.Subscribe([this](std::int32_t n) { counted.Invoke("second:" + std::to_string(n) + "@" + std::to_string(frame())); });
        hub.teamIntroduced.Subscribe([this](const Team& team) { teamIntroduced.Invoke(team); });
        hub.stated.Subscribe([this](std::int32_t n) { stated.Invoke(n); });
    }
};

// The fields are inputs that Compose fills in before the bindings are installed. The last one
// points back into the fixture: the installer stores the preprocessor it creates there, so the
// pointer must be set.
struct TestInstaller final : engine::Installer {
    bool debug = true;
    std::shared_ptr<Tokens> tokens;
    std::shared_ptr<Mafia::Services::Infrastructure::ResponsePreprocessorService>* preprocessor = nullptr;
    void InstallBindings(engine::DiContainer& c) override {
        auto settings = std::make_shared<Mafia::Presentation::Settings::AppSettings>();
        // Decides whether received messages are logged; the voice token test runs with both
        // values.
        settings->debug = debug;
        c.Bind<Mafia::Presentation::Settings::AppSettings>().FromInstance(settings);
        *preprocessor = std::make_shared<Mafia::Services::Infrastructure::ResponsePreprocessorService>(
            tokens, c.Resolve<engine::EngineLog>());
        c.Bind<Mafia::Services::Infrastructure::IResponsePreprocessor>().FromInstance(*preprocessor);
        // Only the main-thread services the hubs use, reached through the container's handle.
        c.Bind<Mafia::Services::Debugger::IDebuggerService>().To<Mafia::Services::Debugger::DebuggerService>().AsSingle();
        c.BindInterfacesTo<Mafia::Services::Dispatcher::DispatcherService, Mafia::Services::Dispatcher::IDispatcherService>()
            .AsSingle();
    }
};

// Runs a real hub client against a local server. A test calls Compose to create the hub, the scene
// and the service, then drives the engine by hand. Since work for the main thread runs only when a
// frame is stepped, a test can hold messages back, count what waits, or move game time past a
// retry delay.
class Hubs : public ::testing::Test {
protected:
    void SetUp() override {
        // Collects the connection token out of each negotiate reply, so that the log checks can
        // look for values the server made up during the test.
        server.SetObserver([this](const fakeserver::RecordedRequest& request, const fakeserver::Reply& reply) {
            const auto at = reply.body.find("\"connectionToken\":\"");
            if (request.path.ends_with("/negotiate") && at != std::string::npos) {
                // Skips the 19 characters of the search text, quotes and colon included, to land
                // on the first character of the token; the value then runs to the next quote.
                const auto from = at + 19;
                // The observer and Secrets share the list, and the server may call the observer
                // while the test is running, so both take this lock.
                std::lock_guard lock(secretsMutex);
                connectionTokens.push_back(reply.body.substr(from, reply.body.find('"', from) - from));
            }
        });
        ASSERT_TRUE(server.Start());
    }
    // Adds the collected connection tokens and the device id to the test's own secrets. Call it
    // after the connections were made, or their tokens are not in the list yet.
    std::vector<std::string> Secrets(std::vector<std::string> more) {
        std::lock_guard lock(secretsMutex);
        more.insert(more.end(), connectionTokens.begin(), connectionTokens.end());
        more.push_back(kDevice);
        return more;
    }

    void Compose(fakeserver::HubOptions options = {}, bool debug = true) {
        tokens->held->accessToken = "access-secret-1";
        // A hub without a requirement of its own demands exactly the token set above, so a
        // connection that omits the header fails in these tests too. A test that wants a refusal
        // passes a different value.
        if (!options.requiredAuthorization) options.requiredAuthorization = "Bearer access-secret-1";
        server.AddHub(kPath, options);
        // The installer's fields are set inside the scene's setup, before its bindings are
        // installed. The lines after this call already use the preprocessor and the container, so
        // the scene must be fully loaded when it returns.
        t.engine->LoadScene("main", [this, debug](engine::Scene& s) {
            auto& context = s.CreateObject("SceneContext").AddComponent<engine::SceneContext>();
            auto& installer = context.AddInstaller<TestInstaller>();
            installer.debug = debug;
            installer.tokens = tokens;
            installer.preprocessor = &preprocessor;
        });
        preprocessor->onInvalidateAccessToken = [this] { ++invalidTokenReactions; };
        // The login check is passed as a function, so a test can flip the flag between two starts
        // of the same service.
        service = std::make_unique<TestHubService>(server.baseUrl() + kPath, std::make_shared<Device>(), tokens, box,
                                                   [this] { return loggedIn; },
                                                   HubDependencies::From(*engine::SceneContext::Of(*t.engine)));
        service->frame = [this] { return t.engine->time().frameCount; };
        // The journal records the order of reports, which lets a test see a missing, doubled or
        // wrong one by comparing a single list.
        service->onConnected().Subscribe([this] { journal.push_back("connected"); });
        service->onClosedPurposefully().Subscribe([this] { journal.push_back("closed"); });
        service->onFailedPurposefully().Subscribe([this] { journal.push_back("failed"); });
    }
    // Stops the hub through the normal route and steps frames until the stop has ended, while the
    // engine and the server still exist. It may run twice: one test calls it by hand, and the
    // second run finds no service and does nothing.
    void TearDown() override {
        if (service) {
            bool stopped = false;
            service->StopHub([&] { stopped = true; });
            StepUntil([&] { return stopped; });
            service.reset();
        }
    }

    // Frames of zero length (game time stands still) until the condition holds; bounded.
    template <class F>
    bool StepUntil(F condition, std::chrono::milliseconds limit = 5s) {
        // The limit is measured on the real clock, because game time does not move during
        // zero-length frames.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition() && std::chrono::steady_clock::now() < end) {
            // Steps a frame so that results queued by the client's thread get to run, without
            // bringing any retry timer closer.
            t.Step(1, 0.0);
            std::this_thread::yield();
        }
        // Asks once more after the loop, so a condition that came true at the last moment still
        // counts.
        return condition();
    }
    // False means that the start did not report success within the limit.
    bool StartAndWait() {
        bool started = false;
        service->StartHub([&] { started = true; });
        return StepUntil([&] { return started; });
    }
    // A connection attempt begins with one negotiate request, so this number is the number of
    // attempts the server has seen.
    std::size_t Negotiations() const {
        std::size_t n = 0;
        for (const auto& r : server.requests())
            if (r.path == std::string(kPath) + "/negotiate") ++n;
        return n;
    }
    // Compares whole lines, for messages whose text is fixed.
    std::size_t Count(engine::LogLevel level, const std::string& text) const {
        std::size_t n = 0;
        for (const auto& line : t.engine->log().Texts(level))
            if (line == text) ++n;
        return n;
    }
    // For lines with a variable tail. Searching backwards from position 0 can match only at the
    // very start of the line.
    std::size_t CountStarting(engine::LogLevel level, const std::string& prefix) const {
        std::size_t n = 0;
        for (const auto& line : t.engine->log().Texts(level))
            if (line.rfind(prefix, 0) == 0) ++n;
        return n;
    }
    // No secret of the connection reached any log line.
    void ExpectNoSecretLogged(const std::vector<std::string>& secrets) const {
        for (auto level : {engine::LogLevel::Plain, engine::LogLevel::Warning, engine::LogLevel::Error})
            for (const auto& line : t.engine->log().Texts(level))
                for (const auto& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }

    // The mutex and the list are declared before the server so that they are destroyed after it;
    // the server's observer uses both.
    std::mutex secretsMutex;
    std::vector<std::string> connectionTokens;
    fakeserver::FakeGameServer server;
    enginetest::TestEngine t;
    std::shared_ptr<Tokens> tokens = std::make_shared<Tokens>();
    std::shared_ptr<ProgressBox> box = std::make_shared<ProgressBox>();
    std::shared_ptr<Mafia::Services::Infrastructure::ResponsePreprocessorService> preprocessor;
    // Declared after the engine, the server and the collaborators it was built with, and therefore
    // destroyed before them.
    std::unique_ptr<TestHubService> service;
    bool loggedIn = true;
    int invalidTokenReactions = 0;
    std::vector<std::string> journal;
};

}  // namespace

using engine::LogLevel;

TEST_F(Hubs, ThreadedRetriesEveryFiveSecondsUnderOneBoxWithTheTokenOfEachAttempt) {
    fakeserver::HubOptions refusing;
    // Each negotiate request gets a 503, which counts as a failure worth retrying, in contrast to
    // a refused token.
    refusing.negotiateReply = fakeserver::Reply{.status = 503};
    Compose(refusing);
    bool started = false;
    service->StartHub([&] { started = true; });
    // Checked before any frame has run: the box must appear within the call itself.
    EXPECT_EQ(box->shown, 1);
    EXPECT_EQ(box->texts, (std::vector<std::string>{"درحال ایجاد کانکشن...", "لطفا صبر کنید"}));

    for (std::size_t failure = 1; failure <= 3; ++failure) {
        SCOPED_TRACE(failure);
        ASSERT_TRUE(StepUntil([&] { return Count(LogLevel::Plain, "Start failed. retrying in 5 seconds...") == failure; }));
        EXPECT_EQ(CountStarting(LogLevel::Error, "Start error: "), failure);
        ASSERT_EQ(Negotiations(), failure);
        // Stops just short of the 5 seconds, then gives zero-length frames to anything that might
        // fire early.
        t.Step(1, 4.9);
        t.Step(5, 0.0);
        EXPECT_EQ(Negotiations(), failure) << "an attempt before its 5 seconds";
        EXPECT_EQ(box->hidden, 0);
        EXPECT_FALSE(started);
        if (failure == 3) {
            // The token is renewed while the start retries; the next attempt carries it.
            tokens->held->accessToken = "access-secret-2";
            // Registers the same path again without the refusing reply, so the fourth attempt can
            // succeed, but only with the new token.
            server.AddHub(kPath, {.requiredAuthorization = "Bearer access-secret-2"});
        }
        // Brings the waiting time to 5.1 seconds, past the limit, so the next attempt has to reach
        // the server.
        t.Step(1, 0.2);
        ASSERT_TRUE(StepUntil([&] { return Negotiations() == failure + 1; }));
    }
    ASSERT_TRUE(StepUntil([&] { return started; }));
    EXPECT_EQ(journal, (std::vector<std::string>{"connected"}));
    // Four attempts share one box, shown at the first and hidden after the last.
    EXPECT_EQ(box->shown, 1);
    EXPECT_EQ(box->hidden, 1);
    EXPECT_EQ(Count(LogLevel::Plain, "Started connection"), 1u);
    const auto last = server.requests().back();
    EXPECT_EQ(last.header("Authorization"), "Bearer access-secret-2");
    EXPECT_EQ(last.header("UniqueId"), kDevice);
    ExpectNoSecretLogged(Secrets({"access-secret-1", "access-secret-2"}));
}

TEST_F(Hubs, ThreadedStartHubOnlyWhenSignedInAndWithoutAHub) {
    Compose();
    loggedIn = false;
    bool first = false, second = false;
    service->StartHub([&] { first = true; });
    // Signed out, the start does nothing: no hub, no box, and its callback is not kept for later.
    EXPECT_FALSE(service->hasHub());
    EXPECT_EQ(box->shown, 0);

    loggedIn = true;
    service->StartHub([&] { first = true; });
    // Comes while the first start is under way, so it is dropped, and its callback must not run
    // even once the hub is connected.
    service->StartHub([&] { second = true; });
    ASSERT_TRUE(StepUntil([&] { return first; }));
    // Further frames after the first success, so that a late second callback would be caught.
    t.Step(5, 0.0);
    EXPECT_FALSE(second);
    EXPECT_EQ(box->shown, 1);
    EXPECT_EQ(Negotiations(), 1u);
}

TEST_F(Hubs, ThreadedAStopEndsAsClosedAnyOtherEndAsFailed) {
    Compose();
    struct Case {
        const char* name;
        std::function<void()> end;
        const char* report;
    };
    // Four ways for the server side to end the connection, with and without a proper goodbye, and
    // one end asked for by the client. Only the last may report "closed".
    const std::vector<Case> cases = {
        {"Close message", [&] { server.HubClose(kPath); }, "failed"},
        {"Close message with an error", [&] { server.HubClose(kPath, "server shutting down"); }, "failed"},
        {"WebSocket close 1011", [&] { server.HubCloseWebSocket(kPath, 1011); }, "failed"},
        {"dropped TCP connection", [&] { server.HubDrop(kPath); }, "failed"},
        {"client stop", [&] { service->StopHub(nullptr); }, "closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // A new start after each end reconnects with a new hub object.
        ASSERT_TRUE(StartAndWait());
        // The server's view can lag behind the client's. Ending the connection before the server
        // knows its client could hit nobody.
        ASSERT_TRUE(server.WaitForHubClients(kPath, 1, 2s));
        journal.clear();
        c.end();
        // Waits for the report and for the hub to be gone, because a start is ignored while a hub
        // still exists.
        ASSERT_TRUE(StepUntil([&] { return !journal.empty() && !service->hasHub(); }));
        // Room for a second report, which the exact comparison of the journal would then reveal.
        t.Step(3, 0.0);
        EXPECT_EQ(journal, (std::vector<std::string>{c.report}));
        // The next round waits for one client, and a leftover from this round would satisfy that
        // wait too early.
        ASSERT_TRUE(server.WaitForNoHubClients(kPath, 2s));
    }
    EXPECT_EQ(Count(LogLevel::Plain, "Connection failed..."), 4u);
    EXPECT_EQ(Count(LogLevel::Plain, "Connection closed"), 1u);
    EXPECT_EQ(Count(LogLevel::Plain, "Stopping Connection"), 1u);
}

TEST_F(Hubs, ThreadedMessagesAreQueuedWithoutWaitingAndRunInOrder) {
    Compose();
    ASSERT_TRUE(StartAndWait());
    std::vector<std::string> seen;
    service->counted.Subscribe([&](const std::string& line) { seen.push_back(line); });
    // Unreadable ones (a text, a null, a missing argument) raise nothing and do not stop the rest.
    for (const char* arguments : {"[1]", R"(["x"])", "[2]", "[null]", "[]", "[3]"})
        ASSERT_TRUE(server.HubInvoke(kPath, "Counted", arguments));

    // No frame runs meanwhile: the receive thread queues every subscriber's call and every
    // log line of the six messages without waiting for the main thread (three readable ones
    // with two subscribers and a received line each, three unreadable lines).
    auto& queue = t.engine->mainThread();
    // This wait must not step the engine, since a frame would empty the queue that is being
    // counted.
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (queue.pending() < 12 && std::chrono::steady_clock::now() < end) std::this_thread::yield();
    ASSERT_EQ(queue.pending(), 12u);
    t.Step(1, 0.0);
    ASSERT_EQ(seen.size(), 6u) << "one frame takes the whole burst";

    // Read after the step, this is the frame in which the queue was emptied. The same suffix on
    // all six entries proves that they ran in that one frame.
    const auto frame = "@" + std::to_string(t.engine->time().frameCount);
    const std::vector<std::string> order = {"first:1", "second:1", "first:2", "second:2", "first:3", "second:3"};
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], order[i] + frame);
    EXPECT_EQ(Count(LogLevel::Plain, "SSE Received: Counted params: [2]"), 1u);
    EXPECT_EQ(CountStarting(LogLevel::Plain, "SSE Received: "), 3u);
    EXPECT_EQ(CountStarting(LogLevel::Error, "SSE Unreadable: Counted"), 3u);
}

// Whole states still waiting for the main thread are taken as the last alone, but only while
// nothing else came between: a per-action message keeps its place, and every state is logged.
TEST_F(Hubs, ThreadedConsecutiveStatesWaitingAreTakenAsTheLastInOrderWithTheRest) {
    Compose();
    ASSERT_TRUE(StartAndWait());
    std::vector<std::string> seen;
    service->stated.Subscribe([&](std::int32_t n) { seen.push_back("state " + std::to_string(n)); });
    // Keeps one of the two subscribers and cuts off the frame, so "first:9@12" is recorded as
    // "first:9" and each message appears once.
    service->counted.Subscribe([&](const std::string& line) {
        if (line.rfind("first:", 0) == 0) seen.push_back(line.substr(0, line.find('@')));
    });
    for (const char* state : {"[1]", "[2]"}) ASSERT_TRUE(server.HubInvoke(kPath, "Stated", state));
    ASSERT_TRUE(server.HubInvoke(kPath, "Counted", "[9]"));
    for (const char* state : {"[3]", "[4]"}) ASSERT_TRUE(server.HubInvoke(kPath, "Stated", state));
    ASSERT_TRUE(server.HubInvoke(kPath, "Counted", "[10]"));
    // Two state items and two messages of three items each (a line, two subscribers).
    auto& queue = t.engine->mainThread();
    // As above, the queue has to fill without a frame; a step between two states would deliver the
    // first one and leave nothing to collapse.
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (queue.pending() < 8 && std::chrono::steady_clock::now() < end) std::this_thread::yield();
    ASSERT_EQ(queue.pending(), 8u);
    t.Step(1, 0.0);
    // States 1 and 3 are replaced by their successors 2 and 4. The 9 between them keeps its place,
    // so state 4 may not move forward and replace state 2.
    EXPECT_EQ(seen, (std::vector<std::string>{"state 2", "first:9", "state 4", "first:10"}));
    // Collapsing affects delivery alone: the log still holds all four states.
    EXPECT_EQ(CountStarting(LogLevel::Plain, "SSE Received: Stated"), 4u);
}

TEST_F(Hubs, ThreadedVoiceTokensAreDeliveredButNeverLogged) {
    for (const bool debug : {true, false}) {
        SCOPED_TRACE(debug);
        // The second round expects no received line, and one left from the first round would break
        // that count.
        t.engine->log().Clear();
        Compose({}, debug);
        ASSERT_TRUE(StartAndWait());
        std::vector<Team> teams;
        service->teamIntroduced.Subscribe([&](const Team& team) { teams.push_back(team); });
        // Tokens sit at four places: at the top, in a member, under a key with a capital V, and
        // inside a field that the structs do not know. Delivery has to read the capitalised key,
        // and logging has to remove all four.
        ASSERT_TRUE(server.HubInvoke(kPath, "TeamIntroduced",
                                     R"([{"name":"red","voiceToken":"vt-top","members":[{"id":1,"voiceToken":"vt-1"},)"
                                     R"({"id":2,"VoiceToken":"vt-2","extra":[{"voiceToken":"vt-3"}]}]}])"));
        ASSERT_TRUE(StepUntil([&] { return teams.size() == 1; }));
        EXPECT_EQ(teams[0].voiceToken, "vt-top");
        ASSERT_EQ(teams[0].members.size(), 2u);
        EXPECT_EQ(teams[0].members[1].voiceToken, "vt-2");
        // The key disappears together with its value, leaving an empty object where it was the
        // only one. The unknown field stays in the line, so the filter works on the raw message
        // and not on the decoded struct.
        const std::string line = R"(SSE Received: TeamIntroduced params: [{"name":"red","members":[{"id":1},{"id":2,"extra":[{}]}]}])";
        EXPECT_EQ(Count(LogLevel::Plain, line), debug ? 1u : 0u);
        // The shared prefix covers all four voice tokens at once. This holds in both rounds, with
        // and without the received line.
        ExpectNoSecretLogged(Secrets({"vt-", "access-secret-1"}));
        // Ends this round's connection so that the next Compose can build a new scene and service.
        TearDown();
    }
}

// A null where a number is expected keeps the default and is logged with its place; the
// message is still raised.
TEST_F(Hubs, ThreadedANullNumberInAMessageReadsAsItsDefaultAndIsLogged) {
    Compose();
    ASSERT_TRUE(StartAndWait());
    std::vector<Team> teams;
    service->teamIntroduced.Subscribe([&](const Team& team) { teams.push_back(team); });
    // Nulls in three kinds of slot: a text, an optional and a number. The valid member in front
    // shows that one bad entry does not disturb its neighbours.
    ASSERT_TRUE(server.HubInvoke(kPath, "TeamIntroduced",
                                 R"([{"name":null,"voiceToken":null,"members":[{"id":7},{"id":null}]}])"));
    ASSERT_TRUE(StepUntil([&] { return teams.size() == 1; }));
    ASSERT_EQ(teams[0].members.size(), 2u);
    EXPECT_EQ(teams[0].members[0].id, 7);
    // Zero is the default given in the struct, kept because the null did not overwrite it.
    EXPECT_EQ(teams[0].members[1].id, 0);
    EXPECT_FALSE(teams[0].voiceToken);
    // Only the number is a slot that cannot hold none; the text and the optional can.
    EXPECT_EQ(Count(LogLevel::Error, "SSE Null read as default: TeamIntroduced: [0].members[1].id"), 1u);
    EXPECT_EQ(CountStarting(LogLevel::Error, "SSE Unreadable"), 0u);
}

// Describes one moment at which to stop: what the hub does to keep the start from finishing, and
// which sign tells that this moment has come.
struct StopCase {
    const char* name;
    fakeserver::HubOptions options;
    bool waitForFailure;  // stop between attempts, else while one is under way
};

class HubsStopDuringStart : public Hubs, public ::testing::WithParamInterface<StopCase> {};

// A stop must cancel a start wherever it stands, in the pause before a retry or inside an attempt
// whose handshake gets no answer.
TEST_P(HubsStopDuringStart, ThreadedEndsTheStartHidesTheBoxAndSkipsItsCallback) {
    Compose(GetParam().options);
    bool started = false, stopped = false;
    service->StartHub([&] { started = true; });
    if (GetParam().waitForFailure)
        ASSERT_TRUE(StepUntil([&] { return CountStarting(LogLevel::Plain, "Start failed.") == 1; }));
    else
        ASSERT_TRUE(StepUntil([&] { return !server.hubMessages(kPath).empty(); }));  // the handshake, unanswered
    // Taken before the stop, so any later attempt shows up as a higher number.
    const auto attempts = Negotiations();
    service->StopHub([&] { stopped = true; });
    // Two things are awaited, the stop's callback and the hidden box, as no order between them is
    // assumed.
    ASSERT_TRUE(StepUntil([&] { return stopped && box->hidden == 1; }));
    EXPECT_FALSE(service->hasHub());

    // Each of these frames is longer than the 5-second delay, so a retry timer that survived the
    // stop would fire here.
    t.Step(1, 6.0);
    t.Step(1, 6.0);
    t.Step(10, 0.0);
    EXPECT_EQ(Negotiations(), attempts) << "a retry after the stop";
    EXPECT_FALSE(started);
    EXPECT_EQ(box->hidden, 1);
    // Whether the stop reports "closed" is left open, but "connected" or "failed" would be wrong
    // after a cancelled start.
    EXPECT_TRUE(journal.empty() || journal == std::vector<std::string>{"closed"});
}

// The names become part of the test names, and GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(
    Cases, HubsStopDuringStart,
    ::testing::Values(StopCase{"BetweenAttempts", {.negotiateReply = fakeserver::Reply{.status = 503}}, true},
                      StopCase{"DuringAnAttempt", {.answerHandshake = false}, false}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST_F(Hubs, ThreadedAQuickStopAndStartKeepsTheNewConnection) {
    Compose();
    // The check for exactly one call further down also covers this line: a call made without a hub
    // must not be kept and sent once there is one.
    service->Call("Hello", boost::json::array{0});  // no hub: dropped
    ASSERT_TRUE(StartAndWait());
    // A page that starts again as soon as the stop is reported: the stop's own end, which
    // comes later, must not drop the new hub.
    bool restarted = false, stopped = false;
    // The restart happens inside the report of the stop, the earliest point at which a page could
    // ask for it.
    service->onClosedPurposefully().Subscribe([&] { service->StartHub([&] { restarted = true; }); });
    service->StopHub([&] { stopped = true; });
    ASSERT_TRUE(StepUntil([&] { return stopped && restarted; }));
    // Gives the old stop time to finish completely; its late clean-up is what could wrongly take
    // away the new hub.
    t.Step(5, 0.0);
    EXPECT_TRUE(service->hasHub());
    // Exactly one client on the server means that the old connection is gone and the new one is
    // there.
    ASSERT_TRUE(StepUntil([&] { return server.HubClientCount(kPath) == 1; }));

    service->Call("Hello", boost::json::array{1, "a"});
    ASSERT_TRUE(server.WaitForHubMessages(kPath, 1, 2s, fakeserver::kHubInvocation));
    std::vector<fakeserver::HubMessage> calls;
    // The record also holds other message types, such as the handshake, so only invocations are
    // counted.
    for (const auto& m : server.hubMessages(kPath))
        if (m.type == fakeserver::kHubInvocation) calls.push_back(m);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].target, "Hello");
    EXPECT_EQ(calls[0].arguments, R"([1,"a"])");
    // Two successful starts, each with its own box, and both boxes hidden again.
    EXPECT_EQ(box->shown, 2);
    EXPECT_EQ(box->hidden, 2);
}

// A player who leaves a game and enters the next at once: the start comes while the old hub
// is still stopping. It waits for that stop and then connects; it is never dropped.
TEST_F(Hubs, ThreadedAStartWhileTheHubStopsConnectsOnceTheStopHasEnded) {
    Compose();
    ASSERT_TRUE(StartAndWait());
    ASSERT_TRUE(server.WaitForHubClients(kPath, 1, 2s));
    bool stopped = false, started = false;
    service->StopHub([&] { stopped = true; });
    // No frame lies between the stop and the two starts, so the stop cannot have ended yet. Both
    // forms of starting, with a callback and as a task, have to wait for it and then complete.
    service->StartHub([&] { started = true; });
    auto task = service->StartHubAsync();
    ASSERT_TRUE(StepUntil([&] { return stopped && started && task.IsCompleted(); }));
    EXPECT_TRUE(service->hasHub());
    ASSERT_TRUE(StepUntil([&] { return server.HubClientCount(kPath) == 1; }));
    // One negotiation belongs to the first start and one to the restart; a third would mean that
    // the two waiting starts each opened a connection.
    EXPECT_EQ(Negotiations(), 2u) << "one new connection for both starts";
}

TEST_F(Hubs, ThreadedARefusedTokenStopsTheRetriesAndInvalidatesIt) {
    // The hub demands a token that the client does not have, so the very first negotiate request
    // is refused.
    Compose({.requiredAuthorization = "Bearer someone-else"});
    bool started = false;
    service->StartHub([&] { started = true; });
    // No callback announces this end, so the hidden box serves as the sign that the start has
    // given up.
    ASSERT_TRUE(StepUntil([&] { return box->hidden == 1; }));
    EXPECT_FALSE(started);
    EXPECT_FALSE(service->hasHub());
    // The refusal takes the same route as an invalid token in a REST reply: the reaction runs once
    // and the stored token is cleared, so trying again with it would be pointless.
    EXPECT_EQ(invalidTokenReactions, 1);
    EXPECT_EQ(tokens->held->accessToken, std::nullopt);
    EXPECT_EQ(Count(LogLevel::Plain, "Start failed. retrying in 5 seconds..."), 0u);

    // Longer than the retry delay, to show that no further attempt was scheduled.
    t.Step(1, 6.0);
    t.Step(10, 0.0);
    EXPECT_EQ(Negotiations(), 1u);
    ExpectNoSecretLogged(Secrets({"access-secret-1"}));
}
