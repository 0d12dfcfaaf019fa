// The footer on the composed client: its presses reach the fake server's hub as the right calls
// with the right arguments, a night prompt's clear belongs to its own night, and a trusted
// watcher of a ranked game leaves to join as moderator even without a voice client, and the home
// page then joins the game as its moderator.

#include "table_support.hpp"

#include "Scripts/Domain/Enums/GameType.hpp"
#include "Scripts/Presentation/Main/Game/BaseVoteButton.hpp"
#include "Scripts/Presentation/Main/Game/CoverTargetButton.hpp"
#include "Scripts/Presentation/Main/Game/GameButtons.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/Game/TimerButton.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/GovernorButton.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/RolePlayingFooter.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableModerator.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "engine/ui/Button.hpp"
#include "fakeserver/FakeVoiceServer.hpp"

using namespace tabletest;
using Mafia::Presentation::Main::RolePlayingGame::Footer::RolePlayingFooter;
using Mafia::Services::Infrastructure::ServerTime;

namespace {

// A press on the widget's own button, as a tap would make it.
void Press(engine::Component* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->gameObject().activeInHierarchy()) << widget->gameObject().name() << " is hidden";
    auto* button = widget->gameObject().GetComponent<engine::ui::Button>();
    if (!button) button = widget->gameObject().GetComponentInChildren<engine::ui::Button>();
    ASSERT_NE(button, nullptr) << widget->gameObject().name();
    ASSERT_TRUE(TapTest::Tap(button->gameObject().engine(), *button));
}

class FooterTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        footer = page->footer();
        ASSERT_NE(footer, nullptr);
    }
    void TearDown() override { ServerTime::Reset(); }

    // The calls the server has received since the last look, as "Target[arguments]".
    std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        const auto messages = client->server.hubMessages(kHub);
        for (std::size_t i = _seen; i < messages.size(); ++i)
            if (messages[i].type == fakeserver::kHubInvocation) calls.push_back(messages[i].target + messages[i].arguments);
        _seen = messages.size();
        return calls;
    }
    std::vector<std::string> WaitForCalls(std::size_t n) {
        std::vector<std::string> calls;
        client->StepUntil([&] {
            for (auto& c : Calls()) calls.push_back(c);
            return calls.size() >= n;
        });
        client->t.Step(3);
        for (auto& c : Calls()) calls.push_back(c);
        return calls;
    }

    RolePlayingFooter* footer = nullptr;
    std::size_t _seen = 0;
};

}  // namespace

TEST_F(FooterTest, PressesReachTheHubAsTheirCallsWithThePhasesPlayer) {
    Calls();
    // Another player's turn, a challenge open to me: challenge, like, dislike.
    Push(Snapshot(8, 10, R"("playerTurnStartedEvent": {"playerId": 1004, "challengeAvailableForPlayerIds": [1001]})"));
    client->t.Step(2);
    EXPECT_EQ(footer->flags().Names(), (std::vector<std::string>{"challenge", "like", "dislike", "sticker"}));
    Press(footer->_challengeButton);
    Press(footer->_likeButton);
    EXPECT_EQ(WaitForCalls(2), (std::vector<std::string>{"RequestChallenge[1004]", "Like[]"}));
    EXPECT_FALSE(footer->_dislikeButton->isActive());  // cooling down after the like

    // My own turn: next.
    Push(Snapshot(8, 10, R"("playerTurnStartedEvent": {"playerId": 1001, "challengeAvailableForPlayerIds": []})"));
    client->t.Step(2);
    Press(footer->_nextButton);
    EXPECT_EQ(WaitForCalls(1), std::vector<std::string>{"GoNext[]"});

    // The first vote and the vote after the defence carry the player voted on.
    Push(Snapshot(8, 16, R"("votingStartedEvent": {"playerId": 1003, "isFirstPlayer": true, "voteAvailableForPlayerIds": [1001], "voterPlayerIds": []})"));
    client->t.Step(2);
    Press(footer->_voteButton);
    Push(Snapshot(8, 20, R"("defenseVotingStartedEvent": {"playerId": 1005, "isFirstPlayer": true, "voteAvailableForPlayerIds": [1001], "voterPlayerIds": []})"));
    client->t.Step(2);
    Press(footer->_defenseVoteButton);
    Push(Snapshot(8, 22, R"("statusQueryRequestStartedEvent": {"playerIds": []})"));
    client->t.Step(2);
    Press(footer->_statusQueryRequestVoteButton);
    EXPECT_EQ(WaitForCalls(3),
              (std::vector<std::string>{"VoteToGoOut[1003]", "VoteToGoToDefense[1005]", "RequestStatusQuery[]"}));

    // A vote I may not cast is shown but sends nothing.
    Push(Snapshot(8, 16, R"("votingStartedEvent": {"playerId": 1006, "isFirstPlayer": false, "voteAvailableForPlayerIds": [], "voterPlayerIds": []})"));
    client->t.Step(2);
    Press(footer->_voteButton);
    client->t.Step(10);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(FooterTest, TheGovernorCancelsOnlyAVoteThatDoesNotSendHimOut) {
    Calls();
    const auto governor = [&](std::int64_t voted) {
        return Snapshot(8, 39, R"("governorDecisionStartedEvent": {"votedPlayerId": )" + std::to_string(voted) + "}",
                        R"("player": {"role": 103})");
    };
    Push(governor(kMe));
    client->t.Step(2);
    Press(footer->_governorButton);
    client->t.Step(10);
    EXPECT_TRUE(Calls().empty());
    Push(governor(1002));
    client->t.Step(2);
    Press(footer->_governorButton);
    EXPECT_EQ(WaitForCalls(1), std::vector<std::string>{"CancelTheVote[]"});
}

TEST_F(FooterTest, ANightPromptsClearNeverHidesALaterDaysButtons) {
    Mafia::Presentation::Main::RolePlayingGame::Players::Models::RolePlayingGameNightActionModel night;
    night.remainingSeconds = 5;
    Push(Snapshot(8, 12));
    client->t.Step(2);
    footer->SetNightData(night);
    EXPECT_EQ(footer->flags().Names(), std::vector<std::string>{"footerText"});

    Push(Snapshot(8, 10, R"("playerTurnStartedEvent": {"playerId": 1001, "challengeAvailableForPlayerIds": []})"));
    client->t.Step(2);
    ServerTime::set_now(ServerTime::now() + Mafia::Core::Time::TimeSpan::FromSeconds(6));
    client->t.Step(3);
    EXPECT_EQ(footer->flags().Names(), (std::vector<std::string>{"target", "cover", "next"}));
    EXPECT_TRUE(footer->_nextButton->gameObject().activeSelf());

    // Its own night ends on server time.
    footer->SetNightData(night);
    ServerTime::set_now(ServerTime::now() + Mafia::Core::Time::TimeSpan::FromSeconds(6));
    client->t.Step(3);
    EXPECT_TRUE(footer->flags().Names().empty());
}

TEST_F(FooterTest, ATrustedWatcherOfARankedGameLeavesToJoinAsModeratorWithoutAVoiceClient) {
    client->Resolve<Mafia::Services::Account::IAccountService>()->data()->isTrusted = true;
    Push(Snapshot(8, 8, "", ""));  // a watcher: no own part
    client->t.Step(2);
    EXPECT_FALSE(footer->_joinAsModeratorButton->gameObject().activeSelf());  // no stored game type
    games->rolePlayingData()->gameType = Mafia::Domain::Enums::GameType::Ranked;
    Push(Snapshot(8, 9, "", ""));
    client->t.Step(2);
    ASSERT_TRUE(footer->_joinAsModeratorButton->gameObject().activeSelf());

    // The server lets the watcher moderate; the snapshot it then serves seats the watcher as the
    // game's moderator and names its voice server.
    fakeserver::FakeVoiceServer voice;
    std::string error;
    ASSERT_TRUE(voice.Start(0, &error)) << error;
    std::string seated;
    for (int i = 1; i <= 8; ++i)
        seated += std::string(i > 1 ? "," : "") + R"({"id": )" + std::to_string(2000 + i) + R"(, "number": )" +
                  std::to_string(i) + R"(, "displayName": "p", "isConnected": true})";
    const std::string moderated =
        R"({"moderator": {"playerRoles": []}, "game": {"id": ")" + std::string(kGameId) +
        R"(", "gameType": 0, "dayNumber": 1, "event": {"type": 8, "remainingSeconds": 20, "totalSeconds": 30}, "players": [)" +
        seated + R"(], "moderators": [{"id": )" + std::to_string(kMe) +
        R"(, "displayName": "m", "isConnected": true, "number": 1}], "roles": [], "gifts": []}, "hostAddress": "127.0.0.1", "port": )" +
        std::to_string(voice.port()) + "}";
    client->server.AddRoute("POST", "/api/v1/Games/Leave", {.status = 200, .body = R"({"code":0})"});
    client->server.AddRoute("POST", "/api/v1/RankedGames/JoinAsModerator", {.status = 200, .body = R"({"code":0})"});
    client->server.AddRoute("GET", "/api/v1/Games/GetCustomGame",
                            {.status = 200, .body = R"({"code":0,"model":)" + moderated + "}"});
    ASSERT_TRUE(TapTest::Tap(client->engine(), footer->_joinAsModeratorButton));
    // The voice client never ran: the home page opens without waiting for a stop event.
    auto navigation = client->Resolve<Mafia::Services::Navigation::INavigationService>();
    EXPECT_TRUE(client->StepUntil([&] { return navigation->Get(PageType::HomePage).opened(); }));

    // The home page joins the game it was handed as its moderator, and the table comes back with
    // the moderator's seat.
    ASSERT_TRUE(client->StepUntil([&] { return client->RequestsTo("RankedGames/JoinAsModerator") == 1; }, 10s))
        << client->Screen();
    for (const auto& r : client->server.requests()) {
        if (r.path == "/api/v1/RankedGames/JoinAsModerator") {
            EXPECT_EQ(r.body, R"({"gameId":"rp-table"})");
        }
    }
    ASSERT_TRUE(client->StepUntil([&] { return page->opened() && players->GetModerator(kMe) != nullptr; }, 10s))
        << client->Screen();
    EXPECT_TRUE(players->GetModerator(kMe)->gameObject().activeInHierarchy());
    EXPECT_EQ(client->RequestsTo("Games/Leave"), 1u);
}
