// mafia-client: the client composed from its assets, run in real time, drawn by the terminal
// front end. Commands come from a script (--script) or from standard input.
//
//   mafia-client [--demo [--demo-game [--demo-seats N]]] [--host URL] [--data-dir DIR] [--assets DIR] [--script FILE] [--seconds N]
//                [--wait-timeout N] [--log FILE] [--voice-in FILE.wav] [--voice-out FILE.wav]
//                [--window] [--screenshot FILE.png] [--layout-check] [--demo-mode M] [--pages A,B]

#include "Scripts/Presentation/Installers/ClientScene.hpp"
#include "engine/ThreadName.hpp"
#include "Scripts/Presentation/Installers/ClientScreen.hpp"
#include "engine/SceneContext.hpp"
#include "Scripts/Presentation/Settings/AppSettings.hpp"
#include "engine/Engine.hpp"
#include "engine/anim/TweenDriver.hpp"
#include "engine/anim/TweenManager.hpp"
#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/bridges/RuntimePermissions.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/render/CanvasRenderer.hpp"
#include "engine/ui/render/LayoutCheck.hpp"
#include "engine/ui/render/Window.hpp"
#include "engine/ui/terminal/Terminal.hpp"
#include "fakeserver/AdRewards.hpp"
#include "fakeserver/FakeGameServer.hpp"
#include "fakeserver/FakeVoiceServer.hpp"
#include "fakeserver/Scenario.hpp"
#include "fakeserver/DemoFriendlyRoad.hpp"
#include "fakeserver/CommandoDemoGame.hpp"
#include "fakeserver/InterrogatorDemoGame.hpp"
#include "fakeserver/DemoGroupRoad.hpp"
#include "fakeserver/DemoRankedRoad.hpp"
#include "fakeserver/ScriptedGame.hpp"

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Mafia::Presentation::Installers::ClientOptions;
using engine::ui::terminal::TerminalSession;

// --help prints this text on standard output, and Usage prints it on standard error after the
// problem. Parse checks its own literals, so the seat range 6 to 16, the default of 10 and the
// mode names stand in both places and have to change together.
constexpr const char* kUsage =
    "usage: mafia-client [options]\n"
    "  --demo           start the fake game server with the demo scenario and play against it,\n"
    "                   and the fake voice server beside it\n"
    "                   (a fresh data directory unless --data-dir is given); without\n"
    "                   --demo-game it serves a friendly lobby whose owner starts the game\n"
    "                   once the returning player (09120000002) is ready\n"
    "  --demo-game      with --demo: the returning player (09120000002) is in a running\n"
    "                   RolePlaying game that the demo server plays; signing in opens its table\n"
    "  --demo-seats N   the size of that game's table (or of the lobby), 6 to 16 (default 10)\n"
    "  --demo-mode M    the demo game's mode, roleplaying (default), interrogator or commando\n"
    "                   (ten-seat games): with --demo-game the running game's, without it the\n"
    "                   friendly lobby's (whose game the owner starts)\n"
    "  --host URL       the game server (replaces the configured host address)\n"
    "  --data-dir DIR   the persistent data directory\n"
    "  --assets DIR     the assets directory\n"
    "  --script FILE    commands, one a line; the client quits after the last one\n"
    "  --seconds N      quit after N seconds (the end of standard input does not quit then)\n"
    "  --pages A,B      make only these page layouts (e.g. Pages/HomePage), to try pages alone\n"
    "  --wait-timeout N how long press, hold, release, type and choose wait for their object and\n"
    "                   expect for its text (seconds, default 5)\n"
    "  --log FILE       write the log lines to FILE instead of standard error\n"
    "  --voice-in FILE  the voice chat's microphone: a 16-bit 48 kHz WAV file (default: silence)\n"
    "  --voice-out FILE write what the voice chat plays into a WAV file\n"
    "  --window         also draw the client in a window (mouse, keyboard; Escape is back)\n"
    "  --screenshot F   write the canvas to the PNG file F at the end (no display needed)\n"
    "  --layout-check   check every screen shown (contrast, tap targets, sprites without a picture)\n"
    "                   and print each finding once on standard error, \"layout: ...\"\n"
    "Commands, one a line, come from the --script file or else from standard input ('#' starts a\n"
    "comment line):\n"
    "  press NAME        tap a button (or anything a tap reaches)\n"
    "  hold NAME         press it down and keep it down (push-to-talk)\n"
    "  release NAME      lift the held object\n"
    "  type NAME TEXT    type TEXT into an input field, replacing its text\n"
    "  choose NAME INDEX choose an option of a drop-down, from 0\n"
    "  back              the device's back key\n"
    "  wait SECONDS      let the client run that long before the next command\n"
    "  show              print the screen now\n"
    "  expect TEXT       wait until the screen shows TEXT (a page's heading, a label)\n"
    "  quit              end the program\n"
    "A NAME is an object's name or its path (Canvas/Page/_button); NAME#K is the K-th active\n"
    "object of a name that several share, from 1 (the cells of a list: _joinButton#2, also as a\n"
    "step of a path: cell#3/_button). A name with spaces is written in double quotes. A command\n"
    "that cannot act yet is tried again until --wait-timeout runs out; a run in which a command\n"
    "failed ends with exit code 1, also when a later line quits.\n";

// The returning player of assets/demo/scenario.json, who sits in the demo game's seat 1.
constexpr std::int64_t kDemoReturningPlayer = 4815162342;

// The defaults here are what a run without the option gets. An empty optional means "not given",
// which differs from a given zero: `--seconds 0` still sets a timer and still keeps the end of
// standard input from quitting.
struct Arguments {
    bool demo = false;
    bool demoGame = false;
    int demoSeats = 10;
    // Parse sets this and demoCommando from the same word, so at most one of them is true; both
    // false means roleplaying.
    bool demoInterrogator = false;  // --demo-mode interrogator
    bool demoCommando = false;      // --demo-mode commando
    std::optional<std::string> host;
    std::optional<fs::path> dataDir;
    std::optional<fs::path> assets;
    std::optional<fs::path> script;
    std::optional<double> seconds;
    // Empty when --pages is absent. A given list replaces the one from an earlier --pages and may
    // itself hold no names.
    std::optional<std::vector<std::string>> pages;
    std::optional<double> waitTimeout;
    std::optional<fs::path> log;
    std::optional<fs::path> voiceIn;
    std::optional<fs::path> voiceOut;
    std::optional<fs::path> screenshot;
    bool window = false;
    bool layoutCheck = false;
};

// Returns the exit code instead of exiting, so a caller can write `return Usage(...)` and its
// destructors still run. Code 2 marks a bad command line or an unusable script or log file; a demo
// server or client scene that fails to come up gives 1.
int Usage(const std::string& problem) {
    std::fprintf(stderr, "mafia-client: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

// Parses the arguments; returns an exit code when the program should end at once.
std::optional<int> Parse(int argc, char** argv, Arguments& args) {
    // Options are read from left to right and a repeated one replaces its earlier value. The first
    // problem or --help ends the parse, so `--help --bogus` prints the help and returns 0, while
    // `--bogus --help` returns 2.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves `i` onto the value so that the loop does not read it as an option of its own.
        // Whatever follows is taken as it stands: `--script --window` names a script file
        // "--window". Null means the option was the last argument.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--layout-check") {
            args.layoutCheck = true;
            continue;
        }
        if (arg == "--demo" || arg == "--window" || arg == "--demo-game") {
            (arg == "--demo" ? args.demo : arg == "--window" ? args.window : args.demoGame) = true;
            continue;
        }
        const char* v = nullptr;
        // An option with a value needs its name in this list as well as a branch below; without
        // the entry here it ends as an unknown argument. Past this check `v` is not null, and the
        // branches below rely on that.
        if (arg == "--host" || arg == "--data-dir" || arg == "--assets" || arg == "--script" || arg == "--seconds" ||
            arg == "--pages" || arg == "--wait-timeout" || arg == "--log" || arg == "--voice-in" ||
            arg == "--voice-out" || arg == "--screenshot" || arg == "--demo-seats" || arg == "--demo-mode") {
            v = value();
            if (!v) return Usage(std::string(arg) + " needs a value");
        } else {
            return Usage("unknown argument " + std::string(arg));
        }
        if (arg == "--host") args.host = v;
        if (arg == "--data-dir") args.dataDir = v;
        if (arg == "--assets") args.assets = v;
        if (arg == "--script") args.script = v;
        if (arg == "--log") args.log = v;
        if (arg == "--voice-in") args.voiceIn = v;
        if (arg == "--voice-out") args.voiceOut = v;
        if (arg == "--screenshot") args.screenshot = v;
        // Both flags are written each time, so with `--demo-mode interrogator --demo-mode
        // commando` the later one wins and only demoCommando stays true.
        if (arg == "--demo-mode") {
            const std::string_view mode = v;
            if (mode != "roleplaying" && mode != "interrogator" && mode != "commando")
                return Usage("--demo-mode needs roleplaying, interrogator or commando");
            args.demoInterrogator = mode == "interrogator";
            args.demoCommando = mode == "commando";
        }
        if (arg == "--demo-seats") {
            char* end = nullptr;
            const long seats = std::strtol(v, &end, 10);
            // `end == v` catches text without a number and `*end` catches a tail, as in "8x".
            // strtol clamps a number too large for a long, so that fails the range check too, and
            // what reaches the cast below fits an int.
            if (end == v || *end != '\0' || seats < 6 || seats > 16) return Usage("--demo-seats needs a number from 6 to 16");
            args.demoSeats = static_cast<int>(seats);
        }
        if (arg == "--pages") {
            args.pages.emplace();
            std::string_view list = v;
            // Cuts the list at the commas and drops empty names. For "A,,B" the first pass stores
            // "A" and leaves ",B", the second finds an empty name and leaves "B", and the third
            // finds no comma, stores "B" and empties the list, which ends the loop.
            while (!list.empty()) {
                const auto comma = list.find(',');
                if (auto name = list.substr(0, comma); !name.empty()) args.pages->emplace_back(name);
                list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
            }
        }
        if (arg == "--seconds" || arg == "--wait-timeout") {
            char* end = nullptr;
            const double seconds = std::strtod(v, &end);
            // strtod also accepts "nan" and "inf". The negated comparison rejects NaN, for which
            // every ordering test is false, and isfinite rejects infinity, including a number too
            // large for a double. Zero passes.
            if (end == v || *end != '\0' || !(seconds >= 0) || !std::isfinite(seconds))
                return Usage(std::string(arg) + " needs a number of seconds");
            (arg == "--seconds" ? args.seconds : args.waitTimeout) = seconds;
        }
    }
    // Combinations are checked after the loop so that the order of the options does not matter.
    // --demo puts the fake server's address into the options, which would overwrite a given host.
    if (args.demo && args.host) return Usage("--demo and --host cannot be used together");
    if (args.demoGame && !args.demo) return Usage("--demo-game needs --demo");
    return std::nullopt;
}

// An explicit --assets wins and is not checked here. Next comes "assets" under the current
// directory, recognised by its config folder, and last the path compiled into the program. With
// the error code, a folder that cannot be examined counts as absent instead of throwing.
fs::path FindAssets(const Arguments& args) {
    if (args.assets) return *args.assets;
    std::error_code ignored;
    if (fs::is_directory("assets/config", ignored)) return "assets";
    return MAFIA_SOURCE_ASSETS_DIR;
}

// A folder of its own under the system's temporary folder, removed at the end.
class TemporaryFolder {
public:
    // The random number gives each run its own folder name, so two demos running side by side do
    // not share data. A folder that cannot be created throws out of the constructor.
    TemporaryFolder() {
        std::random_device random;
        _path = fs::temp_directory_path() / ("mafia-client-demo-" + std::to_string(random()));
        fs::create_directories(_path);
    }
    // Removal takes the error code because an exception leaving a destructor would end the
    // program; files that cannot be deleted simply stay behind.
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    // A copy would delete the folder in its destructor while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const fs::path& path() const { return _path; }

private:
    fs::path _path;
};

// Checks the layout of every screen the run shows and prints each finding once. A screen is
// checked once its animations have ended (a label fading in is not a contrast fault), or after a
// second of animation that does not end (a looping one).
class LayoutChecker : public engine::Component {
public:
    // The folder in which CheckLayout looks up sprite pictures. main sets it right after adding
    // the component, before the engine runs.
    fs::path sprites;

protected:
    void LateUpdate() override {
        const double now = engine().time().unscaledTime;
        // While tweens are active the check waits, for at most one second counted from the first
        // busy frame. If they start at 12.0, frames before 13.0 return early; from 13.0 on the
        // frames are checked although the animation goes on, because the start time is kept until
        // no tween is active.
        if (engine::anim::Tweens(engine()).activeCount() > 0) {
            if (_animatingSince < 0) _animatingSince = now;
            if (now - _animatingSince < 1.0) return;
        } else {
            // Forgets the old start so that the next animation gets a full second of its own.
            _animatingSince = -1;
        }
        // What the frame draws: the layouts marked in this frame are laid out first.
        engine::ui::Canvas::ForceUpdateCanvases();
        const auto list = engine::ui::render::CollectDrawList(engine());
        // An unchanged draw list means the same picture, so the check is skipped. An animation
        // that keeps changing the list is checked frame after frame, and `_seen` keeps the output
        // short then.
        if (list == _last) return;
        _last = list;
        for (const auto& finding : engine::ui::render::CheckLayout(engine(), sprites))
            if (_seen.insert(finding.Line()).second) std::fprintf(stderr, "layout: %s\n", finding.Line().c_str());
    }

private:
    engine::ui::render::DrawList _last;
    // The text of the findings already printed, kept for the whole run: a finding with the same
    // text is not repeated when its screen is shown again.
    std::set<std::string> _seen;
    // Below zero means that no animation is being timed.
    double _animatingSince = -1;
};

// Reads standard input on its own thread and hands each line to the main thread; the main
// thread never waits for it. It looks for input in short slices so it can be stopped.
class StandardInputReader {
public:
    // At the end of the input the session ends, unless `keepRunning` (a timed run).
    StandardInputReader(engine::Engine& engine, TerminalSession& session, bool keepRunning)
        : _keepRunning(keepRunning) {
        // The thread keeps references to the engine and the session, so both must outlive this
        // object. main declares the reader after the engine and also resets it as soon as Run
        // returns.
        _thread = std::thread([this, &engine, &session] {
            engine::NameThisThread("stdin-reader");
            Run(engine, session);
        });
    }
    ~StandardInputReader() {
        // The flag has to be set before the join, or the join could wait as long as the input
        // stays open. The thread sees it after its current poll, which lasts at most 100 ms, or
        // has already returned at the end of the input.
        _stop = true;
        _thread.join();
    }
    StandardInputReader(const StandardInputReader&) = delete;
    StandardInputReader& operator=(const StandardInputReader&) = delete;

private:
    // Runs on the reader thread. It gathers bytes in `pending` and passes on whole lines, without
    // touching the session itself: everything for the session is posted to the main thread.
    void Run(engine::Engine& engine, TerminalSession& session) {
        std::string pending;
        char buffer[4096];
        while (!_stop) {
            pollfd input{STDIN_FILENO, POLLIN, 0};
            const int ready = poll(&input, 1, 100);
            // Zero is the timeout and a negative result an error such as an interrupting signal;
            // both go back to the loop's test of `_stop`.
            if (ready <= 0) continue;
            const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
            // End of input or a read error. A last line without a line break is still handed over,
            // and it is posted before EndInput so that it is queued ahead of the end.
            if (n <= 0) {
                if (!pending.empty()) Hand(engine, session, std::move(pending));
                if (!_keepRunning) engine.mainThread().Post([&session] { session.EndInput(); });
                // Leaving the loop matters here: at the end of the input poll would report it
                // ready again at once, and the loop would spin.
                return;
            }
            pending.append(buffer, static_cast<std::size_t>(n));
            // One read can bring several lines or a part of one. With "show\nqu" in `pending` the
            // loop hands over "show" and keeps "qu" until the next read completes it.
            for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
                Hand(engine, session, pending.substr(0, end));
                pending.erase(0, end + 1);
            }
        }
    }
    // The line is moved into the posted closure, so it belongs to the main thread from then on.
    // The lambda is mutable because moving out of a captured string changes it.
    static void Hand(engine::Engine& engine, TerminalSession& session, std::string line) {
        engine.mainThread().Post([&session, line = std::move(line)]() mutable { session.Enqueue(std::move(line)); });
    }

    const bool _keepRunning;
    // Atomic because the main thread writes it while the reader thread polls it.
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

// The window and the screenshot both take their options from here, so they draw with the same
// sprites folder.
engine::ui::render::RenderOptions RenderOptionsFor(const fs::path& assets) {
    engine::ui::render::RenderOptions options;
    options.sprites = assets / "sprites";
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    // This tests whether there is a code, not its value: the 0 of --help ends the program here
    // too.
    if (auto code = Parse(argc, argv, args)) return *code;

    // A desktop has no runtime permissions to ask for: the microphone is the program's to use,
    // so the game roads that need it do not wait on a phone's permission dialog.
    engine::platform::RuntimePermissions::Instance().Grant("android.permission.RECORD_AUDIO");

    ClientOptions options;
    options.paths.assets = FindAssets(args);
    // Declared before the servers and the engine, so it is destroyed after them and the folder
    // goes away only when nothing in main uses it any more.
    std::optional<TemporaryFolder> demoData;
    // A given directory wins, even with --demo, and is kept afterwards. A demo without one gets an
    // empty folder, so it does not start from what an earlier run saved.
    if (args.dataDir) {
        options.paths.persistentData = *args.dataDir;
    } else if (args.demo) {
        demoData.emplace();
        options.paths.persistentData = demoData->path();
    } else {
        options.paths.persistentData = engine::platform::DataDirectory::DefaultPersistentDataPath("mafia-client");
    }
    options.hostAddress = args.host;
    options.pages = args.pages;
    options.voiceInput = args.voiceIn;
    options.voiceOutput = args.voiceOut;

    std::vector<std::string> scriptLines;
    // The whole script is read before a server or the engine starts, so an unreadable file ends
    // the run early with code 2. Lines are kept unfiltered, blank ones and comments included.
    if (args.script) {
        std::ifstream file(*args.script);
        if (!file) return Usage("cannot read the script " + args.script->string());
        for (std::string line; std::getline(file, line);) scriptLines.push_back(line);
    }

    // Both servers are constructed in every run but started only with --demo. They stand before
    // the games, the roads and the engine because locals are destroyed in reverse order, so their
    // users are gone first.
    fakeserver::FakeGameServer server;
    fakeserver::FakeVoiceServer voiceServer;
    std::unique_ptr<fakeserver::ScriptedGame> demoGame;  // stops before the servers it plays on
    std::unique_ptr<fakeserver::ScriptedGame> interrogatorGame;  // the ranked and live Interrogator game
    std::unique_ptr<fakeserver::ScriptedGame> commandoGame;      // the ranked and live Commando game
    std::unique_ptr<fakeserver::DemoFriendlyRoad> friendlyRoad;  // stops before the game
    std::unique_ptr<fakeserver::DemoGroupRoad> groupRoad;
    std::unique_ptr<fakeserver::DemoRankedRoad> rankedRoad;  // stops before the game
    if (args.demo) {
        const auto scenarioPath = options.paths.assets / "demo" / "scenario.json";
        auto loaded = fakeserver::LoadScenarioFile(scenarioPath.string());
        if (!loaded) {
            std::fprintf(stderr, "mafia-client: %s\n", loaded.error.c_str());
            return 1;
        }
        // Changes the loaded scenario in place, so it has to come before ApplyScenario hands it to
        // the servers. The last argument numbers the mode: 0 Commando, 1 Interrogator, 2
        // RolePlaying. The lobbies' setupType and the slots of the ranked road below use the same
        // numbers.
        if (args.demoGame)
            fakeserver::PatchScenarioForDemoTable(*loaded.scenario, kDemoReturningPlayer, args.demoCommando ? 0 : args.demoInterrogator ? 1 : 2);
        fakeserver::ApplyScenario(server, *loaded.scenario);
        // The rewarded video pays once per watched video and waits between videos, as the
        // game server does, and the player's balance on the server follows.
        fakeserver::ServeAdRewards(server, *loaded.scenario);
        fakeserver::ApplyScenario(voiceServer, *loaded.scenario);
        std::string error;
        // Port 0 lets the system pick a free port, so the address is known only after Start and is
        // read back from baseUrl just below.
        if (!server.Start(0, &error)) {
            std::fprintf(stderr, "mafia-client: the demo server cannot start: %s\n", error.c_str());
            return 1;
        }
        options.hostAddress = server.baseUrl();
        std::fprintf(stderr, "demo game server on %s\n", server.baseUrl().c_str());
        // The player's group: its chat, its members and the other groups, with live chat.
        groupRoad = std::make_unique<fakeserver::DemoGroupRoad>(
            server, fakeserver::DemoGroupRoadOptions{.ownUserId = kDemoReturningPlayer, .liveEvery = std::chrono::seconds(20)});
        groupRoad->Start();
        // Has to run before the branches below, because the table snapshots they register carry
        // the voice server's port.
        if (!voiceServer.Start(0, &error)) {
            std::fprintf(stderr, "mafia-client: the demo voice server cannot start: %s\n", error.c_str());
            return 1;
        }
        std::fprintf(stderr, "demo voice server on udp://127.0.0.1:%u\n", static_cast<unsigned>(voiceServer.port()));
        // The first three branches put the player into a running game of the chosen mode; the last
        // two open a lobby instead. --demo-seats has an effect only on RolePlaying, as the
        // Interrogator and Commando branches do not read it.
        if (args.demoGame && args.demoInterrogator) {
            const fakeserver::InterrogatorDemoOptions interrogator{.ownUserId = kDemoReturningPlayer};
            demoGame = std::make_unique<fakeserver::ScriptedGame>(server, &voiceServer,
                                                                  fakeserver::InterrogatorDemoGame(interrogator));
            fakeserver::ServeDemoTableSnapshot(server, *demoGame, voiceServer.port(), fakeserver::kInterrogatorSnapshotPath);
            fakeserver::ServeInterrogatorDemoResult(server, interrogator);
            demoGame->Start();
        } else if (args.demoGame && args.demoCommando) {
            const fakeserver::CommandoDemoOptions commando{.ownUserId = kDemoReturningPlayer};
            demoGame = std::make_unique<fakeserver::ScriptedGame>(server, &voiceServer, fakeserver::CommandoDemoGame(commando));
            fakeserver::ServeDemoTableSnapshot(server, *demoGame, voiceServer.port(), fakeserver::kCommandoSnapshotPath);
            fakeserver::ServeCommandoDemoResult(server, commando);
            demoGame->Start();
        } else if (args.demoGame) {
            demoGame = std::make_unique<fakeserver::ScriptedGame>(
                server, &voiceServer,
                fakeserver::RolePlayingDemoGame({.ownUserId = kDemoReturningPlayer, .seats = args.demoSeats}));
            fakeserver::ServeDemoTableSnapshot(server, *demoGame, voiceServer.port());
            fakeserver::ServeDemoGameResult(
                server, fakeserver::DemoFriendlyRoadOptions{.ownUserId = kDemoReturningPlayer, .seats = args.demoSeats});
            demoGame->Start();
        } else if (args.demoInterrogator) {
            // The friendly road into an Interrogator lobby, whose game is the scripted
            // Interrogator game; no ranked search or live games beside it. Every start of the
            // lobby's owner is a new game.
            const fakeserver::InterrogatorDemoOptions interrogator{.ownUserId = kDemoReturningPlayer};
            demoGame = std::make_unique<fakeserver::ScriptedGame>(
                server, &voiceServer, interrogator.gameId, fakeserver::DemoGames(interrogator, &fakeserver::InterrogatorDemoGame));
            // The road takes the runs of demoGame, so the game has to exist first, and it starts
            // only after the road does. The size is fixed at 10 here, whatever --demo-seats says.
            friendlyRoad = std::make_unique<fakeserver::DemoFriendlyRoad>(
                server, &voiceServer,
                fakeserver::DemoFriendlyRoadOptions{.gameId = interrogator.gameId,
                                                    .game = demoGame->runs(),
                                                    .ownUserId = kDemoReturningPlayer,
                                                    .seats = 10,
                                                    .setupType = 1});
            fakeserver::ServeDemoTableSnapshot(server, *demoGame, voiceServer.port(), fakeserver::kInterrogatorSnapshotPath);
            friendlyRoad->Start();
            demoGame->Start();
        } else {
            // The friendly road: the lobby's game is the mode's scripted game, reached by the
            // owner's start instead of a resumed snapshot.
            // With --demo-mode commando the lobby is a Commando one and its game the Commando demo.
            // A mode's scripted game plays one game after another, as a server does: the
            // lobby's start, every ranked search and a watched game that has ended each begin
            // a new game (a new id, its clock from the start), so a next game never shows the
            // last one's end.
            const fakeserver::CommandoDemoOptions commando{.ownUserId = kDemoReturningPlayer};
            // The options of both modes are built whichever one the lobby plays, since the ranked
            // road further down needs the game ids of both.
            const fakeserver::RolePlayingDemoOptions rolePlaying{.ownUserId = kDemoReturningPlayer, .seats = args.demoSeats};
            demoGame = std::make_unique<fakeserver::ScriptedGame>(
                server, &voiceServer, args.demoCommando ? commando.gameId : rolePlaying.gameId,
                args.demoCommando ? fakeserver::DemoGames(commando, &fakeserver::CommandoDemoGame)
                                  : fakeserver::DemoGames(rolePlaying, &fakeserver::RolePlayingDemoGame));
            friendlyRoad = std::make_unique<fakeserver::DemoFriendlyRoad>(
                server, &voiceServer,
                fakeserver::DemoFriendlyRoadOptions{.gameId = args.demoCommando ? commando.gameId : rolePlaying.gameId,
                                                    .game = demoGame->runs(),
                                                    .ownUserId = kDemoReturningPlayer,
                                                    .seats = args.demoCommando ? 10 : args.demoSeats,
                                                    .setupType = args.demoCommando ? 0 : 2});
            friendlyRoad->Start();
            if (args.demoCommando) fakeserver::ServeCommandoDemoResult(server, commando);
            // The ranked search and the live list: a mode's ranked game and its watched one are
            // the mode's scripted game, entered with its snapshot (the lobby's game is its mode's).
            const fakeserver::InterrogatorDemoOptions interrogator{.ownUserId = kDemoReturningPlayer};
            interrogatorGame = std::make_unique<fakeserver::ScriptedGame>(
                server, &voiceServer, interrogator.gameId, fakeserver::DemoGames(interrogator, &fakeserver::InterrogatorDemoGame));
            // With --demo-mode commando the lobby's demoGame already is the Commando game, so a
            // second one is made only for a RolePlaying lobby. The Commando snapshot and result
            // are registered in either case, here or through demoGame.
            if (!args.demoCommando) {
                commandoGame = std::make_unique<fakeserver::ScriptedGame>(
                    server, &voiceServer, commando.gameId, fakeserver::DemoGames(commando, &fakeserver::CommandoDemoGame));
                fakeserver::ServeDemoTableSnapshot(server, *commandoGame, voiceServer.port(), fakeserver::kCommandoSnapshotPath);
                fakeserver::ServeCommandoDemoResult(server, commando);
            }
            // Whichever object plays Commando in this run: the separate game beside a RolePlaying
            // lobby, otherwise the lobby's own.
            const auto& commandoRuns = commandoGame ? *commandoGame : *demoGame;
            // modeGames and modeRuns run in parallel, indexed by the mode's number: 0 Commando, 1
            // Interrogator, 2 RolePlaying. A change to one list needs the same change in the
            // other. With a Commando lobby no RolePlaying game is played, so slot 2 has none to
            // offer.
            rankedRoad = std::make_unique<fakeserver::DemoRankedRoad>(
                server, fakeserver::DemoRankedRoadOptions{
                            .modeGames = {commando.gameId, interrogator.gameId, args.demoCommando ? "" : rolePlaying.gameId},
                            .modeRuns = {commandoRuns.runs(), interrogatorGame->runs(),
                                         args.demoCommando ? fakeserver::ScriptedGameRuns{} : demoGame->runs()},
                            .ownUserId = kDemoReturningPlayer,
                            .serverTime = fakeserver::ScenarioServerTime(*loaded.scenario)});
            rankedRoad->Start();
            fakeserver::ServeDemoTableSnapshot(server, *demoGame, voiceServer.port(),
                                               args.demoCommando ? fakeserver::kCommandoSnapshotPath : "/api/v1/Games/GetCustomGame");
            fakeserver::ServeDemoTableSnapshot(server, *interrogatorGame, voiceServer.port(),
                                               fakeserver::kInterrogatorSnapshotPath);
            fakeserver::ServeInterrogatorDemoResult(server, interrogator);
            // The games start last, once the roads, snapshots and results that lead into them are
            // registered. commandoGame is null when the lobby itself plays Commando.
            demoGame->Start();
            interrogatorGame->Start();
            if (commandoGame) commandoGame->Start();
        }
    }

    // Log lines never go to standard output, which holds the screen.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> logFile(nullptr, std::fclose);
    // An existing file is emptied. The handle is declared before the engine, so it is closed only
    // after the engine, which holds the raw pointer, has been destroyed.
    if (args.log) {
        logFile.reset(std::fopen(args.log->c_str(), "w"));
        if (!logFile) return Usage("cannot write the log file " + args.log->string());
    }
    // Created after the data folder, the servers and the log file so that it is destroyed before
    // them.
    engine::Engine engine;
    engine.log().set_echoStream(logFile.get());
    engine.log().set_echo(true);
    auto& session = engine.persistentScene().CreateObject("Terminal").AddComponent<TerminalSession>();
    // Written by length because a string_view need not end in a null character. The flush makes
    // each piece appear at once when standard output is a pipe.
    session.Configure(Mafia::Presentation::Installers::MakeClientScreenModel(engine), [](std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    });
    if (args.waitTimeout) session.set_actionTimeout(*args.waitTimeout);
    try {
        Mafia::Presentation::Installers::LoadClientScene(engine, options);
    } catch (const engine::CompositionError& e) {
        std::fprintf(stderr, "The client could not be composed: %s\n", e.what());
        return 1;
    }
    // Both the container and the setting may be absent: without a container, or with a frame rate
    // of zero or less, the engine keeps its own target.
    if (auto* container = engine::SceneContext::Of(engine)) {
        const auto settings = container->Resolve<Mafia::Presentation::Settings::AppSettings>();
        if (settings->clientFramerate > 0) engine.set_targetFrameRate(settings->clientFramerate);
    }
    // The exit code is read when the timer fires, not now, so a command that failed in the
    // meantime still shows in the result of a timed run.
    if (args.seconds)
        engine.AddTimer(nullptr, "quit", [&engine, &session] { engine.Quit(session.exitCode()); }, *args.seconds, -1);

    // A window that cannot open, as on a machine without a display, is reported and the run goes
    // on.
    if (args.window) {
        // The terminal front end goes on printing beside the window.
        auto& window = engine.persistentScene().CreateObject("Window").AddComponent<engine::ui::render::Window>();
        std::string error;
        if (!window.Open("Mafia", 900, RenderOptionsFor(options.paths.assets), &error))
            std::fprintf(stderr, "mafia-client: %s; going on in the terminal only\n", error.c_str());
    }

    if (args.layoutCheck)
        engine.persistentScene().CreateObject("LayoutChecker").AddComponent<LayoutChecker>().sprites =
            options.paths.assets / "sprites";

    // Declared after the engine so that every way out of main stops the thread before the engine
    // is destroyed. It stays empty in a script run, which does not read standard input.
    std::optional<StandardInputReader> reader;
    if (args.script) {
        // Direct calls are fine here because this is the main thread and the engine is not running
        // yet. EndInput follows the last line, also when --seconds is given.
        for (auto& line : scriptLines) session.Enqueue(std::move(line));
        session.EndInput();
    } else {
        reader.emplace(engine, session, args.seconds.has_value());
    }
    int code = engine.Run();
    // Stops the thread while the engine and the session it refers to still exist, and before the
    // screenshot is taken.
    reader.reset();
    // Drawn after Run has returned but before the engine is destroyed, so it shows the final state
    // of the canvas. A failure here turns a 0 into 1 but leaves a nonzero code from the run as it
    // is.
    if (args.screenshot) {
        std::string error;
        if (!engine::ui::render::WriteScreenshot(engine, *args.screenshot, RenderOptionsFor(options.paths.assets), &error)) {
            std::fprintf(stderr, "mafia-client: the screenshot failed: %s\n", error.c_str());
            if (code == 0) code = 1;
        }
    }
    return code;
}
