// The rewarded video over the ad network's stand-in.

#include "bridges_support.hpp"

using namespace bridgestest;
using Ads::RewardedScene;

namespace {

// Passed to Request and expected back unchanged, both in the network's list of requested zones and
// at the end of the log lines.
constexpr const char* kZone = "5f0c2a9e8b7d6c5a4f3e2d1c";

// Collects the callbacks' names in the order they run. The lambdas hold `this` and the bare `name`
// pointer, so the object must outlive the video and the names must be string literals or live as
// long.
struct Outcomes {
    std::vector<std::string> seen;
    std::function<void()> Note(const char* name) {
        return [this, name] { seen.push_back(name); };
    }
};

}  // namespace

TEST_F(Bridges, ShowWithoutAReadyVideoFailsAtOnce) {
    Outcomes outcomes;
    RewardedScene::Show(outcomes.Note("success"), outcomes.Note("end"), outcomes.Note("failure"));
    // The exact list also shows that neither "success" nor "end" accompanies the failure.
    EXPECT_EQ(outcomes.seen, std::vector<std::string>{"failure"});
    EXPECT_TRUE(ep::RewardedVideoNetwork::Instance().shownResponses().empty()) << "the network is not asked";
    RewardedScene::Show(nullptr, nullptr, nullptr);  // callbacks are optional
}

TEST_F(Bridges, RequestShowsTheVideoAndEveryEndingClearsTheReadyVideo) {
    struct Case {
        const char* name;
        // Ends the video that is showing. Completing gives the reward and then the end, skipping
        // gives the end alone, and a failed show gives the failure without an end.
        std::function<void(ep::RewardedVideoNetwork&)> play;
        std::vector<std::string> outcomes;
        std::vector<std::string> logs;
    };
    const std::string zone = kZone;
    const std::vector<Case> cases = {
        {"completed",
         [](auto& n) { n.Complete(); },
         {"success", "end"},
         {"on response response-1", "onOpenAd " + zone, "onReward " + zone, "onCloseAd " + zone}},
        {"skipped",
         [](auto& n) { n.Skip(); },
         {"end"},
         {"on response response-1", "onOpenAd " + zone, "onCloseAd " + zone}},
        {"failed", [](auto& n) { n.FailShow("player crashed"); }, {"failure"},
         {"on response response-1", "onError player crashed"}},
    };
    auto& network = ep::RewardedVideoNetwork::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Also restarts the numbering of responses, which is why every case can expect
        // "response-1".
        network.Reset();
        t.engine->log().Clear();
        Outcomes outcomes;
        // Request takes success, failure, end, while Show takes success, end, failure. The
        // callbacks share one type, so a swapped pair compiles and is noticed only through the
        // recorded names.
        RewardedScene::Request(kZone, outcomes.Note("success"), outcomes.Note("failure"), outcomes.Note("end"));
        EXPECT_EQ(network.requestedZones(), std::vector<std::string>{kZone});
        ASSERT_EQ(network.Load(), "response-1");
        EXPECT_EQ(RewardedScene::adId(), "response-1");
        ASSERT_TRUE(network.showing()) << "a loaded video is shown at once";
        EXPECT_EQ(network.shownResponses(), std::vector<std::string>{"response-1"});

        c.play(network);
        EXPECT_EQ(outcomes.seen, c.outcomes);
        EXPECT_EQ(Plain(), c.logs);
        // Show goes by this id: once an ending has emptied it, the call below fails at once.
        EXPECT_EQ(RewardedScene::adId(), "");

        outcomes.seen.clear();
        RewardedScene::Show(outcomes.Note("success"), outcomes.Note("end"), outcomes.Note("failure"));
        EXPECT_EQ(outcomes.seen, std::vector<std::string>{"failure"}) << "no video is ready any more";
    }
}

TEST_F(Bridges, ARequestErrorReportsFailureAndClearsTheReadyVideo) {
    auto& network = ep::RewardedVideoNetwork::Instance();
    Outcomes outcomes;
    RewardedScene::Request(kZone, outcomes.Note("success"), outcomes.Note("failure"), outcomes.Note("end"));
    network.Load();  // a video is showing; a second request fails to load meanwhile
    // The second request has callback names of its own, so the list below tells which request was
    // answered.
    RewardedScene::Request(kZone, outcomes.Note("success2"), outcomes.Note("failure2"), outcomes.Note("end2"));
    ASSERT_TRUE(network.FailLoad("no fill"));
    // The load error belongs to the second request; the first one's callbacks stay silent, as its
    // video has not ended.
    EXPECT_EQ(outcomes.seen, std::vector<std::string>{"failure2"});
    // The id of the first video is cleared too, even though that video is still on screen.
    EXPECT_EQ(RewardedScene::adId(), "");
    EXPECT_TRUE(t.engine->log().Contains("Error no fill"));
}
