// fake_game_server --port N --scenario file.json [--log] [--demo-game [--voice-port N] [--user-id N]
//                  [--seats N] [--phase-ms N]]
// Serves the scenario's routes on 127.0.0.1 until interrupted (SIGINT or SIGTERM).
// Prints "listening on http://127.0.0.1:PORT" once it accepts connections. With --demo-game it
// also plays the scripted RolePlaying game on its game hub, with a voice server of its own for
// the scripted seats' voices (printed first as "voice on 127.0.0.1:PORT").

#include "fakeserver/AdRewards.hpp"
#include "fakeserver/CommandoDemoGame.hpp"
#include "fakeserver/FakeGameServer.hpp"
#include "fakeserver/InterrogatorDemoGame.hpp"
#include "fakeserver/ProgramSupport.hpp"
#include "fakeserver/Scenario.hpp"
#include "fakeserver/ScriptedGame.hpp"

#include <chrono>
#include <cstdio>
#include <memory>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// Prints the reason, if there is one, and then the option list, all to stderr so that stdout
// carries only the log and the listening lines. A null message leaves the reason out, as --help
// needs. The result is the exit code for a bad command line, so a caller can report and leave in
// one statement.
int Usage(const char* message) {
    if (message) std::cerr << "fake_game_server: " << message << "\n";
    std::cerr << "usage: fake_game_server [--port N] [--scenario file.json] [--log]\n"
                 "  --port N         port on 127.0.0.1 (default 0: any free port)\n"
                 "  --scenario FILE  routes to answer (JSON); without it every request gets 404\n"
                 "  --log            print one line per request\n"
                 "  --demo-game      play the scripted RolePlaying game on /signalr/CustomGame\n"
                 "  --demo-mode M    the demo game's mode: roleplaying (default), interrogator (ten seats,\n"
                 "                   on /signalr/interrogatorGame) or commando (ten seats, on\n"
                 "                   /signalr/commandoGame)\n"
                 "  --voice-port N   the demo's voice server port (default 0: any free port)\n"
                 "  --user-id N      the demo's own player, in seat 1 (default 42)\n"
                 "  --seats N        the demo's table size, 6 to 16 (default 6)\n"
                 "  --phase-ms N     the length of each of the demo's phases (default 4000)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string scenarioPath;
    bool log = false;
    bool demo = false;
    int voicePort = 0;
    fakeserver::RolePlayingDemoOptions demoOptions;
    fakeserver::InterrogatorDemoOptions interrogatorOptions;
    fakeserver::CommandoDemoOptions commandoOptions;
    bool interrogator = false;
    bool commando = false;
    // Accepts text that is a positive decimal number from end to end: "12" gives 12, while "12x"
    // fails because parsing stops at the x, "" because no digit was read, and "0" or "-5" because
    // the value must be above zero. `out` is written even on failure, so use it only after a true
    // result.
    const auto number = [](const char* text, long& out) {
        char* end = nullptr;
        out = std::strtol(text, &end, 10);
        return end != text && *end == '\0' && out > 0;
    };
    // An option with a value matches only if another argument follows, and `++i` consumes that
    // value. A trailing "--port" therefore falls through to the last branch and is reported as
    // incomplete.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            // Help that was asked for is no error, so the 2 from Usage is dropped.
            Usage(nullptr);
            return 0;
        }
        if (arg == "--log") {
            log = true;
        } else if (arg == "--port" && i + 1 < argc) {
            const auto value = fakeserver::ParsePort(argv[++i]);
            if (!value) return Usage("bad port");
            port = *value;
        } else if (arg == "--demo-game") {
            demo = true;
        } else if (arg == "--demo-mode" && i + 1 < argc) {
            const std::string mode = argv[++i];
            if (mode != "roleplaying" && mode != "interrogator" && mode != "commando") return Usage("bad demo mode");
            // Both flags are set each time, so at most one is true and the last --demo-mode wins;
            // both false means roleplaying. The mode alone starts nothing: --demo-game does that.
            interrogator = mode == "interrogator";
            commando = mode == "commando";
        } else if (arg == "--voice-port" && i + 1 < argc) {
            const auto value = fakeserver::ParsePort(argv[++i]);
            if (!value) return Usage("bad voice port");
            voicePort = *value;
        } else if ((arg == "--user-id" || arg == "--seats" || arg == "--phase-ms") && i + 1 < argc) {
            long value = 0;
            if (!number(argv[++i], value)) return Usage(("bad value for " + std::string(arg)).c_str());
            // Goes to the options of all three modes, because --demo-mode may still come later on
            // the command line. The seat count below reaches the RolePlaying options alone.
            if (arg == "--user-id") demoOptions.ownUserId = interrogatorOptions.ownUserId = commandoOptions.ownUserId = value;
            if (arg == "--seats") demoOptions.seats = static_cast<int>(value);
            if (arg == "--phase-ms")
                demoOptions.phase = interrogatorOptions.phase = commandoOptions.phase = std::chrono::milliseconds(value);
        } else if (arg == "--scenario" && i + 1 < argc) {
            scenarioPath = argv[++i];
        } else {
            return Usage(("unknown or incomplete argument: " + std::string(arg)).c_str());
        }
    }

    fakeserver::FakeGameServer server;
    if (!scenarioPath.empty()) {
        const auto loaded = fakeserver::LoadScenarioFile(scenarioPath);
        if (!loaded) {
            std::cerr << "fake_game_server: " << loaded.error << "\n";
            // Exit code 1 marks a failed start, as opposed to 2 for a bad command line.
            return 1;
        }
        fakeserver::ApplyScenario(server, *loaded.scenario);
        // The rewarded video is paid once per watched video, as the game server does.
        fakeserver::ServeAdRewards(server, *loaded.scenario);
    }
    if (log) {
        server.SetObserver([](const fakeserver::RecordedRequest& request, const fakeserver::Reply& reply) {
            std::string line = request.method + " " + request.target + " -> ";
            // A dropped reply shows "drop" in place of a status; a delayed one might end in "->
            // 200 after 50 ms".
            line += reply.drop ? std::string("drop") : std::to_string(reply.status);
            if (reply.delay.count() > 0) line += " after " + std::to_string(reply.delay.count()) + " ms";
            std::printf("%s\n", line.c_str());
            // Stdout is usually block-buffered when piped, so without the flush a reader would get
            // the lines late.
            std::fflush(stdout);
        });
    }

    // Started before the server, with the stop signals blocked first so that only the
    // server's wait sees them.
    fakeserver::FakeVoiceServer voice;
    // Declared after both servers, so it is destroyed before them, as ScriptedGame requires. It
    // stays null without --demo-game.
    std::unique_ptr<fakeserver::ScriptedGame> game;
    if (demo) {
        // Must come before the voice server and the game start, since a new thread inherits the
        // signal mask of the thread that creates it.
        fakeserver::BlockStopSignals();
        std::string error;
        if (!voice.Start(static_cast<std::uint16_t>(voicePort), &error)) {
            std::cerr << "fake_game_server: voice: " << error << "\n";
            return 1;
        }
        // Prints the port in use, not the requested one, which may be 0.
        std::printf("voice on 127.0.0.1:%u\n", static_cast<unsigned>(voice.port()));
        std::fflush(stdout);
        // Built from a finished script, not a maker, so this run plays a single game.
        game = std::make_unique<fakeserver::ScriptedGame>(server, &voice,
                                                          interrogator ? fakeserver::InterrogatorDemoGame(interrogatorOptions)
                                                          : commando   ? fakeserver::CommandoDemoGame(commandoOptions)
                                                                       : fakeserver::RolePlayingDemoGame(demoOptions));
        if (interrogator) fakeserver::ServeInterrogatorDemoResult(server, interrogatorOptions);
        if (commando) fakeserver::ServeCommandoDemoResult(server, commandoOptions);
        // Comes after the scenario is applied, so the game's options for its hub replace any set
        // there. Starting ahead of the server loses no steps: the timeline's clock waits for the
        // first client.
        game->Start();
    }

    // The address is passed as a function because with port 0 it is known only once the server
    // listens.
    return fakeserver::ServeUntilStopped(server, static_cast<std::uint16_t>(port), "fake_game_server", [](const fakeserver::FakeGameServer& s) { return s.baseUrl(); });
}
