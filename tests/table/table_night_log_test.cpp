// The centre table's reactions to the hub's single-action messages, on the composed client
// against the fake game server's hub: the moderator's night log line by line (ranked choices
// one line per priority, lines in line order, withdrawals emptying their lines), the private
// night results shown to players as boxes, the shot box and the narrator's declaration clips.

#include "table_support.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Components/Counter.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingTable.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingTableReactions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tabletest;
using Mafia::Presentation::Main::RolePlayingGame::Table::RolePlayingTable;

// As the snapshot's fourth argument this makes the local user a moderator, for whom night choices
// are written into the log. Without it the log text stays empty and the private results appear as
// boxes.
constexpr const char* kModerating = R"("moderator": {})";

class NightLogTest : public TableTest {
public:
    void SetUp() override {
        TableTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so this check is
        // needed before page is used.
        if (HasFatalFailure()) return;
        table = page->table();
        // The table's hooks are replaced so that a test can read which clips were asked for and
        // how often the music was paused. A random that returns 0 makes whatever the table picks
        // by chance come out the same in each run.
        table->play = [this](const std::string& clip) { played.push_back(clip); };
        table->pauseMusic = [this] { ++musicPauses; };
        table->random = [](int) { return 0; };
    }
    // Returns a reference to the live lines, so a test that wants to compare with an earlier state
    // must take a copy.
    const std::vector<std::string>& Lines() { return table->reactions()->log().lines(); }
    std::string LogText() { return table->_moderatorText->persianText(); }
    // Sends the message, then a marker after it, and steps until the marker's count shows.
    void Send(const char* message, const std::string& arguments) {
        // Some messages must change nothing visible, which leaves nothing to wait for. The marker
        // follows on the same hub, so once the count has gone up by one the message before it has
        // been handled. The count is read first, since the marker is relative to it.
        const int before = table->_viewerCount->intValue();
        ASSERT_TRUE(client->server.HubInvoke(kHub, message, arguments));
        ASSERT_TRUE(client->server.HubInvoke(kHub, "ViewerCountChanged", "[" + std::to_string(before + 1) + "]"));
        ASSERT_TRUE(client->StepUntil([&] { return table->_viewerCount->intValue() == before + 1; }));
    }
    // A missing box and a box without a message both read as empty text, so a comparison fails
    // plainly instead of dereferencing null.
    std::string BoxText() {
        auto* box = table->messageBox();
        return box && box->message() ? box->message()->persianText() : std::string();
    }

    RolePlayingTable* table = nullptr;
    std::vector<std::string> played;
    int musicPauses = 0;
};

TEST_F(NightLogTest, EachNightChoiceWritesItsLineForTheModerator) {
    Push(Snapshot(8, 12, "", kModerating));
    // The night start creates all 45 lines empty; they are indexed from 0, so the last is 44.
    ASSERT_EQ(Lines().size(), 45u);
    struct Case {
        const char* message;
        const char* arguments;
        std::size_t line;
        std::string text;  // "" : the line is empty
    };
    const std::string chose = "</color> را انتخاب کرد";
    const Case cases[] = {
        {"MarkedAsProtectAgainstShotByMafiaDoctor", "[1003,true]", 0, "<color=red>دکتر مافیا </color> <color=yellow>بازیکن 3" + chose},
        {"MarkedAsProtectAgainstShotByMafiaDoctor", "[1003,false]", 0, ""},
        {"MarkedAsSilence", "[1004,true]", 16, "<color=red>سایلنسر </color> <color=yellow>بازیکن 4" + chose},
        {"InvestigatedByCop", "[1005,false]", 33, "<color=green>کاراگاه </color> <color=yellow>بازیکن 5" + chose},
        {"MarkedAsShotByMafia", "[1002,1,true]", 23, "<color=red>مافیا </color> <color=yellow>بازیکن 2</color> را با اولویت 1 انتخاب کرد"},
        {"MarkedAsShotByMafia", "[1006,5,true]", 27, "<color=red>مافیا </color> <color=yellow>بازیکن 6</color> را با اولویت 5 انتخاب کرد"},
        {"MarkedAsShotByMafia", "[1002,1,false]", 23, ""},
        {"MarkedAsShotBySerialKiller", "[1007,1,true]", 19, "<color=red>قاتل </color> <color=yellow>بازیکن 7</color> را با اولویت 1 انتخاب کرد"},
        {"MarkedAsShotBySerialKiller", "[1008,2,true]", 41, "<color=red>قاتل </color> <color=yellow>بازیکن 8</color> را با اولویت 2 انتخاب کرد"},
        {"MarkedAsShotBySerialKiller", "[1003,5,true]", 44, "<color=red>قاتل </color> <color=yellow>بازیکن 3</color> را با اولویت 5 انتخاب کرد"},
        {"MarkedAsLinkByCupid", "[1002,1003]", 5, "<color=red>عنکبوت </color> بازیکنان 2 و 3 را انتخاب کرد"},
        {"MarkedAsLinkByCupid", "[1004,1005]", 5, "<color=red>عنکبوت </color> بازیکنان 4 و 5 را انتخاب کرد"},
        {"UnmarkedAsLinkByCupid", "[]", 5, ""},
        {"PlayersSelectedByNostradamus", "[1002,1003,1004,true]", 15, "<color=green>نوستراداموس </color> بازیکنان 2 و 3 و 4 را انتخاب کرد"},
        {"Tracked", "[1006,[1002]]", 14, "<color=green>ردگیر </color> <color=yellow>بازیکن 6" + chose},
        {"InvestigatedByMortician", "[1008,3,1]", 31, "<color=green>گورکن </color> <color=yellow>بازیکن 8" + chose},
        {"MarkedAsGuessRole", "[1004,0]", 36, "<color=red>ناتو </color> <color=yellow>بازیکن 4</color> <color=yellow>را با نقش پدرخوانده انتخاب کرد</color>"},
        {"UnmarkedAsGuessRole", "[]", 36, ""},
        // An id the state does not seat: the text without the number.
        {"MarkedAsGiveArmor", "[4242,true]", 10, "<color=green>آهنگر </color> <color=yellow>بازیکن " + chose},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.message) + " " + c.arguments);
        Send(c.message, c.arguments);
        EXPECT_EQ(Lines()[c.line], c.text);
    }
    // The text is the lines in line order, whatever order the choices came in.
    std::string expected;
    for (const auto& line : Lines())
        if (!line.empty()) expected += line + "\n";
    EXPECT_EQ(LogText(), expected);
    EXPECT_LT(LogText().find("اولویت 5"), LogText().find("با اولویت 2"))
        << "the mafia's fifth choice (line 27) before the serial killer's second (line 41)";
}

TEST_F(NightLogTest, APriorityWithoutALineIsLoggedAndTouchesNoOtherLine) {
    Push(Snapshot(8, 12, "", kModerating));
    Send("MarkedAsProtectAgainstShot", "[1003,true]");  // line 22, just below the mafia's lines
    Send("MarkedAsTrade", "[1004,true]");               // line 28, just above
    // auto drops the reference, so this is a copy; holding the reference would compare the log
    // with itself.
    const auto before = Lines();
    for (const char* arguments : {"[1005,0,true]", "[1005,6,true]", "[1005,-3,true]", "[1005,99,true]"}) {
        SCOPED_TRACE(arguments);
        Send("MarkedAsShotByMafia", arguments);
        Send("MarkedAsShotBySerialKiller", arguments);
        EXPECT_EQ(Lines(), before);
    }
    EXPECT_TRUE(LogContains("The night log has no line for the mafia's priority 6"));
    EXPECT_TRUE(LogContains("The night log has no line for the serial killer's priority 0"));
}

TEST_F(NightLogTest, AGunGivenAndTakenBackEmptiesBothGunLines) {
    Push(Snapshot(8, 12, "", kModerating));
    Send("MarkedAsGiveGun", "[1003,true]");
    Send("MarkedAsGiveGun", "[1004,false]");
    EXPECT_FALSE(Lines()[8].empty());
    EXPECT_FALSE(Lines()[9].empty());
    Send("UnmarkedAsGiveGun", "[1003]");
    EXPECT_TRUE(Lines()[8].empty());
    EXPECT_TRUE(Lines()[9].empty());
    EXPECT_EQ(LogText(), "");
}

TEST_F(NightLogTest, APlayerGetsThePrivateResultsAsBoxesAndNoLog) {
    Push(Snapshot(8, 3, R"("playerIntroductionTurnStartedEvent": {"playerId": 1002})"));
    // The log has no lines before the first night, so a choice that arrives this early must be
    // handled without indexing into it.
    Send("MarkedAsSilence", "[1004,true]");
    EXPECT_TRUE(table->reactions()->log().lines().empty()) << "before a night start there is no log";
    Push(Snapshot(8, 12));
    struct Case {
        const char* message;
        const char* arguments;
        std::string box;
    };
    // Each text is the beginning of the expected box, so the mortician's case can stop before the
    // names. The mentalist's false means that the two chosen players are on different sides.
    const Case cases[] = {
        {"InvestigatedByMortician", "[1008,3,1]", "نقش "},  // the role's and the side's names follow
        {"PlayersSelectedByNostradamus", "[1002,1003,1004,true]", "در ساید <color=red> مافیا </color>بازی میکنی"},
        {"InvestigatedByMentalist", "[1002,1003,false]", "بازیکنان انتخابی در <color=red> دو ساید </color> مختلف هستند"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Send(c.message, c.arguments);
        // Searches all the boxes in the scene, as one from an earlier case may still be there.
        // rfind with position 0 can match at the very start alone, which makes it a prefix test.
        const auto shown = client->t.scene().FindObjectsOfType<Mafia::Presentation::Main::Dialogs::MessageBox>();
        bool found = false;
        for (auto* box : shown) found = found || (box->message() && box->message()->persianText().rfind(c.box, 0) == 0);
        EXPECT_TRUE(found);
    }
    // The night start created the 45 lines for a player too; they are there but none was written.
    EXPECT_EQ(std::count(Lines().begin(), Lines().end(), std::string()), 45);
    EXPECT_EQ(LogText(), "");
}

TEST_F(NightLogTest, AShotShowsItsBoxAndTheDeclarationsPlayTheirClips) {
    Push(Snapshot(8, 33, R"("shootTurnStartedEvent": {"playerId": 1002})"));
    struct Case {
        const char* arguments;
        std::string text;
        const char* clip;
    };
    // The first flag decides between a real and a blank bullet, and with it the clip. The second,
    // sabotage, is mentioned for a real bullet but not for a blank one, as with 1006. Texts are
    // compared exactly, including the space after the first word that just the blank's text has.
    const Case cases[] = {
        {"[1004,true,true]", "به<color=green> بازیکن 4</color> شلیک شد و تیر <color=red>جنگی</color> بود ولی تفنگ <color=red>خراب کاری</color> شده بود", "AudioRealBullet"},
        {"[1005,true,false]", "به<color=green> بازیکن 5</color> شلیک شد و تیر <color=red>جنگی</color> بود", "AudioRealBullet"},
        {"[1006,false,true]", "به <color=green> بازیکن 6</color> شلیک شد و تیر <color=yellow>مشقی</color> بود", "AudioFakeBullet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        played.clear();
        Send("Shotted", c.arguments);
        EXPECT_EQ(BoxText(), c.text) << "the shot box is the table's own, closed by the next state";
        EXPECT_EQ(played, std::vector<std::string>{c.clip});
    }
    // Cleared once for both loops, so the comparison covers all eight clips in the order their
    // messages were sent, with no extra one between them.
    played.clear();
    for (const char* message : {"InnocenceRevealed", "PlayerIsReadyToShoot", "SamuraiIsReadyToKill", "ExploderIsReadyToKill"})
        Send(message, "[1003]");
    for (const char* message : {"MafiaTraded", "MafiaConverted", "MafiaStrongmanShooted", "MafiaRoleGuessed"}) Send(message, "[]");
    EXPECT_EQ(played, (std::vector<std::string>{"InnocentChildDeclarationAudio", "AudioPlayerIsReadyToShoot",
                                                "SamuraiDeclarationAudio", "ExploderDeclarationAudio", "TradingAudio",
                                                "ConvertingAudio", "StrongmanShotDeclarationAudio", "NatoStartAudio"}));
    // Only the increase is checked, so the test does not depend on the count the turn began with.
    const int before = table->_requestStatus->voteCount();
    Send("StatusQueryRequested", "[1003]");
    EXPECT_EQ(table->_requestStatus->voteCount(), before + 1);
    Send("MasonCommunicationStarted", R"([{"playerIds": [1002], "voiceToken": "t", "remainingSeconds": 5}])");
    // The counter runs from SetUp, so 1 also shows that none of the shots and declarations before
    // it paused the music.
    EXPECT_EQ(musicPauses, 1);
}

}  // namespace
