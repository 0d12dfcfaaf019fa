// The command interpreter: commands that cannot act fail with a message that says why and
// change nothing; the session runs one command a frame and waits on frame time.

#include "client_support.hpp"

#include "Scripts/Services/Dialogs/IPromptDialogService.hpp"
#include "Scripts/Presentation/Main/Dialogs/PromptDialog.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InputDriver.hpp"
#include "engine/ui/InputField.hpp"

namespace {
using engine::ui::terminal::CommandInterpreter;
using engine::ui::terminal::CommandOutcome;

TEST(TerminalCommands, CommandsThatCannotActFailWithAClearMessage) {
    ClientTest::Client client(ClientTest::HomePageOnly());
    CommandInterpreter interpreter(client.engine());
    const std::string screen = client.Screen();
    struct Case {
        const char* line;
        const char* message;  // a part of the failure's message
    };
    const Case cases[] = {
        {"jump", "unknown command 'jump'"},
        {"press", "which button?"},
        {"press NoSuchButton", "no object named 'NoSuchButton'"},
        {"press Canvas/HomePage/nothing", "no object at path"},
        {"press _offersButton", "inactive"},
        {"press title", "nothing on it or above it handles a click"},
        {"press \"title", "closing quote"},
        {"press title extra", "one name only"},
        {"hold", "which object? (hold NAME)"},
        {"hold NoSuchButton", "no object named 'NoSuchButton'"},
        {"hold _offersButton", "inactive"},
        {"hold title", "nothing on it or above it handles a click"},
        {"release", "which object? (release NAME)"},
        {"release NoSuchButton", "no object named 'NoSuchButton'"},
        {"release title", "nothing is held"},
        {"release title extra", "one name only"},
        {"type title hello", "has no InputField"},
        {"type", "which field?"},
        {"wait", "give the seconds"},
        {"wait soon", "give the seconds"},
        {"wait -1", "give the seconds"},
        {"choose title 0", "Dropdown"},
        {"choose title", "give a drop-down and the option's number"},
        {"choose title -1", "give a drop-down and the option's number"},
        {"back now", "takes nothing more"},
        {"quit now", "takes nothing more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto outcome = interpreter.Execute(c.line);
        EXPECT_EQ(outcome.kind, CommandOutcome::Kind::Failed);
        EXPECT_NE(outcome.message.find(c.message), std::string::npos) << outcome.message;
    }
    client.t.Step(3);
    EXPECT_EQ(client.Screen(), screen);

    EXPECT_EQ(interpreter.Execute("  # a comment").kind, CommandOutcome::Kind::Skipped);
    EXPECT_EQ(interpreter.Execute("").kind, CommandOutcome::Kind::Skipped);
    EXPECT_EQ(interpreter.Execute("wait 1.5").seconds, 1.5);
    EXPECT_EQ(interpreter.Execute("show").kind, CommandOutcome::Kind::Show);
    EXPECT_EQ(interpreter.Execute("quit").kind, CommandOutcome::Kind::Quit);
}

// Counts the pointer events that reach it.
struct PressRecorder : engine::Component, engine::ui::IPointerDownHandler, engine::ui::IPointerUpHandler {
    int downs = 0;
    int ups = 0;
    void OnPointerDown(engine::ui::PointerEventData&) override { ++downs; }
    void OnPointerUp(engine::ui::PointerEventData&) override { ++ups; }
};

// A hold keeps the object pressed across frames and commands until its release; one object
// is held at a time, and only the held one can be released.
TEST(TerminalCommands, HoldKeepsAnObjectPressedUntilItsRelease) {
    ClientTest::Client client(ClientTest::HomePageOnly());
    engine::ui::InputDriver driver(client.engine());
    auto* title = driver.Find("title");
    auto& recorder = title->AddComponent<PressRecorder>();
    // A press reaches what a finger at its centre reaches: the title takes touches itself.
    title->GetComponent<engine::ui::Graphic>()->set_raycastTarget(true);

    ASSERT_TRUE(client.Run({"hold title", "wait 0.5"}));
    EXPECT_EQ(recorder.downs, 1);
    EXPECT_EQ(recorder.ups, 0) << "still held after the frames of a wait";

    CommandInterpreter interpreter(client.engine());
    const auto again = interpreter.Execute("hold _friendlyGameButton");
    EXPECT_EQ(again.kind, CommandOutcome::Kind::Failed);
    EXPECT_NE(again.message.find("title' is held already; release it first"), std::string::npos) << again.message;
    const auto wrong = interpreter.Execute("release _friendlyGameButton");
    EXPECT_EQ(wrong.kind, CommandOutcome::Kind::Failed);
    EXPECT_NE(wrong.message.find("it is not held"), std::string::npos) << wrong.message;
    client.t.Step(3);
    EXPECT_EQ(recorder.ups, 0);

    const auto failures = client.session->failures().size();
    ASSERT_TRUE(client.Run({"release title"}));
    EXPECT_EQ(client.session->failures().size(), failures) << client.output();
    EXPECT_EQ(recorder.downs, 1);
    EXPECT_EQ(recorder.ups, 1);
    EXPECT_NE(interpreter.Execute("release title").message.find("nothing is held"), std::string::npos);
}

TEST(TerminalCommands, TheSessionTypesPressesWaitsAndQuitsInOrder) {
    ClientTest::Client client(ClientTest::HomePageOnly());
    std::string received;
    auto& prompt = client.Resolve<Mafia::Services::Dialogs::IPromptDialogService>()->Show(
        "نام", [&](std::string text) { received = text; }, "نام خود را بنویسید", "");
    client.t.Step();
    client.ClearOutput();

    // The run reports the failed command; the others still run.
    EXPECT_FALSE(client.Run({"# a filled prompt", "type \"input\" Sara Ahmadi", "press button1", "bogus", "show"}));
    EXPECT_EQ(received, "Sara Ahmadi");
    EXPECT_TRUE(prompt.gameObject().activeInHierarchy()) << "the prompt stays open for its caller";
    const auto& out = client.output();
    // Commands are echoed in order; the failure is reported and the session goes on.
    const auto typed = out.find("> type \"input\" Sara Ahmadi\n");
    const auto pressed = out.find("> press button1\n");
    const auto failed = out.find("! unknown command 'bogus'");
    const auto shown = out.find("> show\n=== HomePage / panel MainMenuPage ===");
    ASSERT_NE(typed, std::string::npos) << out;
    EXPECT_LT(typed, pressed);
    EXPECT_LT(pressed, failed);
    EXPECT_LT(failed, shown);
    EXPECT_NE(out.find("input   input: \"Sara Ahmadi\""), std::string::npos) << out;
    EXPECT_EQ(client.session->failures().size(), 1u);

    // A wait holds the next command back for that long in frame time.
    client.session->Enqueue("wait 1");
    client.session->Enqueue("quit");
    client.t.Step(30);
    EXPECT_FALSE(client.engine().quitRequested());
    client.t.Step(40);
    EXPECT_TRUE(client.engine().quitRequested());
}

}  // namespace

namespace {

// A command whose object is not there yet waits for it; one that never becomes usable fails
// after the time-out with the reason, and the script goes on.
TEST(TerminalCommands, ACommandWaitsForItsObjectUntilTheTimeOut) {
    ClientTest::Client client(ClientTest::HomePageOnly());
    client.ClearOutput();
    std::string received;
    client.session->Enqueue("type input Sara");
    client.session->Enqueue("press button1");
    client.t.Step(30);  // half a second without the prompt
    EXPECT_FALSE(client.session->idle());
    EXPECT_TRUE(client.session->failures().empty()) << client.output();
    client.Resolve<Mafia::Services::Dialogs::IPromptDialogService>()->Show(
        "نام", [&](std::string text) { received = text; }, "نام خود را بنویسید", "");
    ASSERT_TRUE(client.Run({}));
    EXPECT_EQ(received, "Sara");
    EXPECT_TRUE(client.session->failures().empty()) << client.output();

    struct Case {
        double timeout;
        int framesBeforeFailure;  // at 60 frames a second
    };
    for (const Case c : {Case{1.0, 60}, Case{0.25, 15}}) {
        SCOPED_TRACE(c.timeout);
        client.session->set_actionTimeout(c.timeout);
        const auto failuresBefore = client.session->failures().size();
        client.session->Enqueue("press NoSuchButton");
        client.session->Enqueue("show");
        client.t.Step(c.framesBeforeFailure - 5);
        EXPECT_EQ(client.session->failures().size(), failuresBefore);
        client.t.Step(10);
        ASSERT_EQ(client.session->failures().size(), failuresBefore + 1);
        EXPECT_NE(client.session->failures().back().find("no object named 'NoSuchButton'"), std::string::npos);
        ASSERT_TRUE(client.Run({}));
        EXPECT_NE(client.output().rfind("! Click: no object named 'NoSuchButton'\n> show\n"), std::string::npos)
            << client.output();
    }
    // A malformed command does not wait.
    client.session->Enqueue("press \"unclosed");
    client.t.Step(2);
    EXPECT_NE(client.session->failures().back().find("closing quote"), std::string::npos);
}

}  // namespace

namespace {

// `expect` waits for the screen to show a text, as a script waits for the page its road ends
// on; a script that ended with a failure ends the program with a failing exit code.
TEST(TerminalCommands, ExpectWaitsForTheScreenAndAFailedScriptEndsWithCodeOne) {
    ClientTest::Client client(ClientTest::HomePageOnly());
    CommandInterpreter blind(client.engine());
    EXPECT_NE(blind.Execute("expect HomePage").message.find("no screen"), std::string::npos);
    CommandInterpreter reading(client.engine(), &client.session->model());
    EXPECT_TRUE(reading.Execute("expect \"=== HomePage / panel MainMenuPage ===\"").ok());
    const auto missing = reading.Execute("expect LoginPage");
    EXPECT_EQ(missing.kind, CommandOutcome::Kind::Failed);
    EXPECT_TRUE(missing.retryable);
    EXPECT_NE(reading.Execute("expect").message.find("what should the screen show"), std::string::npos);

    // Shown later, within the time-out: the script goes on and ends well.
    client.session->set_actionTimeout(1.0);
    client.session->Enqueue("expect نام خود را بنویسید");
    client.session->EndInput();
    client.t.Step(20);
    client.Resolve<Mafia::Services::Dialogs::IPromptDialogService>()->Show("نام", [](std::string) {}, "نام خود را بنویسید", "");
    ASSERT_TRUE(client.t.StepUntil([&] { return client.engine().quitRequested(); }, std::chrono::seconds(5)));
    EXPECT_TRUE(client.session->failures().empty()) << client.output();
    EXPECT_EQ(client.engine().exitCode(), 0);
}

TEST(TerminalCommands, AScriptWhosePageNeverShowsEndsWithCodeOne) {
    ClientTest::Client client(ClientTest::HomePageOnly());
    client.session->set_actionTimeout(0.25);
    client.session->Enqueue("expect LoginPage");
    client.session->EndInput();
    ASSERT_TRUE(client.t.StepUntil([&] { return client.engine().quitRequested(); }, std::chrono::seconds(5)));
    ASSERT_EQ(client.session->failures().size(), 1u);
    EXPECT_NE(client.session->failures().front().find("does not show \"LoginPage\""), std::string::npos);
    EXPECT_EQ(client.engine().exitCode(), 1);
}

}  // namespace

namespace {

// A script ends a second after its screen stops changing, and at most a few seconds after its
// last command when the screen never does (a countdown on the page): it used to run forever.
TEST(TerminalCommands, AScriptEndsEvenWhenItsScreenKeepsChanging) {
    ClientTest::Client client(ClientTest::HomePageOnly());
    auto& prompt = client.Resolve<Mafia::Services::Dialogs::IPromptDialogService>()->Show(
        "نام", [](std::string) {}, "0", "");
    client.t.Step();
    client.session->Enqueue("show");
    client.session->EndInput();
    const double start = client.engine().time().unscaledTime;
    int frame = 0;
    while (!client.engine().quitRequested() && client.engine().time().unscaledTime - start < 30) {
        prompt.SetText(std::to_string(++frame));
        client.t.Step();
    }
    ASSERT_TRUE(client.engine().quitRequested()) << "the session never ended";
    const double ended = client.engine().time().unscaledTime - start;
    EXPECT_GT(ended, engine::ui::terminal::TerminalSession::kSettleSeconds + 1);
    EXPECT_LT(ended, engine::ui::terminal::TerminalSession::kMostSettleSeconds + 1);
    EXPECT_EQ(client.engine().exitCode(), 0);
}

}  // namespace

#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Text.hpp"
#include "ui/UiSupport.hpp"

namespace {

// A list of recycled cells that share their names, the second one out of view (inactive):
// each cell has a button, a field and a drop-down of the same names as the other cells'.
class TerminalListTest : public uitest::UiTest {
protected:
    struct Cell {
        int clicks = 0;
        engine::ui::InputField* field = nullptr;
        engine::ui::Dropdown* dropdown = nullptr;
    };

    TerminalListTest() {
        auto& list = uitest::MakeTarget(canvasObject(), "List", {0, 600, 1080, 900}).gameObject();
        for (int i = 0; i < 3; ++i) {
            auto& cell = uitest::MakeTarget(list, "cell", {0, static_cast<float>(i) * 300, 1080, 300}).gameObject();
            auto& button = uitest::MakeTarget(cell, "_selectButton", {0, 0, 300, 100}).gameObject().AddComponent<engine::ui::Button>();
            button.onClick.Subscribe([this, i] { ++cells[i].clicks; });
            auto& field = uitest::MakeTarget(cell, "_nameField", {350, 0, 400, 100}).gameObject().AddComponent<engine::ui::InputField>();
            field.set_textComponent(&uitest::Stretch(field.gameObject(), "Text").gameObject().AddComponent<engine::ui::Text>());
            cells[i].field = &field;
            auto& dropdown = uitest::MakeTarget(cell, "_modeDropdown", {0, 150, 300, 100}).gameObject().AddComponent<engine::ui::Dropdown>();
            dropdown.AddOptions(std::vector<std::string>{"Commando", "Interrogator"});
            cells[i].dropdown = &dropdown;
            if (i == 1) cell.SetActive(false);
        }
        session = &te.engine->persistentScene().CreateObject("Terminal").AddComponent<engine::ui::terminal::TerminalSession>();
        session->Configure({}, [this](std::string_view text) { output += text; });
        Step();
    }

    // Runs the script to its end; the program's exit code.
    int RunScript(std::initializer_list<std::string> lines) {
        for (const auto& line : lines) session->Enqueue(line);
        session->EndInput();
        EXPECT_TRUE(te.engine->StepUntil([this] { return te.engine->quitRequested(); }, 3000, enginetest::kFrame)) << output;
        return te.engine->exitCode();
    }

    Cell cells[3];
    engine::ui::terminal::TerminalSession* session = nullptr;
    std::string output;
};

// NAME#K counts the active objects of that name in hierarchy order, so "#2" is the third cell
// here; every command that acts on an object takes it, as a name and as a path's step.
TEST_F(TerminalListTest, EveryCommandOnAnObjectReachesTheKthOfObjectsThatShareAName) {
    session->set_actionTimeout(0.2);
    EXPECT_EQ(RunScript({"press _selectButton#2", "hold cell#1/_selectButton", "release cell#1/_selectButton",
                         "type _nameField#2 Sara", "type Canvas/List/cell#1/_nameField Ali",
                         "choose Canvas/List/cell#2/_modeDropdown 1"}),
              0)
        << output;
    EXPECT_TRUE(session->failures().empty()) << output;
    EXPECT_EQ(cells[0].clicks, 1) << "the hold and its release";
    EXPECT_EQ(cells[1].clicks, 0) << "out of view, not counted";
    EXPECT_EQ(cells[2].clicks, 1);
    EXPECT_EQ(cells[0].field->text(), "Ali");
    EXPECT_EQ(cells[1].field->text(), "");
    EXPECT_EQ(cells[2].field->text(), "Sara");
    EXPECT_EQ(cells[0].dropdown->value(), 0);
    EXPECT_EQ(cells[2].dropdown->value(), 1);
}

TEST_F(TerminalListTest, ASharedNameWithoutANumberOrBeyondTheCellsFailsAndSaysWhy) {
    session->set_actionTimeout(0.2);
    EXPECT_EQ(RunScript({"press _selectButton", "type _nameField#3 Sara", "choose cell#5/_modeDropdown 0"}), 1);
    ASSERT_EQ(session->failures().size(), 3u) << output;
    EXPECT_NE(session->failures()[0].find("is ambiguous: 2 active objects"), std::string::npos) << session->failures()[0];
    EXPECT_NE(session->failures()[0].find("_selectButton#1"), std::string::npos) << session->failures()[0];
    EXPECT_NE(session->failures()[1].find("2 active objects are named '_nameField'"), std::string::npos) << session->failures()[1];
    EXPECT_NE(session->failures()[2].find("2 active objects are named 'cell'"), std::string::npos) << session->failures()[2];
    for (const auto& cell : cells) {
        EXPECT_EQ(cell.clicks, 0);
        EXPECT_EQ(cell.field->text(), "");
    }
}

// A failed command fails the run, also when the script goes on to quit (it used to end with 0).
TEST_F(TerminalListTest, AFailureBeforeAQuitStillEndsWithCodeOne) {
    session->set_actionTimeout(0.2);
    EXPECT_EQ(RunScript({"press nothingOfThatName", "press _selectButton#1", "quit", "press _selectButton#2"}), 1) << output;
    EXPECT_EQ(cells[0].clicks, 1) << "the script goes on after the failure";
    EXPECT_EQ(cells[2].clicks, 0) << "nothing runs after the quit";
}

}  // namespace

namespace {

// A command that waits names every different reason it met, in order: a button covered in
// its turn and then hidden as the turn ends fails as covered, not only as inactive.
TEST_F(TerminalListTest, AFailureAfterAWaitNamesWhatStoodInTheWayMeanwhile) {
    auto& lone = uitest::MakeTarget(canvasObject(), "lone", {0, 0, 300, 100}).gameObject();
    lone.AddComponent<engine::ui::Button>();
    auto& cover = uitest::MakeTarget(canvasObject(), "cover", {0, 0, 300, 100}).gameObject();
    Step();
    session->set_actionTimeout(0.5);
    session->Enqueue("press lone");
    Step(10);
    lone.SetActive(false);
    cover.SetActive(false);
    EXPECT_TRUE(te.engine->StepUntil([this] { return session->idle(); }, 120, enginetest::kFrame));
    ASSERT_EQ(session->failures().size(), 1u) << output;
    const std::string& message = session->failures().front();
    const auto covered = message.find("covered by 'Canvas/cover'");
    const auto inactive = message.find("inactive");
    ASSERT_NE(covered, std::string::npos) << message;
    ASSERT_NE(inactive, std::string::npos) << message;
    EXPECT_LT(covered, inactive) << message;
    EXPECT_EQ(message.find("covered", covered + 1), std::string::npos) << "each reason once: " << message;
}

}  // namespace
