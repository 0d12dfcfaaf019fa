#pragma once
// The terminal front end: the screen as text, and commands that act on it like a person.
//
// The printed screen lists what a person would see, one widget a line:
//
//   === HomePage / panel MainPanel ===
//     text    Title: خانه
//     button  Play: بازی
//     button  Shop: فروشگاه (disabled)
//     input   UserName: "" (placeholder: نام کاربری)
//     toggle  Music: on
//   --- popup MessageBox ---
//     text    caption: خطا
//     button  button1: باشه
//
// The heading is the screen model's title and subtitle; the widgets are the active ones
// below its content object (the whole scene when it has none), then each overlay from the
// bottom one to the top one. A button, toggle or dropdown shows the first text below it as
// its label; an input field shows its text (asterisks for a password) or its placeholder.
// Other texts are listed alone when they show something (not empty, not fully transparent,
// rich-text tags removed, line breaks written "\n"). Texts are read through the model's
// readText hook, so the application can print the text a reader reads where the drawn text
// is a rendering form of it.
//
// Commands, one a line (blank lines and lines starting with '#' are skipped):
//   press NAME        click a button (or anything clickable) by object name or path; NAME#K
//                     is the K-th (from 1) active object of that name, e.g. the cells of a
//                     list that share one name ("_joinButton#2", "cell#3/_button", also as
//                     a later step of a path)
//   hold NAME         press it down and keep it down (push-to-talk), one object at a time
//   release NAME      lift the held object
//   type NAME TEXT    type TEXT into an input field (replacing its text), then end the edit
//   choose NAME N     choose option N (from 0) of a drop-down
//   back              the device's back key
//   wait SECONDS      let the frames run for that long before the next command
//   show              print the screen now, changed or not
//   expect TEXT       wait until the printed screen holds TEXT (a page's heading, a label)
//   quit              end the program
// A NAME with spaces is written in double quotes. A command that cannot act (an unknown
// name, an inactive or covered button, a field that is not an input) fails with a message
// and changes nothing. In a session, a command whose object is not there or not usable yet
// (press, hold, release, type, choose, expect) is tried again every frame until it acts or its time-out
// runs out (5 seconds unless set); only then is it reported as failed, with each different reason
// it met while it waited (covered, then inactive), and the next command runs. A
// script in which a command failed ends the program with exit code 1, also when it ends with
// `quit`.

#include "engine/Object.hpp"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::ui {
class Text;
}

namespace engine::ui::terminal {

// What the application knows of its screen; every member may be left empty.
struct ScreenModel {
    std::function<std::string()> title;                   // e.g. the open page's name
    std::function<std::string()> subtitle;                // e.g. the open panel's name
    std::function<GameObject*()> content;                 // the object whose widgets are listed first
    std::function<std::vector<GameObject*>()> overlays;   // popups on top, bottom one first
    // The text a reader reads of a text component; none: the component's own text.
    std::function<std::optional<std::string>(const Text&)> readText;
};

// The screen as the printed text above.
std::string RenderScreen(Engine& engine, const ScreenModel& model);

// Prints the screen again and again, each time anew only for the subtrees that changed since
// the print before (see GameObject::MarkChanged): the lines of an unchanged subtree are taken
// over from the print before. The heading and the sections' order are asked of the model each
// time.
class ScreenPrinter {
public:
    ScreenPrinter();
    ~ScreenPrinter();
    ScreenPrinter(const ScreenPrinter&) = delete;
    ScreenPrinter& operator=(const ScreenPrinter&) = delete;

    // The screen now; valid until the next Print.
    const std::string& Print(Engine& engine, const ScreenModel& model);
    // How many objects the last Print visited anew (for tests and benchmarks).
    std::size_t rebuiltObjects() const { return _rebuilt; }

    struct Node;

private:
    std::string _out;
    std::string _before;  // the print before, whose lines unchanged subtrees take over
    std::vector<Node> _sections;
    std::size_t _rebuilt = 0;
};

struct CommandOutcome {
    enum class Kind { Done, Failed, Wait, Show, Quit, Skipped };
    Kind kind = Kind::Done;
    std::string message;   // why it failed
    double seconds = 0;    // for Wait
    // A failure of the object it acts on (missing, inactive, covered, not usable), which
    // may pass as the screen changes; a malformed command is not.
    bool retryable = false;
    bool ok() const { return kind != Kind::Failed; }
};

// Parses and runs one command against the engine's UI through the input driver. Clicks and
// typing are delivered in the next frame's input phase.
class CommandInterpreter {
public:
    // `screen` is what `expect` reads; without it `expect` fails.
    explicit CommandInterpreter(Engine& engine, const ScreenModel* screen = nullptr);
    CommandOutcome Execute(std::string_view line);

private:
    Engine& _engine;
    const ScreenModel* _screen = nullptr;
};

// Runs commands frame by frame and prints the screen whenever it changed. Put it on a
// persistent object (it outlives scene reloads). In its LateUpdate it prints the screen
// when it differs from the last print, then runs the next queued command unless a wait is
// running: at most one command a frame, so each command sees the effects of the one
// before it. After EndInput, an empty queue quits the engine once the screen has stayed
// the same for a second, so what the last command started (a request, a page change) shows.
class TerminalSession : public Component {
public:
    using Output = std::function<void(std::string_view)>;

    void Configure(ScreenModel model, Output output);
    // Also from the main thread only (a reader thread hands lines over through the
    // engine's main-thread queue).
    void Enqueue(std::string line);
    void EndInput();
    // How long a command waits for its object to exist and be usable (0: not at all).
    static constexpr double kDefaultActionTimeout = 5.0;
    // How long the screen stays the same after the last command before the session ends.
    static constexpr double kSettleSeconds = 1.0;
    // A screen that never stays the same (a running countdown) ends the session this long
    // after the last command instead.
    static constexpr double kMostSettleSeconds = 5.0;
    void set_actionTimeout(double seconds) { _actionTimeout = seconds; }
    double actionTimeout() const { return _actionTimeout; }

    // Nothing queued, no wait running and no command waiting for its object.
    bool idle() const;
    std::size_t pending() const { return _queue.size(); }
    const ScreenModel& model() const { return _model; }
    // The failures so far, in order.
    const std::vector<std::string>& failures() const { return _failures; }
    // What the program ends with now: 1 once a command failed, else 0.
    int exitCode() const { return _failures.empty() ? 0 : 1; }
    // Prints the screen if it changed since the last print; true when it printed.
    bool PrintIfChanged();

protected:
    void LateUpdate() override;

private:
    void Print(const std::string& text);
    void Report(const CommandOutcome& outcome);

    struct Retry {
        std::string line;
        double until = 0;
        std::vector<std::string> reasons;  // each different reason it could not act, in order
    };
    // The reasons a failure after a wait names at most (the first ones and the last).
    static constexpr std::size_t kMostReasons = 4;

    ScreenModel _model;
    Output _output;
    std::deque<std::string> _queue;
    std::optional<CommandInterpreter> _interpreter;
    ScreenPrinter _printer;
    std::vector<std::string> _failures;
    std::string _lastScreen;
    bool _printedOnce = false;
    bool _inputEnded = false;
    bool _quit = false;
    double _waitUntil = -1;
    double _actionTimeout = kDefaultActionTimeout;
    double _lastChange = 0;  // when the screen last changed (unscaled time)
    double _settlingSince = -1;  // when the input had ended and the last command was done
    std::optional<Retry> _retry;
};

}  // namespace engine::ui::terminal
