// The day declarations and the night footer on the composed client against the fake game
// server's hub: what each declaration button sends (after its confirmation where it asks one),
// the night prompt or the hostage notice for each kind of action, the doctor's and the guard's
// protections left, and the mafia's choice of the night as one icon.

#include "table_support.hpp"

#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/NightRolePlayingFooter.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/RolePlayingFooter.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingDeclarationButtons.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/NightRolePlayingPlayers.hpp"
#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace tabletest;
using Mafia::Presentation::Main::Dialogs::ColorfulMessageBox;
using Mafia::Presentation::Main::RolePlayingGame::Footer::NightRolePlayingFooter;
using Mafia::Presentation::Main::RolePlayingGame::Players::RolePlayingDeclarationButton;
using Mafia::Presentation::Main::RolePlayingGame::Players::RolePlayingExploderButton;
using Mafia::Presentation::Main::RolePlayingGame::Players::RolePlayingSamuraiButton;
using Mafia::Services::Infrastructure::ServerTime;

// Looks up the declaration buttons by name under the players' object and lists the message boxes
// open in the scene, so a test can press a button and see whether it asks first.
class DeclarationTest : public TableTest {
public:
    // The result may be null, so the test asserts on it before use.
    engine::GameObject* Button(const char* name) { return players->gameObject().Find(name); }
    std::vector<ColorfulMessageBox*> Boxes() {
        std::vector<ColorfulMessageBox*> open;
        // Hidden objects are left out by the search, and a box on its way out is left out by
        // isHiding, so an answered box stops counting as soon as it starts to hide.
        for (auto* box : client->t.scene().FindObjectsOfType<ColorfulMessageBox>(false))
            if (!box->isHiding()) open.push_back(box);
        return open;
    }
};

// Runs one press sequence per button. A button without a warning must send its call on the first
// press; one with a warning is pressed twice, answered no and then yes, and must send exactly one
// call for both presses.
TEST_F(DeclarationTest, EachButtonSendsItsDeclarationAndTheTwoAttacksAskFirst) {
    struct Case {
        const char* button;
        const char* call;
        const char* warning;  // null: sent at once
    };
    const Case cases[] = {
        {"_gunButton", "ReadyToShoot []", nullptr},
        {"_innocentChildButton", "RevealInnocence []", nullptr},
        {"_readyToExploderButton", "ReadyToKillByExploder []", RolePlayingExploderButton::kWarningText},
        {"_readyToSamuraiButton", "ReadyToKillBySamurai []", RolePlayingSamuraiButton::kWarningText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* object = Button(c.button);
        ASSERT_NE(object, nullptr);
        object->SetActive(true);  // as the seat manager shows it to the one who may declare
        client->t.Step(1);
        // Taken before the first press, so the later checks look at this button's calls and not at
        // those of the cases before it.
        const auto from = HubCalls().size();
        PressObject(object);
        client->t.Step(5);
        if (c.warning) {
            // Must stop the test here if no box opened, because front() on an empty list is
            // undefined.
            ASSERT_EQ(Boxes().size(), 1u);
            auto* box = Boxes().front();
            EXPECT_EQ(box->caption()->persianText(), RolePlayingDeclarationButton::kWarningCaption);
            EXPECT_EQ(box->message()->persianText(), c.warning);
            PressObject(&box->buttons().at(1).button->gameObject());  // no
            client->t.Step(30);
            EXPECT_TRUE(Boxes().empty());
            EXPECT_EQ(WaitForHubCalls(from, 0), std::vector<std::string>{}) << "no sends nothing";
            PressObject(object);
            client->t.Step(5);
            ASSERT_EQ(Boxes().size(), 1u);
            PressObject(&Boxes().front()->buttons().at(0).button->gameObject());  // yes
            client->t.Step(30);
            EXPECT_TRUE(Boxes().empty());
        } else {
            EXPECT_TRUE(Boxes().empty()) << "sent without asking";
        }
        // Still counts from before the first press, so for the two attacks a single entry also
        // proves that the refused press sent nothing late.
        EXPECT_EQ(WaitForHubCalls(from, 1), std::vector<std::string>{c.call});
        object->SetActive(false);
    }
}

// Starts each test in a night on the table, then feeds it night actions and hub messages and reads
// back the footer's text, counter and icons.
class NightFooterTest : public TableTest {
public:
    void SetUp() override {
        TableTest::SetUp();
        // A failed ASSERT in the base SetUp leaves that function alone, so without this check the
        // lines below would run on a table that was never set up.
        if (HasFatalFailure()) return;
        Push(Snapshot(8, 12));  // NightStarted
        footer = page->footer();
        night = footer->gameObject().Find("_nightRolePlayingFooter")->GetComponent<NightRolePlayingFooter>();
        ASSERT_NE(night, nullptr);
    }
    // Sends one night action and returns once the seats hold a new model. The records are spliced
    // in as further members: type 13 with a doctor record gives {"type": 13, "remainingSeconds":
    // 20, "totalSeconds": 30, "doctor": {...}}, and empty records add no comma.
    void Night(int type, const std::string& records) {
        std::string json = R"({"type": )" + std::to_string(type) + R"(, "remainingSeconds": 20, "totalSeconds": 30)" +
                           (records.empty() ? "" : ", " + records) + "}";
        const auto* seats = players->nightPlayers();
        // Kept to tell the new action from the last one; otherwise the caller could read the
        // footer as the previous action left it.
        const auto before = seats->nightModel();
        ASSERT_TRUE(client->server.HubInvoke(kHub, "DoingNightActionNotified", "[" + json + "]"));
        ASSERT_TRUE(client->StepUntil([&] { return seats->nightModel() != before; })) << json;
    }
    // Sends a hub message; with `taken`, steps until the client shows it (a loaded machine takes
    // a while), otherwise a few frames (for a message that must change nothing).
    void Hub(const std::string& message, const std::string& args, const std::function<bool()>& taken = {}) {
        ASSERT_TRUE(client->server.HubInvoke(kHub, message, args));
        if (taken) {
            EXPECT_TRUE(client->StepUntil(taken)) << message << " " << args;
        }
        // Runs in both cases: it gives a message that must change nothing time to arrive, and
        // shows that a change already seen also lasts.
        client->t.Step(10);
    }
    std::string Text() { return footer->_footerText->text()->persianText(); }
    bool CounterShown() { return night->protectionCounter()->gameObject().activeSelf(); }
    // Despite the getter's name this is the number of protections left: a maximum of 2 with one
    // target already marked reads 1.
    int Counter() { return night->protectionCounter()->maxProtectionCount(); }
    // The server clock is static and one test moves it forward, so it is reset here to keep later
    // tests from starting in that shifted time.
    void TearDown() override { ServerTime::Reset(); }
    bool IconShown(const char* name) { return night->gameObject().Find(name)->activeSelf(); }

    Mafia::Presentation::Main::RolePlayingGame::Footer::RolePlayingFooter* footer = nullptr;
    NightRolePlayingFooter* night = nullptr;
};

// The cases run in order on one footer with no reset between them, so each also has to undo what
// the last one showed. The journalist, for example, comes right after the guard and must find the
// counter gone.
TEST_F(NightFooterTest, EachActionWritesItsPromptOrTheHostageNotice) {
    using T = Mafia::Services::HubService::Models::RolePlayingGameNightActionType;
    struct Case {
        const char* name;
        int type;
        std::string records;
        const char* text;
        bool counter;
    };
    const Case cases[] = {
        {"a cop", 0, R"("cop": {})", NightRolePlayingFooter::Prompt(T::InvestigateByCop), false},
        {"a blocked cop", 0, R"("cop": {"blocked": true})", NightRolePlayingFooter::kHostage, false},
        {"a roleblocker's prompt looks at no record", 5, "", NightRolePlayingFooter::Prompt(T::BlockRole), false},
        {"a blocked gunsmith", 8, R"("gunsmith": {"blocked": true})", NightRolePlayingFooter::kHostage, false},
        {"a blocked doctor sees no counter", 13, R"("doctor": {"blocked": true, "maxProtectCount": 2})",
         NightRolePlayingFooter::kHostage, false},
        {"a doctor", 13, R"("doctor": {"maxProtectCount": 2})", NightRolePlayingFooter::Prompt(T::ProtectAgainstShot),
         true},
        {"a guard is never a hostage", 34, R"("guard": {"maxProtectCount": 1})",
         NightRolePlayingFooter::Prompt(T::ProtectAgainstRoleblocker), true},
        {"a journalist asks as the cop does", 36, R"("journalist": {})", NightRolePlayingFooter::Prompt(T::InvestigateByCop),
         false},
        {"a researcher left out of the message is not blocked", 38, "", NightRolePlayingFooter::Prompt(T::Research),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Night(c.type, c.records);
        // Comparing a string with a null text is undefined, so a type without a prompt has to fail
        // here first.
        ASSERT_NE(c.text, nullptr);
        EXPECT_EQ(Text(), c.text);
        EXPECT_TRUE(footer->_footerText->gameObject().activeSelf());
        EXPECT_EQ(CounterShown(), c.counter);
    }
    // The loop compares the footer with Prompt itself and would follow any change of wording; this
    // pins one prompt to its literal text.
    EXPECT_EQ(std::string(NightRolePlayingFooter::Prompt(T::Sew)),
              "بازیکن مورد نظرت رو برای<color=red> فریب </color>کاراگاه انتخاب کن");

    // An unknown type is logged; the text stays.
    const auto before = Text();
    // Night still waits for a new model here, so the text is compared after the unknown type was
    // taken in, not before.
    Night(39, "");
    EXPECT_TRUE(LogContains(NightRolePlayingFooter::kUnknownType));
    EXPECT_EQ(Text(), before);
}

TEST_F(NightFooterTest, TheDoctorsCounterFollowsHisMarksAndNeverGoesBelowZero) {
    // One target is already marked, so 2 - 1 leaves 1.
    Night(13, R"("doctor": {"maxProtectCount": 2, "targetPlayerIds": [1003]})");
    EXPECT_EQ(Counter(), 1);
    Hub("MarkedAsProtectAgainstShot", "[1004, true]", [&] { return Counter() == 0; });
    EXPECT_EQ(Counter(), 0);
    // No condition can be waited for, as the counter is already at 0 and must stay there.
    Hub("MarkedAsProtectAgainstShot", "[1005, true]");
    EXPECT_EQ(Counter(), 0);
    // The counter steps up from 0 to 1. Working it out again as 2 minus the marks on 1003 and 1005
    // would give 0, so the mark made at zero leaves no debt.
    Hub("MarkedAsProtectAgainstShot", "[1004, false]", [&] { return Counter() == 1; });
    EXPECT_EQ(Counter(), 1);
    // The guard's marks are not followed.
    Night(34, R"("guard": {"maxProtectCount": 2})");
    EXPECT_EQ(Counter(), 2);
    Hub("MarkedAsProtectAgainstRoleblocker", "[1004, true]");
    EXPECT_EQ(Counter(), 2);
    // The action's time over, the counter goes.
    ServerTime::set_now(ServerTime::now() + Mafia::Core::Time::TimeSpan::FromSeconds(21));
    // The action had 20 seconds left and the clock was moved by 21, so its end has passed; the
    // footer needs a few frames to notice.
    client->t.Step(3);
    EXPECT_FALSE(CounterShown());
}

TEST_F(NightFooterTest, TheMafiasChoiceOfTheNightIsOneIconUntilTheNightEnds) {
    const char* icons[] = {"_converted", "_traded", "_strongManShooted", "_mafiaRoleGuessed"};
    // Lists every icon showing, in the array's order, so comparing the whole list proves that the
    // other three are hidden too.
    auto shown = [&] {
        std::vector<std::string> out;
        for (auto* name : icons)
            if (IconShown(name)) out.push_back(name);
        return out;
    };
    Hub("MafiaConverted", "[]", [&] { return shown() == std::vector<std::string>{"_converted"}; });
    EXPECT_EQ(shown(), std::vector<std::string>{"_converted"});
    // Sent while the first icon still shows: the new choice must replace it, not join it.
    Hub("MafiaRoleGuessed", "[]", [&] { return shown() == std::vector<std::string>{"_mafiaRoleGuessed"}; });
    EXPECT_EQ(shown(), std::vector<std::string>{"_mafiaRoleGuessed"});
    Push(Snapshot(8, 13));  // NightFinished
    EXPECT_TRUE(shown().empty());
}

}  // namespace
