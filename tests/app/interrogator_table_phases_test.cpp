// The Interrogator centre table's phase table, apart from the widgets: which phases light the
// night, which open a result box with which text (seat numbers looked up by id, a missing seat
// left out), which close it, and which clips play for a hub push only.

#include "game_json_support.hpp"

#include "Scripts/Presentation/Main/InterrogatorGame/Table/InterrogatorTable.hpp"
#include "Scripts/Services/Game/GameSnapshotConversion.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Mafia::Presentation::Main::Game::Table::CentrePhase;
using Mafia::Presentation::Main::InterrogatorGame::Table::InterrogatorTable;
namespace Hub = Mafia::Services::HubService::Models;
namespace Game = Mafia::Services::Game;

// A state of players 11..13 in seats 1..3 (12 the next speaker) with the phase `event`.
InterrogatorTable::Model State(const std::string& event, bool live = true, bool moderator = false) {
    // `event` is spliced into the event object after its two times, so it must be bare "key":
    // value pairs without outer braces. The three closing braces end the event, the game and the
    // whole message. The moderator record is written only when asked for, and its presence alone
    // marks the viewer as a moderator.
    const std::string json = std::string(R"({)") + (moderator ? R"("moderator": {"playerRoles": []},)" : "") +
                             R"("game": {"id": "g", "players": [{"id": 11, "number": 1}, {"id": 12, "number": 2, "isNextTurn": true},
                             {"id": 13, "number": 3}], "event": {"remainingSeconds": 20, "totalSeconds": 30, )" + event + "}}}";
    const auto wire = GameJson::Decode<Hub::InterrogatorGameSignalrModel>(json);
    // The same message is converted as a push or as a REST answer, which lets a test show what
    // depends on the source alone.
    auto model = Game::ConvertToInterrogatorGameModel(
        wire, live ? Game::SnapshotConversionForm::Push() : Game::SnapshotConversionForm::Rest(), nullptr);
    return *model;
}

}  // namespace

TEST(InterrogatorTablePhases, EachPhaseLightsBoxesAndClips) {
    struct Case {
        std::string event;
        bool live;
        CentrePhase::Lights lights;
        std::string box;  // the box's text; "" none
        // Compared as a list, so the order of the clips counts too.
        std::vector<std::string> cues;
    };
    // Type 12 comes twice: the music plays from both sources, the start clip only for a push. Type
    // 28 with ids 13, 99 and 11 gives lines for seat 3, no number and seat 1, so the order of the
    // ids is kept and an unknown id still has its line. The type 30 rows walk through its
    // outcomes: a player with a known side, a player without one, a list of highest votes, and
    // nothing at all.
    const std::vector<Case> cases = {
        {R"("type": 12)", true, CentrePhase::Lights::OnAtNight, "", {"AudioBackgroundNightMusic", "NightStartAudio"}},
        {R"("type": 12)", false, CentrePhase::Lights::OnAtNight, "", {"AudioBackgroundNightMusic"}},
        {R"("type": 6)", true, CentrePhase::Lights::On, "", {}},
        {R"("type": 11)", true, CentrePhase::Lights::Off, "", {"NextAudio"}},
        {R"("type": 26)", true, CentrePhase::Lights::Off, "", {"WillAudio"}},
        {R"("type": 24, "statusQueryResultStartedEvent": {"killedCitizenCount": 2, "killedMafiaCount": 1})", true,
         CentrePhase::Lights::Off, "<color=green>شهروند:</color> 2 \n<color=red>مافیا:</color> 1 \n", {}},
        {R"("type": 28, "lastNightResultStartedEvent": {"killedPlayerIds": [13, 99, 11]})", false, CentrePhase::Lights::Off,
         "بازیکن 3\nبازیکن \nبازیکن 1\n", {"LastNightAudio"}},
        {R"("type": 28, "lastNightResultStartedEvent": {"killedPlayerIds": []})", true, CentrePhase::Lights::Off,
         "شب گذشته هیچ کس از بازی خارج نشد", {"LastNightAudio"}},
        {R"("type": 30, "playerExitResultStartedEvent": {"playerId": 12, "isMafia": true})", true, CentrePhase::Lights::Off,
         "بازیکن 2 با ساید <color=red>مافیا</color> بازی را ترک کرد", {"MafiaExitAudio"}},
        {R"("type": 30, "playerExitResultStartedEvent": {"playerId": 12, "isMafia": false})", false,
         CentrePhase::Lights::Off, "بازیکن 2 با ساید <color=green>شهروند</color> بازی را ترک کرد", {}},
        {R"("type": 30, "playerExitResultStartedEvent": {"playerId": 13})", true, CentrePhase::Lights::Off,
         "<color=yellow> بازیکن 3</color>  بازی را ترک کرد", {"PlayerExitAudio"}},
        {R"("type": 30, "playerExitResultStartedEvent": {"highestVoteRecordPlayerIds": [11, 12]})", true,
         CentrePhase::Lights::Off, "بازیکنان زیر سابقه دار شدند: \nبازیکن 1\nبازیکن 2\n", {}},
        {R"("type": 30)", true, CentrePhase::Lights::Off, "هیچ کس از بازی خارج نشد", {}},
        {R"("type": 40, "interrogatorDecisionFinishedEvent": {"accepted": false})", true, CentrePhase::Lights::Off,
         "تصمیم بازپرس رای برای <color=green>پایان</color> روند بازپرسی است", {"EndInterrogateAudio"}},
        {R"("type": 37, "interrogateVotingStartedEvent": {"PlayerId": 11})", true, CentrePhase::Lights::Off, "", {}},
    };
    // Answers 0 whatever number it is given, so a choice Phase makes through it is the same on
    // every run.
    const auto first = [](int) { return 0; };
    for (const auto& c : cases) {
        // The source is part of the trace because two rows can share the same event text, as type
        // 12 does.
        SCOPED_TRACE(c.event + (c.live ? " (push)" : " (REST)"));
        const auto phase = InterrogatorTable::Phase(State(c.event, c.live), first);
        // Phase can return nothing, so this must hold before the result is read.
        ASSERT_TRUE(phase.has_value());
        EXPECT_EQ(phase->lights, c.lights);
        // A missing box is turned into an empty text to match the "" in the table.
        EXPECT_EQ(phase->box ? phase->box->text : std::string(), c.box);
        EXPECT_EQ(phase->cues, c.cues);
    }
}

TEST(InterrogatorTablePhases, NightStartsShowTheLogToModeratorsAndTheEndAndUnknownPhasesAreMarked) {
    // This state and the next differ only in the moderator record, so the window follows the
    // viewer and not the phase alone. The null picker in this test means these phases must be
    // worked out without asking for a choice.
    EXPECT_EQ(InterrogatorTable::Phase(State(R"("type": 5)", true, true), nullptr)->moderatorWindows, true);
    EXPECT_EQ(InterrogatorTable::Phase(State(R"("type": 5)", true, false), nullptr)->moderatorWindows, false);
    // Type 32 has to do two things at once: mark the game as finished and close a box left open by
    // an earlier phase.
    const auto end = InterrogatorTable::Phase(State(R"("type": 32)"), nullptr);
    EXPECT_TRUE(end->gameFinished);
    EXPECT_TRUE(end->hideBox);
    // These phases only have to close the box; the type is printed on failure because they share
    // one check.
    for (const char* closing : {R"("type": 25)", R"("type": 29)", R"("type": 31)"})
        EXPECT_TRUE(InterrogatorTable::Phase(State(closing), nullptr)->hideBox) << closing;
    EXPECT_TRUE(InterrogatorTable::Phase(State(R"("type": 35)"), nullptr)->pauseCountdown);
    // An unknown type gives no phase at all, not a default one, so callers must test the result
    // before using it.
    EXPECT_FALSE(InterrogatorTable::Phase(State(R"("type": 43)"), nullptr).has_value());
}
