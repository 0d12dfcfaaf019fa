// The centre table's result boxes and narrator cues for RolePlaying states.

#include "Scripts/Presentation/Main/Game/RichText.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingTable.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingTableTexts.hpp"

#include "support/MakeOptional.hpp"

#include <gtest/gtest.h>

namespace {

using Mafia::Presentation::Main::RolePlayingGame::Table::RolePlayingTableTexts;
using Model = Mafia::Services::Game::Models::RolePlayingGameModelService;
using T = Mafia::Services::HubService::Models::RolePlayingGameEventType;
using Side = Mafia::Domain::Enums::RolePlayingSide;
using Cues = std::vector<std::string>;

// Builds the smallest model these tests need: an event record that holds just its type, the live
// flag, and six players whose ids are 500 plus their seat. Id 503 therefore sits on seat 3, and a
// text that printed an id where a seat number belongs would fail its comparison.
Model State(T type, bool live) {
    Model m;
    testsupport::Make(m.events).type = type;
    // This flag is what separates a live push from a snapshot in the cue tests; everything else in
    // the two models is the same.
    m.isAudioOn = live;
    for (int seat = 1; seat <= 6; ++seat) {
        Model::PlayerModel p;
        p.id = 500 + seat;
        p.number = seat;
        m.players.push_back(p);
    }
    return m;
}

// Replaces the random source with one that returns the chosen index whatever bound it is asked
// for, so a cue with several recordings gives a repeatable name. A missing result becomes the
// marker text, which keeps "this phase is not accepted" apart from an empty list, "this phase is
// silent".
Cues CuesOf(const Model& m, int chosen = 0) {
    return RolePlayingTableTexts::Cues(m, [chosen](int) { return chosen; }).value_or(Cues{"<invalid>"});
}

}  // namespace

TEST(RolePlayingTableTexts, ASnapshotPlaysOnlyTheNamedCuesALivePushPlaysAll) {
    // Each row is run twice, first as a live push and then as a snapshot. NightStarted shows the
    // difference within one phase: the music plays both times, the spoken line just on the live
    // push.
    struct Case {
        T type;
        Cues live, snapshot;
    } cases[] = {
        {T::IntroductionDayStarted, {"WellcomAudio"}, {"WellcomAudio"}},
        {T::NightStarted, {"AudioBackgroundNightMusic", "NightStartAudio"}, {"AudioBackgroundNightMusic"}},
        {T::DayStarted, {"DayStartAudio"}, {}},
        {T::NightResultStarted, {"LastNightAudio"}, {"LastNightAudio"}},
        {T::GovernorDecisionStarted, {"WaitForGovernorAudio"}, {"WaitForGovernorAudio"}},
        {T::GovernorDecisionFinished, {"GovernorDoNotAnythingAudio"}, {"GovernorDoNotAnythingAudio"}},
        {T::StatusQueryRequestStarted, {"StatusQueryRequestAudio"}, {}},
        {T::InterrogatingStarted, {"InterrogateActionAudio"}, {}},
        {T::InterrogatorDecisionFinished, {"EndInterrogateAudio"}, {}},
        {T::PlayerTurnStarted, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CuesOf(State(c.type, true)), c.live) << static_cast<int>(c.type);
        EXPECT_EQ(CuesOf(State(c.type, false)), c.snapshot) << static_cast<int>(c.type);
    }
    // An event number outside the accepted ones yields no list at all, unlike PlayerTurnStarted
    // above, which is accepted and yields an empty one.
    EXPECT_EQ(CuesOf(State(static_cast<T>(37), true)), Cues{"<invalid>"});
}

TEST(RolePlayingTableTexts, CuesThatDependOnThePhasesRecord) {
    auto will = State(T::WillStarted, true);
    // The limit is strict: at exactly 10 seconds the cue stays silent, at 10.5 it plays. A change
    // to "at least 10" would break the first expectation.
    will.events->remainingSeconds = 10;
    EXPECT_EQ(CuesOf(will), Cues{});
    will.events->remainingSeconds = 10.5f;
    EXPECT_EQ(CuesOf(will), Cues{"WillAudio"});

    auto vote = State(T::VotingStarted, true);
    // The phase's own record has to be created before its field can be set; State fills in just
    // the event type.
    testsupport::Make(vote.events->votingStartedEvent).isFirstPlayer = false;
    EXPECT_EQ(CuesOf(vote), Cues{});
    vote.events->votingStartedEvent->isFirstPlayer = true;
    EXPECT_EQ(CuesOf(vote), Cues{"VotingStartAudio"});

    auto turn = State(T::PlayerTurnFinished, true);
    EXPECT_EQ(CuesOf(turn), Cues{});  // nobody speaks next
    // The list is indexed from zero, so this marks seat 3, id 503, as the next speaker.
    turn.players[2].isNextTurn = true;
    EXPECT_EQ(CuesOf(turn, 2), Cues{"Next3Audio"});
    // The pick is zero-based while the names count from one: pick 0 gives DayStartAudio in the
    // table test above, and pick 1 gives DayStart2Audio here.
    EXPECT_EQ(CuesOf(State(T::DayStarted, true), 1), Cues{"DayStart2Audio"});
}

TEST(RolePlayingTableTexts, ResultBoxesNameSeatsNotNames) {
    auto night = State(T::NightResultStarted, true);
    // No result record has been made yet, so this covers the fallback sentence for a night without
    // one.
    EXPECT_EQ(RolePlayingTableTexts::LastNightResult(night).text, "شب گذشته هیچ کس از بازی خارج نشد");
    // Make returns a reference into the model, so the lines below change the night that is
    // rendered again afterwards.
    auto& e = testsupport::Make(night.events->lastNightResultStartedEvent);
    e.killedPlayerIds = {503, 505};
    e.revivedPlayerId = 501;
    e.hypnotizedPlayers.push_back({});
    e.hypnotizedPlayers.back().playerId = 506;
    e.hypnotizedPlayers.back().side = Side::Mafia;
    const auto box = RolePlayingTableTexts::LastNightResult(night);
    // The sections come in a fixed order: killed, revived, then exposed players with their side.
    // Ids 503, 505, 501 and 506 have to appear as seats 3, 5, 1 and 6, and the blank lines between
    // sections are part of the compared text.
    EXPECT_EQ(box.text,
              "کشته های شب\nبازیکن 3\nبازیکن 5\n\n\n<color=green> احیاگر </color> بازیکن 1 را به بازی برگرداند"
              "\n\nبازیکنان افشا شده\nبازیکن 6 با <color=yellow>ساید مافیا</color>\n");
    EXPECT_EQ(box.caption, "نتیجه");

    auto exit = State(T::PlayerExitResultStarted, true);
    EXPECT_EQ(RolePlayingTableTexts::PlayerExitResult(exit).text, "هیچ کس از بازی خارج نشد");
    auto& x = testsupport::Make(exit.events->playerExitResultStartedEvent);
    x.players.push_back({});
    x.players.back().playerId = 502;
    x.players.back().side = Side::Citizen;
    auto out = RolePlayingTableTexts::PlayerExitResult(exit);
    EXPECT_EQ(out.text, "بازیکن 2 با ساید <color=green>شهروند</color> بازی را ترک کرد\n");
    // The exit box carries its own cue, chosen by the side of the player who left. The next line
    // checks that the general cue lookup gives the same answer for this phase, so the two paths
    // must be changed together.
    EXPECT_EQ(out.cues, Cues{"CitizenExitAudio"});
    EXPECT_EQ(CuesOf(exit), Cues{"CitizenExitAudio"});
    // The player with a side is still in the record, yet the text now lists seat 4 alone.
    x.highestVoteRecordPlayerIds = {504};  // the record list wins over the players
    out = RolePlayingTableTexts::PlayerExitResult(exit);
    EXPECT_EQ(out.text, "بازیکنان زیر سابقه دار شدند: \nبازیکن 4\n");
    EXPECT_EQ(out.caption, "عنوان");

    auto query = State(T::StatusQueryResultStarted, true);
    auto& q = testsupport::Make(query.events->statusQueryResultStartedEvent);
    q.killedCitizenCount = 2;
    q.killedIndependentCount = 0;
    // A count of zero is still printed, so zero must not be treated as an absent count. The text
    // holds lines for just the two sides filled in here.
    EXPECT_EQ(RolePlayingTableTexts::StatusQueryResult(query).text,
              "<color=green>شهروند:</color> 2 \n<color=yellow>مستقل:</color> 0 \n");
}

// A rich text never lets a colour run on past its end: every tag left open is closed there,
// whatever else the text holds.
TEST(RichText, AnUnclosedColourTagIsClosedAtTheTextsEnd) {
    using Mafia::Presentation::Main::Game::CloseColourTags;
    // Input on the left, expected text on the right. Closings are appended per open tag: two
    // nested tags get two closings, while a balanced text comes back unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"بازیکن 3", "بازیکن 3"},
        {"<color=red>مافیا</color> 2", "<color=red>مافیا</color> 2"},
        {"<color=red>ناتو </color> <color=yellow>را با نقش 4 انتخاب کرد",
         "<color=red>ناتو </color> <color=yellow>را با نقش 4 انتخاب کرد</color>"},
        {"<color=green><color=red>x", "<color=green><color=red>x</color></color>"},
        {"</color>x<color=red>y", "</color>x<color=red>y</color>"},  // a stray close opens nothing
        {"<color=red", "<color=red"},                               // not a tag: no '>'
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(CloseColourTags(text), expected) << text;
}

// The RolePlaying centre table as data: what each kind of phase does at the centre.
TEST(RolePlayingCentrePhases, EachPhaseLightsOpensAndCountsAsTheTableSays) {
    using Mafia::Presentation::Main::RolePlayingGame::Table::RolePlayingTable;
    using Lights = Mafia::Presentation::Main::Game::Table::CentrePhase::Lights;
    // Picks the first alternative each time, so a phase with random content gives the same result
    // on every run.
    const auto random = [](int) { return 0; };
    // One row per phase, one column per instruction to the table. The last column has three
    // states: an empty optional is compared as different from false, so a phase that leaves the
    // moderator windows alone must not report false.
    struct Case {
        T type;
        Lights lights;
        bool box, hideBox, pause, counter, hideCounter, finished;
        std::optional<bool> moderatorWindows;
    } cases[] = {
        {T::PlayerTurnStarted, Lights::Off, false, false, false, false, false, false, std::nullopt},
        {T::NightStarted, Lights::OnAtNight, false, false, false, false, false, false, false},
        {T::IntroductionNightFinished, Lights::On, false, false, false, false, false, false, false},
        {T::NightFinished, Lights::OnAtNight, false, false, false, false, false, false, std::nullopt},
        {T::NightResultStarted, Lights::Off, true, false, false, false, false, false, false},
        {T::PlayerExitResultStarted, Lights::Off, true, false, false, false, false, false, std::nullopt},
        {T::PlayerExitResultFinished, Lights::Off, false, true, false, false, false, false, std::nullopt},
        {T::StatusQueryRequestStarted, Lights::Off, false, false, false, true, false, false, std::nullopt},
        {T::StatusQueryRequestFinished, Lights::Off, false, false, false, false, true, false, std::nullopt},
        {T::GamePauseStarted, Lights::Off, false, false, true, false, false, false, std::nullopt},
        {T::GovernorDecisionFinished, Lights::Off, true, false, false, false, false, false, std::nullopt},
        {T::GameFinished, Lights::Off, false, true, false, false, true, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Phase returns an optional. The assertion after it stops the test before an empty one
        // would be dereferenced.
        const auto phase = RolePlayingTable::Phase(State(c.type, true), random);
        ASSERT_TRUE(phase.has_value());
        EXPECT_EQ(phase->lights, c.lights);
        EXPECT_EQ(phase->box.has_value(), c.box);
        EXPECT_EQ(phase->hideBox, c.hideBox);
        EXPECT_EQ(phase->pauseCountdown, c.pause);
        EXPECT_EQ(phase->statusCounter.has_value(), c.counter);
        EXPECT_EQ(phase->hideStatusCounter, c.hideCounter);
        EXPECT_EQ(phase->gameFinished, c.finished);
        EXPECT_EQ(phase->moderatorWindows, c.moderatorWindows);
    }
    // Numbers without a phase must give an empty optional, not a default phase that would switch
    // lights or hide boxes.
    for (const int unknown : {37, 38, 53}) EXPECT_FALSE(RolePlayingTable::Phase(State(T(unknown), true), random)) << unknown;
}

