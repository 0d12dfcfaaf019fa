// The centre table on the composed client: day and night, the viewer badges, the pause
// countdown and the result boxes, from states the fake server pushes.

#include "table_support.hpp"

#include "Scripts/Presentation/Components/Counter.hpp"
#include "Scripts/Presentation/Components/Timer.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/RolePlayingFooter.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/NightRolePlayingPlayers.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingTable.hpp"
#include "Scripts/Services/Startup/Models/GetGameDataServiceOutput.hpp"

using namespace tabletest;
using Mafia::Presentation::Main::RolePlayingGame::Table::RolePlayingTable;

namespace {

// Pushes table states and night notices through the fake hub and reads the outcome straight from
// the centre table's widgets. The fixture takes the table from the page that TableTest prepares,
// then swaps its sound and random hooks, so that clips land in a list and picks are fixed. A test
// pushes a state, steps the client so that the table can draw it, and compares the background,
// badges, timer, boxes and recorded clips. The clip list grows across pushes, so a test that goes
// on to a later phase clears it first if it wants that phase's clips alone.
class CentreTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        table = page->table();
        ASSERT_NE(table, nullptr);
        // Records the clip's name in place of playing it, so tests can compare both the clips and
        // their order.
        table->play = [this](const std::string& clip) { played.push_back(clip); };
        table->pauseMusic = [] {};
        // Whatever the table picks through this hook is the first choice, which keeps the expected
        // results the same on each run.
        table->random = [](int) { return 0; };
    }
    bool Night() const { return table->_nightBackground->activeSelf(); }
    // Reads one lamp, the upper left, as the sign for the whole set.
    bool Lights() const { return table->_lights->lightLeftUp()->gameObject().activeSelf(); }

    RolePlayingTable* table = nullptr;
    std::vector<std::string> played;
};

// The snapshot with the viewer counts added to its game part.
std::string WithViewers(std::string snapshot, int viewers, int trusted) {
    // The counts go in front of an existing member, so the comma after them keeps the JSON valid:
    // 5 and 2 give "viewerCount": 5, "trustedViewerCount": 2, "dayNumber"... The snapshot must
    // contain that key, since insert throws when find returns npos.
    const auto at = snapshot.find(R"("dayNumber")");
    return snapshot.insert(at, R"("viewerCount": )" + std::to_string(viewers) + R"(, "trustedViewerCount": )" +
                                   std::to_string(trusted) + ", ");
}

}  // namespace

TEST_F(CentreTest, DayAndNightFollowThePhaseAndTheBadgesShowTheViewers) {
    // The second argument of Snapshot is the phase: 12 starts the night, 13 further down ends it,
    // and 8 starts the day.
    Push(WithViewers(Snapshot(8, 12), 5, 2));
    client->t.Step(2);
    EXPECT_TRUE(Night());
    EXPECT_TRUE(Lights());
    EXPECT_EQ(table->_viewerCount->intValue(), 5);
    EXPECT_EQ(table->_trustedViewerCount->intValue(), 0);  // neither moderator nor trusted
    // The list is compared whole, so an extra clip or a swapped order fails too.
    EXPECT_EQ(played, (std::vector<std::string>{"AudioBackgroundNightMusic", "NightStartAudio"}));

    Push(Snapshot(8, 13));
    client->t.Step(2);
    EXPECT_TRUE(Night() && Lights());  // a normal night's end keeps the background

    // A trusted account (the start-up data's account) sees the trusted viewers too.
    auto startup = client->Resolve<Mafia::Services::Startup::IStartupService>();
    // The start-up data may not be there on this client, and the account can only be attached to
    // an existing record.
    if (!startup->data()) startup->set_data(std::make_shared<Mafia::Services::Startup::Models::GetGameDataServiceOutput>());
    startup->data()->accountDetails = client->Resolve<Mafia::Services::Account::IAccountService>()->data();
    startup->data()->accountDetails->isTrusted = true;
    // Without this the two night clips would still stand before the day's clip in the comparison
    // below.
    played.clear();
    Push(WithViewers(Snapshot(8, 8), 4, 3));
    client->t.Step(2);
    // Fails if either the night background or the lamp is still on, so both have to be off by day.
    EXPECT_FALSE(Night() || Lights());
    EXPECT_EQ(table->_trustedViewerCount->intValue(), 3);
    EXPECT_EQ(played, std::vector<std::string>{"DayStartAudio"});
}

TEST_F(CentreTest, ThePauseCountdownRunsUntilTheNextState) {
    // The last argument is the phase's remaining seconds, which the countdown must take over as
    // its start: 40 here, and still 40 after the two steps.
    Push(Snapshot(8, 35, "", R"("player": {"role": 1})", "", 40));
    client->t.Step(2);
    EXPECT_TRUE(table->_pauseTimer->gameObject().activeSelf());
    EXPECT_TRUE(table->_pauseTimer->isRunning());
    EXPECT_FLOAT_EQ(table->_pauseTimer->remainingSeconds(), 40);

    // Phase 36 must both hide the timer and stop it; a timer that was only hidden would fail the
    // second check.
    Push(Snapshot(8, 36));
    client->t.Step(2);
    EXPECT_FALSE(table->_pauseTimer->gameObject().activeSelf());
    EXPECT_FALSE(table->_pauseTimer->isRunning());
}

TEST_F(CentreTest, AResultBoxStaysUntilItsPhaseEnds) {
    Push(Snapshot(8, 28, R"("lastNightResultStartedEvent": {"killedPlayerIds": [1003], "hypnotizedPlayers": []})"));
    client->t.Step(2);
    ASSERT_NE(table->messageBox(), nullptr);
    EXPECT_EQ(played, std::vector<std::string>{"LastNightAudio"});
    Push(Snapshot(8, 29));
    // A longer run than the usual two steps, to give the box time to close after its phase has
    // ended.
    client->t.Step(60);
    EXPECT_EQ(table->messageBox(), nullptr);
}

// A box opened while an earlier one is still up is remembered too: the phase end closes both, so
// none is left on the table (the governor's box has no closing phase of its own).
TEST_F(CentreTest, EveryRememberedBoxIsHiddenWhenTheResultPhaseEnds) {
    // Counts the boxes in the scene itself. The table's own count could drop to zero while a box
    // it forgot is still on the screen, so the test checks both.
    const auto openBoxes = [this] {
        return client->t.scene().FindObjectsOfType<Mafia::Presentation::Main::Dialogs::MessageBox>(false).size();
    };
    Push(Snapshot(8, 40, R"("governorDecisionFinishedEvent": {"canceledTheVote": false})"));
    client->t.Step(2);
    ASSERT_EQ(table->rememberedBoxCount(), 1u);
    // Arrives while the governor's box is still up, so the table now remembers two: the count goes
    // from 1 to 2 and then, with phase 29, to 0.
    Push(Snapshot(8, 28, R"("lastNightResultStartedEvent": {"killedPlayerIds": [], "hypnotizedPlayers": []})"));
    client->t.Step(2);
    ASSERT_EQ(table->rememberedBoxCount(), 2u);
    ASSERT_EQ(openBoxes(), 2u);
    Push(Snapshot(8, 29));
    client->t.Step(60);
    EXPECT_EQ(table->rememberedBoxCount(), 0u);
    EXPECT_EQ(table->messageBox(), nullptr);
    EXPECT_EQ(openBoxes(), 0u) << client->Screen();
}

// The local player's own night action reaches the centre table after the seats and before the
// footer: its clip plays whatever the audio flag says, and the mentalist's and Nostradamus's
// answers open a box the table does not remember.
TEST_F(CentreTest, ANightActionPlaysItsClipAndShowsItsAnswerBetweenTheSeatsAndTheFooter) {
    // The night has to be running before the notices come, so that the seats, the table and the
    // footer are already in it.
    Push(Snapshot(8, 12, R"("nightStartedEvent": {"virginActionActivated": false})"));
    client->t.Step(2);
    auto* footerText = page->footer()->_footerText->text();
    auto messages = client->Resolve<Mafia::Services::Dialogs::IMessageBoxService>();
    struct Case {
        const char* name;
        int type;
        std::string records;
        std::vector<std::string> clips;
        std::string text;  // the box's text; empty: no box
        std::string caption;
    };
    // Each row gives the notice's type, its extra record, the expected clips, and the box's text
    // and caption. The mentalist row without an answer expects the clip but no box.
    const Case cases[] = {
        {"the mentalist: one side", 1, R"("mentalist": {"shownAsSameSide": true, "targetPlayerIds": [1003, 1004]})",
         {"MentalistAudio"}, "دو بازیکن در یک <color=green>ساید</color> هستند", "نتیجه استعلام"},
        {"the mentalist: two sides", 1, R"("mentalist": {"shownAsSameSide": false})", {"MentalistAudio"},
         "دو بازیکن در یک <color=red>ساید</color> نیستند", "نتیجه استعلام"},
        {"the mentalist before the answer", 1, R"("mentalist": {})", {"MentalistAudio"}, "", ""},
        {"nostradamus: mafia", 15, R"("nostradamus": {"isMafia": true})", {"NostradamusAudio"},
         "در تیم <color=red>مافیا</color> بازی میکنید", "نتیجه"},
        {"nostradamus: citizen", 15, R"("nostradamus": {"isMafia": false})", {"NostradamusAudio"},
         "در تیم <color=green>شهروند</color> بازی میکنید", "نتیجه"},
        {"the cop", 0, R"("cop": {})", {"DetectiveActionAudio"}, "", ""},
        {"the research", 38, "", {"ResearcherActionAudio"}, "", ""},
        {"a mafia shot plays nothing", 17, R"("mafiaShot": {"rank": 1, "shots": []})", {}, "", ""},
    };
    const auto* night = players->nightPlayers();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the box of the row before, so that a row expecting none does not find an old one.
        messages->set_lastMessageBox(nullptr);
        played.clear();
        const auto before = night->nightModel();
        // A marker the game would not write: as long as it stands, the footer has not handled this
        // notice.
        footerText->set_persianText("before");
        bool seatsFirst = false, footerAfter = false;
        // Takes its readings at the moment the clip plays, which is when the table handles the
        // notice. The seats must hold a new model by then, and the footer must still show the
        // marker. It is set anew for each row because it refers to that row's locals.
        table->play = [&](const std::string& clip) {
            played.push_back(clip);
            seatsFirst = night->nightModel() != before;
            footerAfter = footerText->persianText() == "before";
        };
        // The comma is added only with a record, so the research row sends just the type and the
        // two times.
        const std::string json = R"({"type": )" + std::to_string(c.type) +
                                 R"(, "remainingSeconds": 20, "totalSeconds": 30)" +
                                 (c.records.empty() ? "" : ", " + c.records) + "}";
        ASSERT_TRUE(client->server.HubInvoke(kHub, "DoingNightActionNotified", "[" + json + "]"));
        ASSERT_TRUE(client->StepUntil([&] { return night->nightModel() != before; }));
        client->t.Step(2);
        EXPECT_EQ(played, c.clips);
        // A row without a clip never runs the hook, so both flags would stay false and say nothing
        // about the order.
        if (!c.clips.empty()) {
            EXPECT_TRUE(seatsFirst) << "the seats have the night before the table";
            EXPECT_TRUE(footerAfter) << "the footer has it after the table";
        }
        EXPECT_NE(footerText->persianText(), "before") << "the footer has the night";
        auto* box = messages->lastMessageBox();
        if (c.text.empty()) {
            EXPECT_EQ(box, nullptr);
            continue;
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->message()->persianText(), c.text);
        EXPECT_EQ(box->caption()->persianText(), c.caption);
        EXPECT_EQ(table->rememberedBoxCount(), 0u) << "the answer's box is not remembered";
        // The table does not remember this box, so no phase end is going to close it; the test
        // hides it before the next row.
        box->Hide();
        client->t.Step(60);
    }
}

// A viewer has no seat: a night action that reaches the table anyway plays nothing there.
TEST_F(CentreTest, ANightActionForAViewerDoesNothingAtTheCentre) {
    // The empty last argument leaves out the own player's record, which makes this client a
    // viewer.
    Push(Snapshot(8, 12, "", ""));
    client->t.Step(2);
    played.clear();
    ASSERT_TRUE(client->server.HubInvoke(kHub, "DoingNightActionNotified",
                                         R"([{"type": 1, "remainingSeconds": 20, "totalSeconds": 30, "mentalist": {"shownAsSameSide": true}}])"));
    // Nothing is expected to happen, so there is no change to wait for and a fixed number of steps
    // has to do. For a seated player the same kind of notice plays a clip and opens a box, as the
    // test above shows.
    client->t.Step(30);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(client->Resolve<Mafia::Services::Dialogs::IMessageBoxService>()->lastMessageBox(), nullptr);
}
