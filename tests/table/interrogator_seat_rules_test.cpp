// The Interrogator seats' rules: the turn-order walk over the ten seats (both directions, round
// the table, numbers without a seat skipped), the phases that block gifts, a seat's data from a
// state's row, and moderator seats past the state's moderators emptied and hidden.

#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorSeatRules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Mafia::Presentation::Main::InterrogatorGame::Players;
using Mafia::Services::HubService::Models::InterrogatorGameEventType;
using Mafia::Services::HubService::Models::VotingStatus;

// Seats in ascending order; every full-table walk in the cases below runs over this list.
std::vector<std::int32_t> AllSeats() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; }

TEST(InterrogatorSeatRules, TurnOrderWalksRoundTheTableAndSkipsNumbersWithoutASeat) {
    // A case passes only on the full sequence, starter first, so a wrong order, a repeated seat
    // and a missing one all fail it.
    struct Case {
        std::int32_t starter, direction;
        std::vector<std::int32_t> seated, expected;
    };
    // Traced for starter 3 with seats 1, 3, 5 and 9 going down: 3, then 2 is skipped, 1, round to
    // 10 which is skipped, 9, then 8 to 6 are skipped, 5, and 4 is skipped, which gives 3, 1, 9,
    // 5. A starter that is not among the seats gives an empty order, not a walk from the nearest
    // seat.
    const std::vector<Case> cases = {
        {4, 1, AllSeats(), {4, 3, 2, 1, 10, 9, 8, 7, 6, 5}},
        {4, 0, AllSeats(), {4, 5, 6, 7, 8, 9, 10, 1, 2, 3}},
        {1, 1, AllSeats(), {1, 10, 9, 8, 7, 6, 5, 4, 3, 2}},
        {10, 0, AllSeats(), {10, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {3, -1, {1, 3, 5, 9}, {3, 1, 9, 5}},  // any direction but 0 walks downwards
        {5, 0, {2, 5, 7}, {5, 7, 2}},
        {6, 0, {1, 2, 3}, {}},  // the starter has no seat
        {0, 0, AllSeats(), {}},
        {11, 1, AllSeats(), {}},
    };
    // The message carries starter and direction because the loop's failures all report the same
    // source line.
    for (const auto& c : cases)
        EXPECT_EQ(TurnOrder(c.starter, c.direction, c.seated), c.expected)
            << "starter " << c.starter << " direction " << c.direction;
}

TEST(InterrogatorSeatRules, GiftsAreBlockedInTheListedPhasesAndForAPlayerWithoutALivingSeat) {
    // The 19 blocked phase numbers; the other 24 of 0 to 42 must be open to a living player. A
    // phase that changes sides has to be moved in this list too.
    const std::vector<int> blocked = {0, 5, 12, 13, 16, 17, 18, 19, 20, 21, 22, 23, 26, 27, 32, 37, 38, 41, 42};
    // Left at its defaults, so the test also relies on a new seat model counting as living.
    Models::InterrogatorPlayerDataModel alive;
    // Both outcomes are checked for each number, so a listed phase that opens and an unlisted one
    // that blocks both fail.
    for (int t = 0; t <= 42; ++t) {
        const bool expected = std::find(blocked.begin(), blocked.end(), t) != blocked.end();
        EXPECT_EQ(GiftsBlocked(static_cast<InterrogatorGameEventType>(t), &alive), expected) << "phase " << t;
    }
    // Talking phases are open only to a living seated player.
    Models::InterrogatorPlayerDataModel dead;
    // Only this flag differs from the living player's model, so a blocked result for this one
    // comes from the death alone.
    dead.isDead = true;
    EXPECT_TRUE(GiftsBlocked(InterrogatorGameEventType::PlayerTurnStarted, &dead));
    // A null seat pointer is a valid input, meaning the player has no seat, and it has to block
    // rather than be dereferenced.
    EXPECT_TRUE(GiftsBlocked(InterrogatorGameEventType::PlayerTurnStarted, nullptr));
    // A phase value the server made up never opens the gifts, nor shifts out of range.
    EXPECT_TRUE(GiftsBlocked(static_cast<InterrogatorGameEventType>(64), &alive));
    // C++ leaves a shift by a negative count undefined, so both ends of the range need a check: -1
    // below and 64, the first count too large for a 64-bit value, above.
    EXPECT_TRUE(GiftsBlocked(static_cast<InterrogatorGameEventType>(-1), &alive));
}

TEST(InterrogatorSeatRules, SeatDataCopiesTheRowAndReadsTheInterrogationFlagButNotTheQuorum) {
    // The numbers differ from one another (77, 7, 3, 12), so a value copied into the wrong field
    // shows up.
    Mafia::Services::Game::Models::InterrogatorGameModelService::PlayerModel row;
    row.displayName = "سارا";
    row.id = 77;
    row.isConnected = true;
    row.hasLeftTheGame = true;
    row.isDead = true;
    row.isNextTurn = true;
    row.interrogated = true;
    row.number = 7;
    row.voteCount = 3;
    row.votingStatus = VotingStatus::QuorumReached;
    row.giftId = 12;
    const auto data = MapPlayerModelToPlayerDataModel(row);
    EXPECT_EQ(data.displayName, "سارا");
    EXPECT_EQ(data.id, 77);
    EXPECT_TRUE(data.isConnected && data.hasLeftTheGame && data.isDead && data.isNextTurn);
    // The row's interrogated flag arrives under another name in the seat's data.
    EXPECT_TRUE(data.inInterrogatorVoting);
    EXPECT_EQ(data.number, 7);
    EXPECT_EQ(data.voteCount, 3);
    // The quorum stays 0 even though the status says it was reached: the row does not supply the
    // number. It comes with the voting phase, as the next test reads it from SeatPhaseOf.
    EXPECT_EQ(data.quorum, 0);
    EXPECT_EQ(data.votingStatus, VotingStatus::QuorumReached);
    EXPECT_EQ(data.giftId, std::optional<std::int32_t>(12));
}

TEST(InterrogatorSeatRules, EachPhaseNamesItsSeatWorkAndAPhaseWithoutItsRecordOrUnknownGivesNone) {
    using Model = Mafia::Services::Game::Models::InterrogatorGameModelService;
    using T = InterrogatorGameEventType;
    // Only the type is set, so a bare event has no record. The last loop of this test uses exactly
    // that as its input.
    const auto event = [](T type) {
        Model::EventModel e;
        e.type = type;
        return e;
    };
    // Turns: the speaker and the moderator's skip button.
    auto turn = event(T::InterrogatedPlayerTurnStarted);
    // emplace creates the optional record and returns a reference to it, so the field can be set
    // in the same statement.
    turn.interrogatedPlayerTurnStartedEvent.emplace().playerId = 5;
    auto will = event(T::WillStarted);
    will.willStartedEvent.emplace().playerId = 6;
    auto playerTurn = event(T::PlayerTurnStarted);
    playerTurn.playerTurnStartedEvent.emplace().playerId = 7;
    playerTurn.playerTurnStartedEvent->challengeRequesters.push_back({.accepted = true, .playerId = 3});
    // Votes: the candidate, the voters, the quorum; the interrogation vote's voter and choice.
    auto voting = event(T::DefenseVotingStarted);
    voting.defenseVotingStartedEvent.emplace();
    voting.defenseVotingStartedEvent->playerId = 8;
    voting.defenseVotingStartedEvent->quorum = 4;
    voting.defenseVotingStartedEvent->voterPlayerIds = {1, 2};
    auto interrogation = event(T::InterrogateVotingStarted);
    interrogation.interrogateVotingStartedEvent.emplace();
    interrogation.interrogateVotingStartedEvent->playerId = 9;
    interrogation.interrogateVotingStartedEvent->votedPlayerId = 2;
    auto order = event(T::ShowingTurns);
    order.showingTurnsEvent.emplace();
    order.showingTurnsEvent->starterPlayerId = 4;
    // Expected below as the number 1, which TurnOrder walks downwards like every direction but 0.
    order.showingTurnsEvent->direction = Mafia::Services::HubService::Models::Direction::AntiClockwise;

    // A playerId of 0 is the expected value for phases that name no player.
    struct Case {
        Model::EventModel event;
        SeatAction action;
        std::int64_t playerId;
        bool skipButton;
    };
    // Only the three speaking phases expect the skip button. InterrogatingStarted is a known phase
    // with no seat work: it yields a phase whose action is None, unlike the unknown phases below,
    // which yield no phase.
    const std::vector<Case> cases = {
        {event(T::ShowingRole), SeatAction::Entrance, 0, false},
        {turn, SeatAction::SpeakingTurn, 5, true},
        {will, SeatAction::WillTurn, 6, true},
        {playerTurn, SeatAction::PlayerTurn, 7, true},
        {voting, SeatAction::StartVoting, 8, false},
        {interrogation, SeatAction::InterrogateVoting, 9, false},
        {order, SeatAction::TurnOrder, 4, false},
        {event(T::NightStarted), SeatAction::LivingNightMarks, 0, false},
        {event(T::IntroductionNightStarted), SeatAction::NightMarks, 0, false},
        {event(T::InterrogateVotingFinished), SeatAction::EndTurn, 0, false},
        {event(T::InterrogatorDecisionStarted), SeatAction::OwnTimer, 0, false},
        {event(T::InterrogatingStarted), SeatAction::None, 0, false},
    };
    for (const auto& c : cases) {
        const auto phase = SeatPhaseOf(c.event);
        // Stops the test before an empty result is dereferenced in the checks below.
        ASSERT_TRUE(phase) << static_cast<int>(c.event.type);
        EXPECT_EQ(phase->action, c.action) << static_cast<int>(c.event.type);
        EXPECT_EQ(phase->playerId, c.playerId) << static_cast<int>(c.event.type);
        EXPECT_EQ(phase->skipButton, c.skipButton) << static_cast<int>(c.event.type);
    }
    EXPECT_EQ(SeatPhaseOf(playerTurn)->challengeRequesters.size(), 1U);
    EXPECT_EQ(SeatPhaseOf(voting)->playerIds, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(SeatPhaseOf(voting)->quorum, 4);
    EXPECT_EQ(SeatPhaseOf(interrogation)->votedPlayerId, std::optional<std::int64_t>(2));
    EXPECT_EQ(SeatPhaseOf(order)->direction, 1);

    // A phase whose record the server left out, and phases the mode does not know.
    for (auto type : {T::PlayerTurnStarted, T::VotingStarted, T::InterrogateVotingStarted, T::ShowingTurns,
                      T::StatusQueryRequestStarted, T::WillStarted, static_cast<T>(43), static_cast<T>(-1)})
        EXPECT_FALSE(SeatPhaseOf(event(type))) << static_cast<int>(type);
}

// Has just the calls FillModeratorSeats makes on a seat, with a plain string as the row, so the
// rule runs without a scene.
struct FakeModeratorSeat {
    bool active = true;
    std::optional<std::string> name;
    bool mine = false;
    void SetActive(bool value) { active = value; }
    void SetData(const std::string& row, bool isActiveMyModerator) {
        name = row;
        mine = isActiveMyModerator;
    }
    // Leaves active and mine alone, so a seat that was emptied can be told from one that was only
    // hidden.
    void SetNull() { name.reset(); }
};

TEST(InterrogatorSeatRules, ModeratorSeatsPastTheStatesModeratorsAreEmptiedAndHidden) {
    std::vector<FakeModeratorSeat> seats(3);
    // These pointers stay valid only while the seats vector is not resized.
    std::vector<FakeModeratorSeat*> pointers = {&seats[0], &seats[1], &seats[2]};
    // All three seats are filled first; otherwise the later checks on seats 1 and 2 would pass
    // without a row ever being removed.
    FillModeratorSeats(pointers, std::vector<std::string>{"a", "b", "c"}, false);
    // One moderator left: the state now holds one, so the others lose their rows.
    FillModeratorSeats(pointers, std::vector<std::string>{"a"}, true);
    EXPECT_TRUE(seats[0].active);
    EXPECT_EQ(seats[0].name, std::optional<std::string>("a"));
    EXPECT_TRUE(seats[0].mine);
    // Hiding alone would leave the names "b" and "c" behind, so both the visibility and the row
    // are checked.
    for (int i : {1, 2}) {
        EXPECT_FALSE(seats[i].active) << i;
        EXPECT_FALSE(seats[i].name) << i;
    }
}

}  // namespace
