// Which footer widgets the local user sees, by phase, own role, life and moderation.

#include "Scripts/Presentation/Main/RolePlayingGame/Footer/RolePlayingFooterRules.hpp"

#include "support/MakeOptional.hpp"

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

namespace {

using Mafia::Domain::Enums::RolePlayingGameRole;
using Mafia::Presentation::Main::RolePlayingGame::Footer::RolePlayingFooterRules;
using Mafia::Services::HubService::Models::RolePlayingGameEventType;
using Model = Mafia::Services::Game::Models::RolePlayingGameModelService;
using T = RolePlayingGameEventType;
using Names = std::vector<std::string>;

// The two ids stay fixed across the tests: 42 is the local user and is the id passed to Decide, 7
// is the other player. A subject of kMe therefore means "my own turn", and kOther means somebody
// else's.
constexpr std::int64_t kMe = 42;
constexpr std::int64_t kOther = 7;

using testsupport::Make;

// Alive, Silenced and Dead each get a seat and an own-player record in State. Spectator gets
// neither. Moderator and PausedModerator produce the same model and differ only in the
// pauseRequested argument given to Decide.
enum class Me { Alive, Silenced, Dead, Spectator, Moderator, PausedModerator };

// A state of `type` whose subject is `subject`, seen by `me` with `role`.
Model State(T type, Me me, std::int64_t subject = kOther, RolePlayingGameRole role = RolePlayingGameRole::Doctor) {
    // One builder serves every row, so the model carries the records of many phases at once, all
    // naming the same subject. Only e.type says which phase is running, so the rules must choose
    // the record by type and not by which records exist.
    Model m;
    Make(m.events);
    auto& e = *m.events;
    e.type = type;
    Model::PlayerModel other;
    other.id = kOther;
    other.number = 2;
    m.players.push_back(other);
    // A spectator or moderator is not added to the player list and has no m.player, so the role
    // argument has no effect for them.
    if (me == Me::Alive || me == Me::Silenced || me == Me::Dead) {
        Model::PlayerModel mine;
        mine.id = kMe;
        mine.number = 1;
        mine.silenced = me == Me::Silenced;
        mine.isDead = me == Me::Dead;
        // Put in front of the other player so that the list stays in seat order: seat 1, then seat
        // 2.
        m.players.insert(m.players.begin(), mine);
        Make(m.player);
        m.player->role = role;
    }
    // The pause is not recorded in the model here; it reaches the rules through Decide's third
    // argument.
    if (me == Me::Moderator || me == Me::PausedModerator) Make(m.moderator);
    Make(e.playerIntroductionTurnStartedEvent).playerId = subject;
    Make(e.playerIntroductionTurnFinishedEvent).playerId = subject;
    auto& turn = Make(e.playerTurnStartedEvent);
    turn.playerId = subject;
    // The local user is on this list in every state. When a day-turn row lacks "challenge", the
    // cause is silence, life or seat, and not a missing permission.
    turn.challengeAvailableForPlayerIds = {kMe};
    Make(e.challengeStartedEvent).playerId = subject;
    auto& voting = Make(e.votingStartedEvent);
    voting.playerId = subject;
    // Filled for the same reason as the challenge list. The clickability test clears it afterwards
    // to see what the list itself decides.
    voting.voteAvailableForPlayerIds = {kMe};
    Make(e.defendingStartedEvent).playerId = subject;
    Make(e.willStartedEvent).playerId = subject;
    Make(e.defenseVotingStartedEvent).playerId = subject;
    Make(e.shootTurnStartedEvent).playerId = subject;
    Make(e.exploderTurnStartedEvent).playerId = subject;
    Make(e.samuraiTurnStartedEvent).playerId = subject;
    // For the governor the subject is the player voted on, held in votedPlayerId, not the one
    // whose turn it is.
    Make(e.governorDecisionStartedEvent).votedPlayerId = subject;
    Make(e.interrogateVotingStartedEvent).playerId = subject;
    Make(e.interrogatedPlayerTurnStartedEvent).playerId = subject;
    return m;
}

// An empty decision becomes a name that no row expects, so a phase the rules refuse shows up as a
// readable mismatch instead of a dereference of an empty optional. It also keeps "no decision"
// apart from "a decision that shows nothing", which yields an empty list.
Names Shown(const Model& model, bool pauseRequested = false) {
    const auto decision = RolePlayingFooterRules::Decide(model, kMe, pauseRequested);
    if (!decision) return {"<invalid>"};
    return decision->flags.Names();
}

// The lists are compared as vectors, so the order of names counts as well as their presence. They
// have to follow the order in which flags.Names() reports them.
const Names kTurnMine{"target", "cover", "next"};
const Names kTurnOther{"like", "dislike", "sticker"};
const Names kModerator{"stopGame", "showingRoles"};

}  // namespace

TEST(RolePlayingFooterRules, ShowsEachPhasesButtonsByWhoTheUserIs) {
    struct Case {
        T type;
        Me me;
        std::int64_t subject;
        RolePlayingGameRole role;
        Names shown;
    };
    const auto D = RolePlayingGameRole::Doctor;
    // An empty list in the last column means a valid decision with no widgets. To add a phase, add
    // rows for each kind of viewer it treats differently; the loop below needs no change.
    const Case cases[] = {
        // Introductions: silence does not matter.
        {T::PlayerIntroductionTurnStarted, Me::Alive, kMe, D, kTurnMine},
        {T::PlayerIntroductionTurnStarted, Me::Silenced, kMe, D, kTurnMine},
        {T::PlayerIntroductionTurnStarted, Me::Silenced, kOther, D, kTurnOther},
        {T::PlayerIntroductionTurnStarted, Me::Dead, kOther, D, {}},
        {T::PlayerIntroductionTurnStarted, Me::Spectator, kOther, D, {}},
        {T::PlayerIntroductionTurnStarted, Me::Moderator, kOther, D, kModerator},
        {T::PlayerIntroductionTurnStarted, Me::PausedModerator, kOther, D, {}},
        // Day turns: challenge for an allowed, unsilenced listener; silence takes target and cover.
        {T::PlayerTurnStarted, Me::Alive, kOther, D, {"challenge", "like", "dislike", "sticker"}},
        {T::PlayerTurnStarted, Me::Alive, kMe, D, {"challenge", "target", "cover", "next"}},
        {T::PlayerTurnStarted, Me::Silenced, kMe, D, {"next"}},
        {T::PlayerTurnStarted, Me::Silenced, kOther, D, {}},
        {T::ChallengeStarted, Me::Alive, kOther, D, kTurnOther},
        {T::ChallengeStarted, Me::Alive, kMe, D, kTurnMine},
        {T::PlayerTurnFinished, Me::Alive, kMe, D, {}},
        {T::PlayerTurnFinished, Me::Moderator, kMe, D, kModerator},
        // Votes: the first vote needs speech, the defence vote does not.
        {T::VotingStarted, Me::Alive, kOther, D, {"vote"}},
        {T::VotingStarted, Me::Alive, kMe, D, {}},
        {T::VotingStarted, Me::Silenced, kOther, D, {}},
        {T::DefenseVotingStarted, Me::Silenced, kOther, D, {"defenseVote"}},
        {T::DefenseVotingStarted, Me::Alive, kMe, D, {}},
        {T::DefendingStarted, Me::Alive, kMe, D, kTurnMine},
        {T::DefendingStarted, Me::Alive, kOther, D, {}},
        {T::WillStarted, Me::Silenced, kMe, D, {"next"}},
        {T::StatusQueryRequestStarted, Me::Alive, kOther, D, {"statusQueryVote"}},
        {T::StatusQueryRequestStarted, Me::Silenced, kOther, D, {}},
        {T::ShootTurnStarted, Me::Alive, kMe, D, {"footerText"}},
        {T::ShootTurnStarted, Me::Alive, kOther, D, {}},
        // Roles.
        {T::GovernorDecisionStarted, Me::Alive, kOther, RolePlayingGameRole::Governor, {"governor"}},
        {T::GovernorDecisionStarted, Me::Silenced, kOther, RolePlayingGameRole::Governor, {}},
        {T::GovernorDecisionStarted, Me::Alive, kOther, D, {}},
        {T::InterrogatorDecisionStarted, Me::Alive, kOther, RolePlayingGameRole::Interrogator,
         {"acceptToInterrogated", "rejectToInterrogated"}},
        {T::InterrogatorDecisionStarted, Me::Alive, kOther, D, {}},
        {T::InterrogatedPlayerTurnStarted, Me::Silenced, kMe, D, kTurnMine},
        // Night, pause, end: not the day shape.
        {T::NightStarted, Me::Alive, kOther, D, {"footerText"}},
        {T::NightStarted, Me::Dead, kOther, D, {"footerText"}},
        {T::NightStarted, Me::PausedModerator, kOther, D, {"showingRoles"}},
        {T::GamePauseStarted, Me::PausedModerator, kOther, D, {"continueGame", "showingRoles", "microphone"}},
        {T::GamePauseStarted, Me::Silenced, kOther, D, kTurnOther},
        {T::GamePauseStarted, Me::Spectator, kOther, D, {}},
        {T::GamePauseFinished, Me::Moderator, kOther, D, {}},
        {T::GameFinished, Me::Moderator, kOther, D, {"footerText"}},
        // Phases without a footer of their own: the default.
        {T::DayStarted, Me::Moderator, kOther, D, kModerator},
        {T::DayStarted, Me::PausedModerator, kOther, D, {"showingRoles"}},
        {T::DayStarted, Me::Alive, kOther, D, {}},
        {T::NightFinished, Me::Moderator, kOther, D, kModerator},
    };
    // Each row gets a model of its own, so nothing carries over between cases.
    for (const auto& c : cases) {
        const auto model = State(c.type, c.me, c.subject, c.role);
        // The pause flag is true for PausedModerator alone. That flag is what turns the DayStarted
        // footer from stopGame and showingRoles into showingRoles only.
        EXPECT_EQ(Shown(model, c.me == Me::PausedModerator), c.shown)
            << "type " << static_cast<int>(c.type) << ", me " << static_cast<int>(c.me) << ", subject " << c.subject;
    }
}

TEST(RolePlayingFooterRules, UnknownPhaseTypesChangeNothing) {
    // These values are cast straight into the enum, as a number from outside could be. The
    // expected answer is no decision at all, which differs from a decision with every widget
    // hidden.
    for (int type : {37, 38, 53, -1}) {
        // Starts from a phase that does yield a decision for a living player, so the changed type
        // alone accounts for the empty result.
        auto model = State(T::DayStarted, Me::Alive);
        model.events->type = static_cast<T>(type);
        EXPECT_FALSE(RolePlayingFooterRules::Decide(model, kMe, false)) << type;
    }
}

TEST(RolePlayingFooterRules, CarriesThePlayerTheTextsAndTheClickability) {
    auto voting = State(T::VotingStarted, Me::Alive);
    auto decision = RolePlayingFooterRules::Decide(voting, kMe, false);
    // The prepared player is the subject of the vote, here State's default of 7.
    EXPECT_EQ(decision->preparedPlayerId, kOther);
    EXPECT_TRUE(decision->voteClickable);
    // Emptying the permission list must leave the button visible and only take away the click, so
    // visibility and clickability are separate results.
    voting.events->votingStartedEvent->voteAvailableForPlayerIds.clear();
    EXPECT_FALSE(RolePlayingFooterRules::Decide(voting, kMe, false)->voteClickable);  // shown, not clickable
    EXPECT_EQ(RolePlayingFooterRules::Decide(voting, kMe, false)->flags.Names(), Names{"vote"});

    // The status query prepares no player.
    EXPECT_FALSE(RolePlayingFooterRules::Decide(State(T::StatusQueryRequestStarted, Me::Alive), kMe, false)->preparedPlayerId);

    // Runs the governor's phase with the given player voted on and returns only the permission. A
    // governor with id 42 may decide about player 7, but not about himself.
    const auto governor = [](std::int64_t voted) {
        return RolePlayingFooterRules::Decide(State(T::GovernorDecisionStarted, Me::Alive, voted, RolePlayingGameRole::Governor),
                                              kMe, false)
            ->governorCanVote;
    };
    EXPECT_EQ(governor(kOther), true);
    EXPECT_EQ(governor(kMe), false);  // shown with the inactive background

    // State makes no nightStartedEvent, so the first text also covers a night whose record is
    // absent. Once the record exists with its flag set, the second text replaces it.
    auto night = State(T::NightStarted, Me::Alive);
    EXPECT_EQ(RolePlayingFooterRules::Decide(night, kMe, false)->footerText, "منتظر بمانید");
    Make(night.events->nightStartedEvent).virginActionActivated = true;
    EXPECT_EQ(RolePlayingFooterRules::Decide(night, kMe, false)->footerText, "<color=red> راهبه </color> کشته شده");
    // The subject has to be kMe here, since the table above expects no footer text when another
    // player holds the shot.
    EXPECT_EQ(RolePlayingFooterRules::Decide(State(T::ShootTurnStarted, Me::Alive, kMe), kMe, false)->footerText,
              "بازی کن مورد نظر برای <color=red> شلیک</color> انتخاب کن");
}

TEST(RolePlayingFooterRules, InterrogationVoteNamesTheFirstTwoInterrogatedInSeatOrder) {
    auto model = State(T::InterrogateVotingStarted, Me::Alive, kMe);
    for (std::int64_t id : {11, 12, 13}) {
        Model::PlayerModel p;
        p.id = id;
        // Seats follow from the ids: 11, 12 and 13 sit at 6, 7 and 8, after the two seats State
        // has already filled.
        p.number = static_cast<std::int32_t>(id - 5);
        // Player 12 is left out on purpose, so the second name must come from skipping him and not
        // from taking the next neighbour.
        p.interrogated = id != 12;
        model.players.push_back(p);
    }
    model.players.back().interrogated = true;
    auto decision = RolePlayingFooterRules::Decide(model, kMe, false);
    // Both are dereferenced below, so the test stops here if either is missing.
    ASSERT_TRUE(decision->firstVotingPlayer && decision->secondVotingPlayer);
    EXPECT_EQ(decision->firstVotingPlayer->id, 11);
    // Seat 8 belongs to player 13, as 13 - 5 = 8; player 12 would have given 7.
    EXPECT_EQ(decision->secondVotingPlayer->number, 8);
    EXPECT_EQ(decision->flags.Names(), (Names{"firstPlayerInVoting", "secondPlayerInVoting"}));

    // Fewer than two interrogated: neither button.
    model.players.pop_back();
    // With 13 removed, only 11 is still interrogated. The first button must go too, because a vote
    // between two needs both names.
    EXPECT_TRUE(RolePlayingFooterRules::Decide(model, kMe, false)->flags.Names().empty());
}
