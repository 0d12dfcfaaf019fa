// What the Interrogator footer shows: for each phase and each kind of viewer (a living player,
// the speaker, a dead player, a spectator, an active moderator, a moderator whose pause request
// is pending) the flags the rules give and the values the buttons carry.

#include "Scripts/Presentation/Main/InterrogatorGame/Footer/InterrogatorFooterRules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Mafia::Presentation::Main::InterrogatorGame::Footer::InterrogatorFooterRules;
using Model = InterrogatorFooterRules::Model;
using T = Mafia::Services::HubService::Models::InterrogatorGameEventType;
using Role = Mafia::Domain::Enums::InterrogatorGameRole;
using Names = std::vector<std::string>;

// The first four ids are seated by State, and kDeadMe is the only one of them marked dead.
// kSpectator is never seated, so a decision for 99 finds no matching player in the model.
constexpr std::int64_t kMe = 1, kOther = 2, kThird = 3, kDeadMe = 4, kSpectator = 99;

// Builds the smallest model for a phase: the event type is set but its phase record stays empty,
// so a test that needs a speaker, an accused or a list of allowed voters must emplace that record
// itself. Seats are stored in id order, so players[1] is kOther and players[2] is kThird.
Model State(T type) {
    Model m;
    m.events.emplace();
    m.events->type = type;
    for (std::int64_t id : {kMe, kOther, kThird, kDeadMe}) {
        auto& p = m.players.emplace_back();
        p.id = id;
        p.number = static_cast<std::int32_t>(id);
        p.isDead = id == kDeadMe;
    }
    // The own player's record is the same whichever viewer is asked about, and its role stays at
    // the default. The decision cases rely on that default being treated as the Interrogator.
    m.player.emplace();
    return m;
}

Names Shown(const Model& m, std::int64_t viewer, bool pauseRequested = false) {
    const auto d = InterrogatorFooterRules::Decide(m, viewer, pauseRequested);
    return d ? d->flags.Names() : Names{"<none>"};
}

TEST(InterrogatorFooterRules, EachViewerSeesThePhasesOwnButtons) {
    auto turn = State(T::PlayerTurnStarted);
    turn.events->playerTurnStartedEvent.emplace();
    turn.events->playerTurnStartedEvent->playerId = kOther;
    // Only id 1 may challenge while id 2 speaks, so viewers 1 and 3 differ in the challenge button
    // alone.
    turn.events->playerTurnStartedEvent->challengeAvailableForPlayerIds = {kMe};
    auto defence = State(T::DefendingStarted);
    defence.events->defendingStartedEvent.emplace().playerId = kOther;
    auto vote = State(T::VotingStarted);
    vote.events->votingStartedEvent.emplace();
    vote.events->votingStartedEvent->playerId = kOther;
    auto moderated = State(T::VotingStarted);
    // The moderator is a record of the model and not a seat, so the moderator rows use the
    // unseated id 99 as viewer.
    moderated.moderator.emplace();
    auto decision = State(T::InterrogatorDecisionStarted);
    // A copy, so changing the role here leaves the decision model with its default role.
    auto citizen = decision;
    citizen.player->role = Role::Citizen;

    struct Case {
        const char* what;
        Model model;
        std::int64_t viewer;
        bool pauseRequested;
        Names expected;
    };
    const std::vector<Case> cases = {
        {"listener with a challenge", turn, kMe, false, {"challenge", "like", "dislike", "sticker"}},
        {"speaker", turn, kOther, false, {"target", "cover", "next"}},
        {"listener without a challenge", turn, kThird, false, {"like", "dislike", "sticker"}},
        {"dead player", turn, kDeadMe, false, {}},
        {"spectator", turn, kSpectator, false, {}},
        {"defence: no reactions", defence, kMe, false, {}},
        {"defence: the speaker", defence, kOther, false, {"target", "cover", "next"}},
        {"vote: a voter", vote, kMe, false, {"vote"}},
        {"vote: the accused", vote, kOther, false, {}},
        {"vote: active moderator", moderated, kSpectator, false, {"stopGame", "showingRoles"}},
        {"vote: moderator with a pause pending", moderated, kSpectator, true, {}},
        {"decision: the living Interrogator", decision, kMe, false, {"acceptToInterrogated", "rejectToInterrogated"}},
        {"decision: a dead Interrogator", decision, kDeadMe, false, {}},
        {"decision: a citizen", citizen, kMe, false, {}},
        {"night", State(T::NightStarted), kMe, false, {"footerText"}},
        {"pause: a living player", State(T::GamePauseStarted), kMe, false, {"like", "dislike", "sticker"}},
        {"pause: a dead player", State(T::GamePauseStarted), kDeadMe, false, {}},
        {"game finished", State(T::GameFinished), kSpectator, false, {"footerText"}},
        {"an unknown phase", State(static_cast<T>(43)), kMe, false, {"<none>"}},
        {"a phase without its record", State(T::PlayerTurnStarted), kMe, false, {"like", "dislike", "sticker"}},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the row's text names the one that
    // failed.
    for (const auto& c : cases) EXPECT_EQ(Shown(c.model, c.viewer, c.pauseRequested), c.expected) << c.what;
}

// Being left off the list disables the vote button but does not hide it: with only id 3 listed,
// viewers 3 and 1 both get the defenseVote flag, and voteClickable is true for 3 alone.
TEST(InterrogatorFooterRules, AVoterTheServerDidNotListSeesTheVoteGreyed) {
    auto vote = State(T::DefenseVotingStarted);
    vote.events->defenseVotingStartedEvent.emplace();
    vote.events->defenseVotingStartedEvent->playerId = kOther;
    vote.events->defenseVotingStartedEvent->voteAvailableForPlayerIds = {kThird};
    const auto listed = InterrogatorFooterRules::Decide(vote, kThird, false);
    const auto unlisted = InterrogatorFooterRules::Decide(vote, kMe, false);
    // Stops the test if either decision is empty, since the lines below dereference both.
    ASSERT_TRUE(listed && unlisted);
    EXPECT_TRUE(listed->flags.defenseVote && listed->voteClickable);
    EXPECT_TRUE(unlisted->flags.defenseVote);
    EXPECT_FALSE(unlisted->voteClickable);
    // The vote carries the accused from the event record, id 2, and not the viewer.
    EXPECT_EQ(listed->preparedPlayerId, std::optional<std::int64_t>(kOther));
}

// Candidates come from the interrogated marks in seat order, while the event's playerId names the
// voter. With seats 2 and 3 marked and voter 1, the first button carries id 2 and the second
// number 3.
TEST(InterrogatorFooterRules, TheInterrogationVoteOffersTheFirstTwoInterrogatedPlayersToTheVoterOnly) {
    auto state = State(T::InterrogateVotingStarted);
    state.players[1].interrogated = true;
    state.players[2].interrogated = true;
    state.events->interrogateVotingStartedEvent.emplace().playerId = kMe;
    const auto voter = InterrogatorFooterRules::Decide(state, kMe, false);
    ASSERT_TRUE(voter);
    EXPECT_EQ(voter->flags.Names(), (Names{"firstPlayerInVoting", "secondPlayerInVoting"}));
    ASSERT_TRUE(voter->firstVotingPlayer && voter->secondVotingPlayer);
    EXPECT_EQ(voter->firstVotingPlayer->id, kOther);
    EXPECT_EQ(voter->secondVotingPlayer->number, 3);
    // Viewer 3 is interrogated himself but is not the voter, so he gets a decision with no
    // buttons.
    EXPECT_TRUE(InterrogatorFooterRules::Decide(state, kThird, false)->flags.Names().empty());
    // With one interrogated player neither button has a player to vote for.
    state.players[2].interrogated = false;
    EXPECT_TRUE(InterrogatorFooterRules::Decide(state, kMe, false)->flags.Names().empty());
}

}  // namespace
