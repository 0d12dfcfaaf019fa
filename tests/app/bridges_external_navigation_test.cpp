// The main hub stopped around an action outside the application, and the rewarded video.

#include "bridges_support.hpp"

#include <stdexcept>

using namespace bridgestest;
using ExternalNavigation::ExternalActionState;
using ExternalNavigation::ExternalNavigationService;

namespace {

// The tests only check that this zone reaches the ad network unchanged.
constexpr const char* kZone = "5f0c2a9e8b7d6c5a4f3e2d1c";

// Keeps the same service twice: as the interface other code uses, and as the scene component whose
// state can be read. The hub and the actions write into one journal, so a single comparison checks
// what happened and in which order.
class BridgesNavigation : public Bridges {
protected:
    void SetUp() override {
        Bridges::SetUp();
        Compose();
        navigation = Resolve<ExternalNavigation::IExternalNavigationService>();
        component = t.scene().FindRoot("ExternalNavigationService")->GetComponent<ExternalNavigationService>();
    }
    // The action only adds its name to the journal. It captures the fixture, so it must not run
    // after the test has ended.
    std::function<void()> Action(const char* name) {
        return [this, name] { journal.push_back(name); };
    }
    std::shared_ptr<ExternalNavigation::IExternalNavigationService> navigation;
    ExternalNavigationService* component = nullptr;
};

}  // namespace

// Walks through the three states in order, Idle to StoppingMainHub to WaitingForReturn and back to
// Idle, and tries a call that does not fit at each stage. Such calls are dropped, not queued, so
// "second" does not run later either.
TEST_F(BridgesNavigation, TheActionRunsOnceTheHubHasStoppedAndTheHubStartsAgainWhenItCompletes) {
    navigation->BeginExternalAction(Action("first"));
    EXPECT_EQ(journal, std::vector<std::string>{"StopHub"}) << "the action waits for the hub to stop";
    EXPECT_EQ(component->state(), ExternalActionState::StoppingMainHub);

    navigation->BeginExternalAction(Action("second"));  // not idle: ignored
    navigation->CompleteExternalAction();               // still stopping: ignored
    EXPECT_EQ(component->state(), ExternalActionState::StoppingMainHub);

    // The hub's stop stays pending until the test ends it here, and this is what releases the
    // action.
    hub->FinishStop();
    EXPECT_EQ(journal, (std::vector<std::string>{"StopHub", "first"}));
    EXPECT_EQ(component->state(), ExternalActionState::WaitingForReturn);

    navigation->CompleteExternalAction();
    navigation->CompleteExternalAction();  // idle again: ignored
    EXPECT_EQ(journal, (std::vector<std::string>{"StopHub", "first", "StartHub"}))
        << "the second action never runs; the hub starts once, without a callback";
    EXPECT_EQ(component->state(), ExternalActionState::Idle);
}

// Even without a connection the hub is asked to stop, but it answers at once, so Begin returns
// with the action already run and the state waiting.
TEST_F(BridgesNavigation, WithNoHubRunningTheActionRunsInsideBegin) {
    hub->connected = false;
    navigation->BeginExternalAction(Action("action"));
    EXPECT_EQ(journal, (std::vector<std::string>{"StopHub", "action"}));
    EXPECT_EQ(component->state(), ExternalActionState::WaitingForReturn);

    navigation->BeginExternalAction(nullptr);  // no action while waiting: ignored
    navigation->CompleteExternalAction();
    // A begin without an action must not stop the hub, since nothing would follow that could start
    // it again. The journal would show a second StopHub.
    navigation->BeginExternalAction(nullptr);  // no action while idle: ignored too
    EXPECT_EQ(journal, (std::vector<std::string>{"StopHub", "action", "StartHub"}));
}

// A resume ends the action only if a pause was seen while waiting for it. A pause from before the
// action does not count, or the resume that belongs to it would start the hub while the user is
// still away.
TEST_F(BridgesNavigation, AReturnToTheApplicationRestoresTheHubOnlyAfterAPause) {
    hub->connected = false;
    t.engine->SetPaused(true);  // while idle: ignored
    navigation->BeginExternalAction(Action("action"));
    t.engine->SetPaused(false);  // a resume with no pause seen while waiting: nothing
    EXPECT_EQ(component->state(), ExternalActionState::WaitingForReturn);
    EXPECT_EQ(journal, (std::vector<std::string>{"StopHub", "action"}));

    t.engine->SetPaused(true);
    EXPECT_EQ(component->state(), ExternalActionState::WaitingForReturn);
    t.engine->SetPaused(false);
    EXPECT_EQ(component->state(), ExternalActionState::Idle);
    EXPECT_EQ(journal, (std::vector<std::string>{"StopHub", "action", "StartHub"}));

    // The return has already started the hub, so a completion that comes later finds the service
    // idle. The same goes for the pause and resume after it, and the journal stays at three
    // entries.
    navigation->CompleteExternalAction();  // the video's end after the return: ignored
    t.engine->SetPaused(true);
    t.engine->SetPaused(false);
    EXPECT_EQ(journal.size(), 3u);
}

// An action that throws will not report its own end, so the service has to log the failure and
// start the hub itself. Otherwise the service would stay waiting with the hub stopped.
TEST_F(BridgesNavigation, AFailingActionIsLoggedAndTheHubIsRestoredOnce) {
    hub->connected = false;
    navigation->BeginExternalAction([] { throw std::runtime_error("no ad network"); });
    EXPECT_EQ(journal, (std::vector<std::string>{"StopHub", "StartHub"}));
    EXPECT_EQ(component->state(), ExternalActionState::Idle);
    EXPECT_TRUE(t.engine->log().Contains("no ad network"));

    // It completed itself before it failed: the hub is not started twice.
    journal.clear();
    // The hub was started again by the first part, so it has to be disconnected once more for the
    // action to run inside Begin.
    hub->connected = false;
    navigation->BeginExternalAction([this] {
        // The state is already Idle when the exception arrives, and the failure path must notice
        // that. Without the check the journal would end with two StartHub entries.
        navigation->CompleteExternalAction();
        throw std::runtime_error("late failure");
    });
    EXPECT_EQ(journal, (std::vector<std::string>{"StopHub", "StartHub"}));
    EXPECT_EQ(component->state(), ExternalActionState::Idle);
}

// The stop's callback may come back after the service that asked for it has been replaced. It must
// then run neither the action nor a start of the hub, so the journal keeps its single entry.
TEST_F(BridgesNavigation, AHubStopThatEndsAfterARestartReachesNothing) {
    navigation->BeginExternalAction(Action("action"));
    Resolve<Application::IApplicationService>()->Restart();
    hub->FinishStop();
    EXPECT_EQ(journal, std::vector<std::string>{"StopHub"}) << "the old service is gone; its action never runs";
}

// Plays a rewarded video as an external action with each of four endings. The hub is started
// exactly once in all of them, and the reward is given only when the video was completed, before
// the hub starts.
TEST_F(BridgesNavigation, RewardedVideoRunsWhileTheHubIsStopped) {
    struct Case {
        const char* name;
        std::function<void(ep::RewardedVideoNetwork&)> play;
        std::vector<std::string> expected;
    };
    // Each row drives the network by hand from the loaded or failed request to the end of the
    // video, then names the journal it must leave.
    const std::vector<Case> cases = {
        {"completed", [](auto& n) { n.Load(); n.Complete(); }, {"StopHub", "request", "reward", "StartHub"}},
        {"skipped", [](auto& n) { n.Load(); n.Skip(); }, {"StopHub", "request", "StartHub"}},
        {"show failed", [](auto& n) { n.Load(); n.FailShow("video broken"); }, {"StopHub", "request", "StartHub"}},
        {"not loaded", [](auto& n) { n.FailLoad("no fill"); }, {"StopHub", "request", "StartHub"}},
    };
    auto& network = ep::RewardedVideoNetwork::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // The network is shared, so its requests from the previous row are dropped. The zone check
        // below expects exactly one.
        network.Reset();
        hub->connected = true;
        // Passed for both callbacks after the reward, so whichever of them reports the end leads
        // back to the hub. A second report would find the service idle and do nothing.
        auto complete = [this] { navigation->CompleteExternalAction(); };
        navigation->BeginExternalAction([this, complete] {
            journal.push_back("request");
            Ads::RewardedScene::Request(kZone, [this] { journal.push_back("reward"); }, complete, complete);
        });
        EXPECT_EQ(network.openRequests(), 0u) << "nothing is requested while the hub runs";
        // Ending the stop runs the action, which sends the request. Before this point the network
        // must not have heard of it.
        hub->FinishStop();
        // Stops the test if no request was made, because the row's steps would then have nothing
        // to act on.
        ASSERT_EQ(network.requestedZones(), std::vector<std::string>{kZone});
        c.play(network);
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(component->state(), ExternalActionState::Idle);
        EXPECT_TRUE(hub->connected);
    }
}
