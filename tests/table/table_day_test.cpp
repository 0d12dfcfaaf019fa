// A whole scripted day played as a person plays it: the fake servers' scripted RolePlaying game
// runs the phases, the player acts through the terminal's commands on the composed client, and
// the game answers each call as the server does (the next phase, the confirmations).

#include "table_support.hpp"

#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/Game/BaseVoteButton.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/RolePlayingFooter.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingTable.hpp"
#include "fakeserver/ScriptedGame.hpp"

using namespace tabletest;
using T = Mafia::Services::HubService::Models::RolePlayingGameEventType;

namespace {

class ScriptedDayTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        // Phases long enough never to end by themselves: the test ends each one, or the
        // player's own call does.
        game = std::make_unique<fakeserver::ScriptedGame>(
            client->server, nullptr,
            fakeserver::RolePlayingDemoGame({.gameId = kGameId, .ownUserId = kMe, .seats = 6, .phase = 600s}));
        game->Start();
    }
    void TearDown() override { game.reset(); }

    T Type() const {
        const auto data = games->rolePlayingData();
        return data && data->events ? data->events->type : T(-1);
    }
    // Steps until the table shows a newer state of the type.
    bool Shows(T type, const std::shared_ptr<const Mafia::Services::Game::Models::RolePlayingGameModelService>& before) {
        return client->StepUntil([&] { return games->rolePlayingData() != before && Type() == type; });
    }
    // The game ends the phase; the table shows the next one.
    void Advance(T type) {
        const auto before = games->rolePlayingData();
        game->EndPhase();
        ASSERT_TRUE(Shows(type, before)) << "type " << static_cast<int>(Type()) << " instead of " << static_cast<int>(type);
        client->t.Step(3);
    }
    void Command(const std::string& line) {
        ASSERT_TRUE(client->Run({line}));
        ASSERT_TRUE(client->session->failures().empty()) << client->output();
        ASSERT_EQ(client->output().find("\n! "), std::string::npos) << client->output();
    }
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const auto& m : client->server.hubMessages(kHub))
            if (m.type == fakeserver::kHubInvocation) calls.push_back(m.target + m.arguments);
        return calls;
    }
    bool Called(const std::string& call) {
        return client->StepUntil([&] {
            const auto calls = Calls();
            return std::find(calls.begin(), calls.end(), call) != calls.end();
        });
    }

    std::unique_ptr<fakeserver::ScriptedGame> game;
};

}  // namespace

TEST_F(ScriptedDayTest, ADayOfTurnsAChallengeAVoteAndADefencePlayedThroughTheTerminal) {
    auto* footer = page->footer();
    ASSERT_TRUE(Shows(T::ShowingRole, nullptr));
    Advance(T::IntroductionDayStarted);
    Advance(T::DayStarted);

    // The own turn: "next" ends it at once, and seat 2, whose challenge request came in the
    // turn, speaks in the challenge that follows.
    Advance(T::PlayerTurnStarted);
    EXPECT_EQ(games->rolePlayingData()->events->playerTurnStartedEvent->playerId, kMe);
    const auto ownTurn = games->rolePlayingData();
    Command("press _nextButton");
    ASSERT_TRUE(Called("GoNext[]"));
    ASSERT_TRUE(Shows(T::ChallengeStarted, ownTurn)) << "the turn ended at the player's call";
    EXPECT_TRUE(client->WaitForScreen("نوبت چالش")) << client->Screen();

    // Seat 2's turn: the player asks for a challenge; the server's confirmation turns the
    // button off.
    Advance(T::PlayerTurnStarted);
    EXPECT_EQ(games->rolePlayingData()->events->playerTurnStartedEvent->playerId, kMe + 1);
    Command("press _challengeButton");
    ASSERT_TRUE(Called("RequestChallenge[1002]"));
    auto* challenge = footer->gameObject().GetComponentInChildren<Mafia::Presentation::Main::Game::ChallengeButton>(true);
    ASSERT_NE(challenge, nullptr);
    EXPECT_TRUE(client->StepUntil([&] { return !challenge->clickable(); }));
    for (int seat = 3; seat <= 6; ++seat) Advance(T::PlayerTurnStarted);

    // The vote on seat 2, its defence and the vote after it.
    Advance(T::VotingStarted);
    Command("press _voteButton");
    ASSERT_TRUE(Called("VoteToGoOut[1002]"));
    auto* vote = footer->gameObject().GetComponentInChildren<Mafia::Presentation::Main::Game::VoteButton>(true);
    ASSERT_NE(vote, nullptr);
    EXPECT_TRUE(client->StepUntil([&] { return !vote->clickable(); }));
    Advance(T::DefendingStarted);
    EXPECT_TRUE(client->WaitForScreen("دفاعیه")) << client->Screen();
    Advance(T::DefenseVotingStarted);
    Command("press _defenseVoteButton");
    ASSERT_TRUE(Called("VoteToGoToDefense[1002]"));

    // Nobody leaves: the exit box says so, and it stays until its phase ends.
    Advance(T::PlayerExitResultStarted);
    auto* box = page->table()->messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(client->WaitForScreen("هیچ کس از بازی خارج نشد")) << client->Screen();

    EXPECT_EQ(Calls(), (std::vector<std::string>{"GoNext[]", "RequestChallenge[1002]", "VoteToGoOut[1002]",
                                                 "VoteToGoToDefense[1002]"}));
}
