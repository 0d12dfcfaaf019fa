// fake_voice_server [--port N] [--scenario file.json] [--refuse TOKEN]... [--refuse-all] [--log]
// Serves voice on 127.0.0.1 (UDP) until interrupted (SIGINT or SIGTERM). Every access token is
// accepted unless the scenario's voice part or a refusal says otherwise. Prints "listening on udp://127.0.0.1:PORT" once it accepts clients.

#include "fakeserver/FakeVoiceServer.hpp"
#include "fakeserver/ProgramSupport.hpp"
#include "fakeserver/Scenario.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// Command-line options become calls on a single server object, which is then handed to the serving
// loop. Scenario and refusal options act on the server as they are read, in the order given, while
// the port and the log flag are held in locals until parsing ends. A bad command line ends the
// program with 2 through the usage text, and a scenario that fails to load ends it with 1, both
// before serving begins.
int Usage(const char* message) {
    if (message) std::cerr << "fake_voice_server: " << message << "\n";
    std::cerr << "usage: fake_voice_server [--port N] [--scenario FILE] [--refuse TOKEN]... [--refuse-all] [--log]\n"
                 "  --port N        UDP port on 127.0.0.1 (default 0: any free port)\n"
                 "  --scenario FILE the answers of the scenario's \"voice\" part (JSON)\n"
                 "  --refuse TOKEN  answer this access token with code 200\n"
                 "  --refuse-all    answer every access token with code 200\n"
                 "  --log           print one line per event\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    bool log = false;
    fakeserver::FakeVoiceServer server;
    // Options with a value test i + 1 < argc before ++i consumes it, so a trailing "--port" falls
    // through to the last branch and exits with 2.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Usage(nullptr);
            return 0;
        }
        if (arg == "--log") {
            log = true;
        } else if (arg == "--scenario" && i + 1 < argc) {
            const auto loaded = fakeserver::LoadScenarioFile(argv[++i]);
            if (!loaded) {
                std::cerr << "fake_voice_server: " << loaded.error << "\n";
                return 1;
            }
            fakeserver::ApplyScenario(server, *loaded.scenario);
        } else if (arg == "--refuse-all") {
            server.SetDefaultAuthentication({.code = 200, .message = "refused"});
        } else if (arg == "--refuse" && i + 1 < argc) {
            server.SetAuthentication(argv[++i], {.code = 200, .message = "refused"});
        } else if (arg == "--port" && i + 1 < argc) {
            const auto value = fakeserver::ParsePort(argv[++i]);
            if (!value) return Usage("bad port");
            port = *value;
        } else {
            // The temporary string lives until the full expression ends, so the pointer stays
            // valid throughout Usage.
            return Usage(("unknown or incomplete argument: " + std::string(arg)).c_str());
        }
    }
    if (log) {
        server.SetObserver([](const std::string& line) {
            std::printf("%s\n", line.c_str());
            // Flushing makes each event visible at once even when stdout is a pipe or file, where
            // output is normally block buffered.
            std::fflush(stdout);
        });
    }

    // The address is built from s.port(), not the requested port, because a request for 0 does not
    // name the port actually bound.
    return fakeserver::ServeUntilStopped(server, static_cast<std::uint16_t>(port), "fake_voice_server", [](const fakeserver::FakeVoiceServer& s) {
        return "udp://127.0.0.1:" + std::to_string(s.port());
    });
}
