// The day's single-action hub messages on the RolePlaying seats, on the composed client against
// the fake game server's hub: each message's mark reaches its seat (later rows see the marks of
// the earlier ones), votes count on the one candidate, the interrogation vote needs its phase,
// and the declarations move the next-speaker mark and hide the local player's own button.

#include "table_support.hpp"

#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/Game/Table/PlayerChallenge.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tabletest;

// Sends hub messages from the fake server and steps the client until a predicate on the seats
// holds. A test first pushes a snapshot that sets the turn or the vote, then hands its cases to
// Play, which runs them in order on the same table, so a predicate may build on marks left by
// earlier messages. Where a message must change nothing, or only the button, the test first waits
// for another visible sign that it was handled, and reads the state after that.
class ReactionsTest : public TableTest {
public:
    struct Case {
        const char* message;
        const char* arguments;
        std::function<bool()> holds;
    };
    // A message that cannot be sent ends this loop, but not the calling test, since ASSERT returns
    // only from its own function. A predicate that misses its 2 seconds is merely recorded, so the
    // following cases still run and may fail in its wake.
    void Play(const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.message) + " " + c.arguments);
            ASSERT_TRUE(client->server.HubInvoke(kHub, c.message, c.arguments));
            EXPECT_TRUE(client->StepUntil(c.holds, 2s));
        }
    }
    int Votes(std::int64_t id) { return Seat(id)->vote()->voteCount(); }
    bool Next(std::int64_t id) { return Seat(id)->isNext(); }
    std::vector<std::string> clips;
};

TEST_F(ReactionsTest, EachDayMessageReachesItsSeat) {
    // My speaking turn; I was named as the next speaker.
    Push(Snapshot(8, 10, R"("playerTurnStartedEvent": {"playerId": 1001, "challengeRequesters": []})",
                  R"("player": {"role": 1})", R"(, "isNextTurn": true)"));
    // Collects clip names from here on. The case for 4242 names no seat to look at, so its sound
    // is the only sign to wait for: the third clip, after one like and one dislike.
    players->play = [this](const std::string& clip) { clips.push_back(clip); };
    Play({
        {"ChallengeRequested", "[1003]",
         [&] { return Seat(1003)->challenge()->requestedChallenge() && Seat(1003)->challenge()->isMyTurn(); }},
        {"ChallengeAccepted", "[1003]",
         [&] { return Seat(1003)->challenge()->acceptedChallenge() && Next(1003) && !Next(1001); }},
        {"Liked", "[1004]", [&] { return Seat(1004)->like()->likeValue(); }},
        {"Disliked", "[1005]", [&] { return Seat(1005)->dislike()->dislikeValue(); }},
        {"Liked", "[4242]", [&] { return clips.size() == 3; }},
        {"StatusQueryRequested", "[1006]", [&] { return Seat(1006)->voteActive(); }},
        {"VotedToGoOut", "[1007]", [&] { return Seat(1007)->voteActive() && Votes(1002) == 0; }},
        {"Disconnected", "[1007]", [&] { return !Seat(1007)->isConnected(); }},
        {"Connected", "[1007]", [&] { return Seat(1007)->isConnected(); }},
        {"InnocenceRevealed", "[1002]", [&] { return Seat(1002)->innocenceReavel(); }},
        // The first declaration outside its own turn takes the next-speaker mark; a second of
        // the same kind does not move it again.
        {"PlayerIsReadyToShoot", "[1005]", [&] { return Seat(1005)->readyToShoot() && Next(1005) && !Next(1003); }},
        {"PlayerIsReadyToShoot", "[1006]", [&] { return Seat(1006)->readyToShoot() && Next(1005) && !Next(1006); }},
        {"ExploderIsReadyToKill", "[1004]", [&] { return Seat(1004)->readyToExploder() && Next(1004) && !Next(1005); }},
        {"SamuraiIsReadyToKill", "[1008]", [&] { return Seat(1008)->readyToSamurai() && Next(1008); }},
        {"Shotted", "[1003,false,true]", [&] { return Seat(1003)->shotted(); }},
        {"ExploderSelectedToKill", "[1004]", [&] { return Seat(1004)->exploded(); }},
        {"SamuraiSelectedToKill", "[1002]", [&] { return Seat(1002)->samurai(); }},
    });
    // Liked twice, Disliked, StatusQueryRequested and VotedToGoOut make the five. The whole list
    // is compared, so a clip from any of the other messages would fail here too.
    EXPECT_EQ(clips, std::vector<std::string>(5, "LikeDislikeAudio")) << "likes, dislikes, queries and votes sound";
}

TEST_F(ReactionsTest, VotesCountOnTheOneCandidate) {
    Push(Snapshot(8, 16, R"("votingStartedEvent": {"playerId": 1002, "quorum": 4, "voterPlayerIds": []})"));
    // The id in these messages is the voter's, while the count goes to 1002, the candidate named
    // by the event. The third vote comes from 4242 and still raises the count from 2 to 3.
    Play({
        {"VotedToGoOut", "[1003]", [&] { return Votes(1002) == 1 && Seat(1003)->voteActive(); }},
        {"VotedToGoOut", "[1004]", [&] { return Votes(1002) == 2 && Seat(1004)->voteActive(); }},
        {"VotedToGoToDefense", "[4242]", [&] { return Votes(1002) == 3; }},
    });
    EXPECT_EQ(Seat(1002)->vote()->quorum(), 4);
}

TEST_F(ReactionsTest, TheInterrogationVoteCountsOnlyInItsPhase) {
    Push(Snapshot(8, 10, R"("playerTurnStartedEvent": {"playerId": 1002, "challengeRequesters": []})"));
    ASSERT_TRUE(client->server.HubInvoke(kHub, "VotedForInterrogatedPlayerToGoOut", "[1005]"));
    // The log entry shows that the message was handled; without this wait a count of 0 could just
    // mean it had not arrived yet.
    ASSERT_TRUE(client->StepUntil([&] { return LogContains("Bug"); }));
    EXPECT_EQ(Votes(1005), 0);
    Push(Snapshot(8, 47, R"("interrogateVotingStartedEvent": {"PlayerId": 1003})"));
    // Here the id is the one voted on: 1005 gets the vote, and the mark on 1003, named by the
    // event, shows 5.
    Play({{"VotedForInterrogatedPlayerToGoOut", "[1005]",
           [&] { return Votes(1005) == 1 && Seat(1003)->interrogated()->number() == 5; }}});
}

TEST_F(ReactionsTest, MyDeclarationButtonGoesWithMyDeclarationOrAnotherPlayersRealShot) {
    const auto gunHolder = [&] {
        Push(Snapshot(8, 10, R"("playerTurnStartedEvent": {"playerId": 1002, "challengeRequesters": []})",
                      R"("player": {"role": 1, "hasGun": true})"));
        ASSERT_TRUE(players->gunButtonShown());
    };
    struct Case {
        const char* message;
        const char* arguments;
        bool hidden;
    };
    // For another player's Shotted the second argument decides: false keeps the button, true hides
    // it. With the local player's id, 1001, it goes even on false.
    const Case cases[] = {
        {"Shotted", "[1004,false,false]", false},
        {"Shotted", "[1004,true,false]", true},
        {"Shotted", "[1001,false,false]", true},
        {"PlayerIsReadyToShoot", "[1003]", false},
        {"PlayerIsReadyToShoot", "[1001]", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.message) + " " + c.arguments);
        // Pushed again for each case, because the button may have been hidden by the case before.
        gunHolder();
        ASSERT_TRUE(client->server.HubInvoke(kHub, c.message, c.arguments));
        // A marker: the message before it has been handled.
        ASSERT_TRUE(client->server.HubInvoke(kHub, "StatusQueryRequested", "[1008]"));
        ASSERT_TRUE(client->StepUntil([&] { return Seat(1008)->voteActive(); }));
        EXPECT_EQ(!players->gunButtonShown(), c.hidden);
    }
}

}  // namespace
