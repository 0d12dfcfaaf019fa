/*
 * Turns the active UI into plain text and runs typed commands against it. ScreenPrinter builds the
 * text through Renderer and keeps a tree of nodes, so the next print copies the lines of unchanged
 * subtrees and walks the changed ones again. CommandInterpreter parses one line, acts through
 * InputDriver, and hands waits, prints and quitting back to its caller as an outcome.
 * TerminalSession drives both from LateUpdate: it prints a changed screen first, then retries the
 * pending command or takes the next queued one, and quits once input has ended and the screen has
 * settled.
 */
#include "engine/ui/terminal/Terminal.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ChangedSubtrees.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputDriver.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

#include <charconv>
#include <cmath>

namespace engine::ui::terminal {

// What a print built from one object's subtree.
struct ScreenPrinter::Node {
    // Serves as an identity: Print and Current compare it by address with the object at hand.
    const GameObject* object = nullptr;
    std::uint64_t builtAt = 0;   // the change clock when it was built
    // Relative to the parent, so when a subtree moves within the print only its top node's offset
    // has to be set; the offsets below it stay right.
    std::size_t offset = 0;      // its first line from its parent's (a section's: from the print's start)
    std::size_t length = 0;      // the text of its subtree's lines
    std::vector<Node> children;  // in child order; none when its line stands for them
};

namespace {

// --- the screen --------------------------------------------------------------------------

std::string OneLine(std::string_view text) {
    // Keeps an object to a single output line: a line break is written as a backslash and an n,
    // and carriage returns are dropped.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c != '\r') out += c;
    }
    return out;
}

bool Blank(std::string_view text) {
    for (unsigned char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    return true;
}

using Node = ScreenPrinter::Node;

// Lives for one print. Positions are indexes into `out`, which is only appended to, while old
// nodes' positions index `before`; the two must therefore be different strings, and both must
// outlive the renderer.
class Renderer {
public:
    // `before` is the print the old nodes were built into; `clock` the change clock now.
    Renderer(const ScreenModel& model, std::string& out, const std::string& before, std::uint64_t clock,
             std::size_t& rebuilt)
        : _model(model), _out(out), _before(before), _clock(clock), _rebuilt(rebuilt) {}

    // A section's subtree; `old` is its node of the print before (null: none).
    Node Section(const GameObject& root, Node* old) {
        const std::size_t first = _out.size();
        if (old && Current(root, *old)) {
            const std::size_t oldFirst = old->offset;
            return TakeOver(std::move(*old), oldFirst, first, 0);
        }
        // Without an old node there is nothing to take over, so the build starts out fresh. A
        // section has no parent, hence the 0 that makes its offset absolute.
        return Build(root, old, old ? old->offset : 0, first, 0, old == nullptr);
    }

private:
    // What a reader reads of a text component; empty when it shows nothing.
    std::string Read(const Text& text) const {
        // A fully transparent text counts as hidden, just like a disabled one.
        if (!text.isActiveAndEnabled() || text.color().a <= 0.0f) return {};
        // The model's reading wins over the component's text when it gives one. An empty reading
        // is still an answer and hides the text; only nullopt falls back to the component.
        std::optional<std::string> read;
        if (_model.readText) read = _model.readText(text);
        std::string shown = read ? *read : text.text();
        // Tags are stripped before the blank test, so a text made of tags alone counts as showing
        // nothing.
        if (text.richText()) shown = Text::StripTags(shown);
        return Blank(shown) ? std::string() : OneLine(shown);
    }
    // The first text below an object that shows something.
    std::string Label(const GameObject& object) const {
        std::string label;
        // The walk goes on while the label is empty, so hidden and blank texts are passed over.
        object.Walk(false, [&](const GameObject& o) {
            if (auto* text = o.GetComponent<Text>()) label = Read(*text);
            return label.empty();
        });
        return label;
    }
    void Line(std::string_view kind, const GameObject& object, std::string_view shown, std::string_view suffix = {}) {
        _out += "  ";
        _out += kind;
        // Pads the kind to eight columns so that names line up: "button" gets two spaces.
        // "dropdown" already fills the eight and gets the one space that keeps it apart from the
        // name.
        _out.append(kind.size() < 8 ? 8 - kind.size() : 1, ' ');
        _out += object.name();
        if (!shown.empty() || !suffix.empty()) _out += ":";
        if (!shown.empty()) (_out += " ") += shown;
        if (!suffix.empty()) (_out += " ") += suffix;
        _out += "\n";
    }
    static std::string_view Disabled(const Selectable& s) { return s.IsInteractable() ? "" : "(disabled)"; }

    // Nothing of the object's subtree changed since its old node was built.
    static bool Current(const GameObject& object, const Node& old) {
        // A match reuses the whole subtree's text unread, so whatever alters a line below must
        // raise this object's stamp above the clock value of the last print.
        return old.object == &object && object.changeStamp() <= old.builtAt;
    }
    // The old node's lines, from `oldFirst` in the print before, at the end of this print.
    Node TakeOver(Node node, std::size_t oldFirst, std::size_t first, std::size_t parentFirst) {
        // The length covers the descendants' lines too, so one copy brings the whole subtree. The
        // node keeps its old build time, which remains true because nothing has changed since.
        _out.append(_before, oldFirst, node.length);
        node.offset = first - parentFirst;
        return node;
    }

    // The object's node built anew; its children take over their old nodes where they can
    // unless `fresh` (something above moved or changed them all).
    Node Build(const GameObject& object, Node* old, std::size_t oldFirst, std::size_t first, std::size_t parentFirst,
               bool fresh) {
        ++_rebuilt;
        Node node;
        node.object = &object;
        node.builtAt = _clock;
        node.offset = first - parentFirst;
        // When the object's own line stands for its children, or the object is inactive, the node
        // stays without children and they are not visited.
        if (Lines(object)) {
            const bool childrenFresh = ChildrenFresh(object, old, fresh);
            const std::size_t n = object.childCount();
            node.children.reserve(n);
            for (std::size_t i = 0; i < n; ++i) {
                const GameObject& child = object.child(i);
                // The old children are read only when childrenFresh is false; with a null `old` it
                // has to be true.
                Node* oldChild = childrenFresh ? nullptr : OldChild(old->children, i, child);
                const std::size_t at = _out.size();
                // Offsets are relative, so the child's place in the print before is its parent's
                // old start plus its own offset: a parent at 40 with a child at offset 12 gives
                // 52.
                const std::size_t oldAt = oldChild ? oldFirst + oldChild->offset : 0;
                if (oldChild && Current(child, *oldChild))
                    node.children.push_back(TakeOver(std::move(*oldChild), oldAt, at, first));
                else
                    node.children.push_back(Build(child, oldChild, oldAt, at, first, childrenFresh));
            }
        }
        // Measured after the children, so it spans the object's own line and everything below. It
        // is 0 for a subtree that printed nothing.
        node.length = _out.size() - first;
        return node;
    }

    // Prints the object's own line; true when its children are printed after it.
    bool Lines(const GameObject& object) {
        if (!object.activeInHierarchy()) return false;
        constexpr std::uint32_t kShown = kinds::InputField | kinds::Button | kinds::Toggle | kinds::Dropdown | kinds::Text;
        // One test of the component kinds spares plain containers the lookups below; their
        // children are still printed.
        if (!object.HasComponentKind(kShown)) return true;
        // The first enabled control in this order decides the line. A disabled component falls
        // through to the next test, so an object whose button component is off can still print its
        // text.
        if (auto* field = object.GetComponent<InputField>(); field && field->isActiveAndEnabled()) {
            std::string shown = "\"";
            shown += OneLine(field->shownText());
            shown += '"';
            // Tests the field's real text, not the shown one: the placeholder is added only while
            // nothing has been entered.
            if (field->text().empty())
                if (auto* placeholder = field->placeholder();
                    placeholder && (placeholder->componentKinds() & kinds::Text))
                    if (auto p = Read(*static_cast<const Text*>(placeholder)); !p.empty()) shown += " (placeholder: " + p + ")";
            Line("input", object, shown, Disabled(*field));
            return false;
        }
        if (auto* button = object.GetComponent<Button>(); button && button->isActiveAndEnabled()) {
            Line("button", object, Label(object), Disabled(*button));
            // The label was already taken from the texts below, so printing the children as well
            // would show it twice.
            return false;
        }
        if (auto* toggle = object.GetComponent<Toggle>(); toggle && toggle->isActiveAndEnabled()) {
            std::string shown = toggle->isOn() ? "on" : "off";
            if (auto label = Label(object); !label.empty()) shown += " " + label;
            Line("toggle", object, shown, Disabled(*toggle));
            return false;
        }
        if (auto* dropdown = object.GetComponent<Dropdown>(); dropdown && dropdown->isActiveAndEnabled()) {
            std::string shown;
            if (auto* caption = dropdown->captionText()) shown = Read(*caption);
            Line("dropdown", object, shown, Disabled(*dropdown));
            return false;
        }
        if (auto* text = object.GetComponent<Text>()) {
            // A text with nothing to read prints no line of its own, but its children are still
            // visited.
            if (auto shown = Read(*text); !shown.empty()) Line("text", object, shown);
        }
        return true;
    }

    const ScreenModel& _model;
    std::string& _out;
    const std::string& _before;
    std::uint64_t _clock;
    std::size_t& _rebuilt;
};

// --- commands ----------------------------------------------------------------------------

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // The end also loses line breaks, so a line read with its "\r\n" still parses; a line of
    // nothing else becomes empty.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// The next word (or a double-quoted text) of `rest`, which moves past it. False for an
// unclosed quote.
bool NextToken(std::string_view& rest, std::string& token) {
    // True with an empty token means that the line has ended, so callers must test the token as
    // well as the result.
    rest = TrimSpaces(rest);
    token.clear();
    if (rest.empty()) return true;
    if (rest.front() == '"') {
        // There is no escape for a quote inside quotes. Whatever follows the closing quote
        // directly starts the next token: "a b"c gives a b, then c.
        const auto close = rest.find('"', 1);
        if (close == std::string_view::npos) return false;
        token = std::string(rest.substr(1, close - 1));
        rest.remove_prefix(close + 1);
        return true;
    }
    std::size_t end = 0;
    while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t') ++end;
    token = std::string(rest.substr(0, end));
    rest.remove_prefix(end);
    return true;
}

// For errors that waiting cannot mend: unlike NotReady it does not mark the outcome for another
// try.
CommandOutcome Fail(std::string message) { return {CommandOutcome::Kind::Failed, std::move(message), 0}; }
// The object the command acts on is not there or not usable (now).
CommandOutcome NotReady(std::string message) { return {CommandOutcome::Kind::Failed, std::move(message), 0, true}; }

constexpr const char* kCommands =
    "press NAME, hold NAME, release NAME, type NAME TEXT, choose NAME INDEX, back, wait SECONDS, show, expect TEXT, quit;"
    " a NAME is an object's name or path, NAME#K the K-th active object of that name";

}  // namespace


ScreenPrinter::ScreenPrinter() = default;
ScreenPrinter::~ScreenPrinter() = default;

// The returned reference is to the printer's own buffer, which the next Print overwrites; a caller
// that needs the text longer must copy it.
const std::string& ScreenPrinter::Print(Engine& engine, const ScreenModel& model) {
    // The last print must survive as `_before`, since the old nodes' offsets and lengths point
    // into it.
    std::swap(_before, _out);
    _out = "=== ";
    const std::string title = model.title ? model.title() : std::string();
    _out += title.empty() ? "(no page)" : title;
    if (model.subtitle)
        if (auto sub = model.subtitle(); !sub.empty()) _out += " / panel " + sub;
    _out += " ===\n";
    std::size_t rebuilt = 0;
    Renderer renderer(model, _out, _before, GameObject::changeClock(), rebuilt);
    std::vector<Node> sections;
    auto section = [&](const GameObject& root) {
        // An inactive root leaves no node behind, so it is built from scratch when it comes back.
        if (!root.activeInHierarchy()) return;
        Node* old = nullptr;
        for (auto& candidate : _sections)
            if (candidate.object == &root) old = &candidate;
        sections.push_back(renderer.Section(root, old));
    };
    // Three cases: an object from the model is printed alone, a null from it prints no content at
    // all, and only a model without the function gets all the scene's roots.
    GameObject* content = model.content ? model.content() : nullptr;
    if (content) {
        section(*content);
    } else if (!model.content) {
        for (auto* root : engine.scene().roots()) section(*root);
    }
    if (model.overlays) {
        for (auto* overlay : model.overlays()) {
            if (!overlay || !overlay->activeInHierarchy()) continue;
            // The title and these headings belong to no node and are written anew in each print;
            // section offsets count them because they start from the whole print.
            _out += "--- popup " + overlay->name() + " ---\n";
            section(*overlay);
        }
    }
    // Replaced only now, because the sections above look up their old nodes in it and move out of
    // them.
    _sections = std::move(sections);
    _rebuilt = rebuilt;
    return _out;
}

// A new printer has no old nodes, so everything is built from scratch, and the session's printer
// and its count of rebuilt nodes are left alone.
std::string RenderScreen(Engine& engine, const ScreenModel& model) {
    ScreenPrinter printer;
    return printer.Print(engine, model);
}

CommandInterpreter::CommandInterpreter(Engine& engine, const ScreenModel* screen) : _engine(engine), _screen(screen) {}

// Input commands act at once through the driver. Wait, show and quit only come back as outcomes,
// for the caller to carry out.
CommandOutcome CommandInterpreter::Execute(std::string_view line) {
    std::string_view rest = TrimSpaces(line);
    if (rest.empty() || rest.front() == '#') return {CommandOutcome::Kind::Skipped, {}, 0};
    std::string command;
    // The result can be ignored: an unclosed quote leaves the command empty, which ends as an
    // unknown command.
    NextToken(rest, command);
    InputDriver driver(_engine);
    auto needsNothingMore = [&]() { return TrimSpaces(rest).empty(); };

    // press, hold and release: one object by name or path.
    auto onOne = [&](std::string_view what, DriveResult (InputDriver::*act)(std::string_view)) -> CommandOutcome {
        std::string name;
        if (!NextToken(rest, name)) return Fail(command + ": the name's closing quote is missing");
        if (name.empty()) return Fail(command + ": which " + std::string(what) + "? (" + command + " NAME)");
        if (!needsNothingMore()) return Fail(command + ": one name only (write a name with spaces in quotes)");
        // Wrong wording fails for good above, while a refusal by the driver may pass, so it is
        // marked as worth another try.
        if (auto r = (driver.*act)(name); !r) return NotReady(r.reason);
        return {};
    };
    if (command == "press") return onOne("button", &InputDriver::Click);
    if (command == "hold") return onOne("object", &InputDriver::Hold);
    if (command == "release") return onOne("object", &InputDriver::Release);
    if (command == "type") {
        std::string name;
        if (!NextToken(rest, name)) return Fail("type: the name's closing quote is missing");
        if (name.empty()) return Fail("type: which field? (type NAME TEXT)");
        // The rest of the line is the text, inner spaces included. One outer pair of quotes is
        // taken off, which is how leading or trailing spaces can be typed; quotes further in stay.
        // An empty text is accepted.
        std::string_view text = TrimSpaces(rest);
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
        if (auto r = driver.Type(name, text); !r) return NotReady(r.reason);
        return {};
    }
    if (command == "choose") {
        std::string name;
        std::string number;
        if (!NextToken(rest, name)) return Fail("choose: the name's closing quote is missing");
        NextToken(rest, number);
        int index = -1;
        // The whole token must be a number: "4x" stops before the x and fails on `end`, a number
        // too large for an int sets `error`, and "-1" parses but is refused by the range test.
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
        if (name.empty() || number.empty() || error != std::errc() || end != number.data() + number.size() ||
            index < 0 || !needsNothingMore())
            return Fail("choose: give a drop-down and the option's number from 0, e.g. choose monthDropdown 4");
        if (auto r = driver.ChooseOption(name, index); !r) return NotReady(r.reason);
        return {};
    }
    if (command == "back") {
        if (!needsNothingMore()) return Fail("back: takes nothing more");
        driver.PressBack();
        return {};
    }
    if (command == "wait") {
        std::string number;
        NextToken(rest, number);
        double seconds = -1;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), seconds);
        // from_chars also reads "inf" and "nan", which would make a wait without a usable end, so
        // finiteness is tested as well.
        if (number.empty() || error != std::errc() || end != number.data() + number.size() || !std::isfinite(seconds) ||
            seconds < 0 || !needsNothingMore())
            return Fail("wait: give the seconds as a number, e.g. wait 1.5");
        return {CommandOutcome::Kind::Wait, {}, seconds};
    }
    if (command == "show") {
        if (!needsNothingMore()) return Fail("show: takes nothing more");
        return {CommandOutcome::Kind::Show, {}, 0};
    }
    if (command == "expect") {
        std::string_view text = TrimSpaces(rest);
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
        if (text.empty()) return Fail("expect: what should the screen show? (expect TEXT)");
        if (!_screen) return Fail("expect: there is no screen to read");
        // Searches the whole print, so titles, kinds and object names match as well as shown
        // texts. A miss may be tried again, which lets a session wait for the text to appear.
        if (RenderScreen(_engine, *_screen).find(text) == std::string::npos)
            return NotReady("expect: the screen does not show \"" + std::string(text) + "\"");
        return {};
    }
    if (command == "quit" || command == "exit") {
        if (!needsNothingMore()) return Fail(command + ": takes nothing more");
        return {CommandOutcome::Kind::Quit, {}, 0};
    }
    return Fail("unknown command '" + command + "' (commands: " + kCommands + ")");
}

void TerminalSession::Configure(ScreenModel model, Output output) {
    // The interpreter holds a pointer to this member, so assigning into it lets an existing
    // interpreter see the new model.
    _model = std::move(model);
    _output = std::move(output);
}

void TerminalSession::Enqueue(std::string line) {
    _queue.push_back(std::move(line));
    // New work restarts the limit on settling, which counts from when the queue last ran dry.
    _settlingSince = -1;
}

void TerminalSession::EndInput() { _inputEnded = true; }

bool TerminalSession::idle() const {
    // A wait counts as busy only until its time is reached, even if LateUpdate has not cleared it
    // yet.
    return _queue.empty() && !_retry && !(_waitUntil >= 0 && engine().time().unscaledTime < _waitUntil);
}

void TerminalSession::Print(const std::string& text) {
    if (_output) _output(text);
}

bool TerminalSession::PrintIfChanged() {
    const std::string& screen = _printer.Print(engine(), _model);
    if (_printedOnce && screen == _lastScreen) return false;
    _printedOnce = true;
    _lastScreen = screen;
    // Starts the quiet period again that must pass before the session ends.
    _lastChange = engine().time().unscaledTime;
    Print(_lastScreen);
    return true;
}

void TerminalSession::Report(const CommandOutcome& outcome) {
    switch (outcome.kind) {
        case CommandOutcome::Kind::Failed:
            _failures.push_back(outcome.message);
            Print("! " + outcome.message + "\n");
            break;
        case CommandOutcome::Kind::Wait:
            // Unscaled time, so a paused or slowed game does not stretch the wait.
            _waitUntil = engine().time().unscaledTime + outcome.seconds;
            break;
        case CommandOutcome::Kind::Show:
            // Prints even an unchanged screen, and remembers it so that the next frame does not
            // print the same again.
            _lastScreen = _printer.Print(engine(), _model);
            _printedOnce = true;
            Print(_lastScreen);
            break;
        case CommandOutcome::Kind::Quit:
            // A failure before the quit still fails the run.
            _quit = true;
            engine().Quit(exitCode());
            break;
        default:
            break;
    }
}

void TerminalSession::LateUpdate() {
    if (_quit) return;
    // Comes before any command, so the effect of the last one is printed ahead of the next one's
    // echo. At most one command that is not skipped runs per frame.
    PrintIfChanged();
    // What the session still has to do wants frames: a command that waits for its object, the
    // next command, the end of a wait, the settling before the end.
    if (_retry || !_queue.empty()) engine().KeepAwake();
    // The frame loop may sleep when nothing happens; without these wake-ups the end of a wait or
    // of the settling could pass unnoticed.
    if (_waitUntil >= 0) engine().WakeAt(_waitUntil);
    if (_inputEnded) engine().WakeAt(_lastChange + kSettleSeconds);
    if (_waitUntil >= 0) {
        if (engine().time().unscaledTime < _waitUntil) return;
        _waitUntil = -1;
    }
    if (!_interpreter) _interpreter.emplace(engine(), &_model);
    const double now = engine().time().unscaledTime;
    if (_retry) {
        CommandOutcome outcome = _interpreter->Execute(_retry->line);
        if (!outcome.ok() && outcome.retryable) {
            // What stood in the way while it waited, in order (a button covered in its turn,
            // then hidden when the turn ended): the last reason alone would hide the first.
            if (_retry->reasons.empty() || _retry->reasons.back() != outcome.message) {
                // Once the list is full the newest reason replaces the last entry, so both the
                // first reasons and the final one survive.
                if (_retry->reasons.size() < kMostReasons) _retry->reasons.push_back(outcome.message);
                else _retry->reasons.back() = outcome.message;
            }
            // Checked after the attempt, so the command gets a last try in the first frame at or
            // past its time limit.
            if (now < _retry->until) return;
            outcome.message.clear();
            for (const auto& reason : _retry->reasons)
                outcome.message += (outcome.message.empty() ? "" : "; then ") + reason;
        }
        // Reached by success, by a failure not worth repeating, and by running out of time; only
        // the last reports the joined reasons.
        _retry.reset();
        Report(outcome);
        return;
    }
    // Skipped lines (blank, comments) cost no frame.
    while (!_queue.empty()) {
        std::string line = std::move(_queue.front());
        _queue.pop_front();
        const CommandOutcome outcome = _interpreter->Execute(line);
        if (outcome.kind == CommandOutcome::Kind::Skipped) continue;
        Print("> " + std::string(TrimSpaces(line)) + "\n");
        // With a timeout of zero or less the first failure is reported at once. The line is kept
        // whole because each retry parses it again.
        if (!outcome.ok() && outcome.retryable && _actionTimeout > 0) {
            _retry = Retry{std::move(line), now + _actionTimeout, {outcome.message}};
            return;
        }
        Report(outcome);
        return;
    }
    if (!_inputEnded) return;
    if (_settlingSince < 0) _settlingSince = now;
    engine().WakeAt(_settlingSince + kMostSettleSeconds);
    // Ends after a quiet spell. The second limit is for a screen that keeps changing, such as one
    // with a running clock, which would otherwise hold the session open forever.
    if (now - _lastChange >= kSettleSeconds || now - _settlingSince >= kMostSettleSeconds) {
        _quit = true;
        engine().Quit(exitCode());
    }
}

}  // namespace engine::ui::terminal
