// fake_game_server --port N --scenario file.json [--log]
// Serves the scenario's routes on 127.0.0.1 until interrupted (SIGINT or SIGTERM).
// Prints "listening on http://127.0.0.1:PORT" once it accepts connections.

#include "fakeserver/FakeGameServer.hpp"
#include "fakeserver/ProgramSupport.hpp"
#include "fakeserver/Scenario.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace {

int Usage(const char* message) {
    if (message) std::cerr << "fake_game_server: " << message << "\n";
    std::cerr << "usage: fake_game_server [--port N] [--scenario file.json] [--log]\n"
                 "  --port N         port on 127.0.0.1 (default 0: any free port)\n"
                 "  --scenario FILE  routes to answer (JSON); without it every request gets 404\n"
                 "  --log            print one line per request\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string scenarioPath;
    bool log = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Usage(nullptr);
            return 0;
        }
        if (arg == "--log") {
            log = true;
        } else if (arg == "--port" && i + 1 < argc) {
            const auto value = fakeserver::ParsePort(argv[++i]);
            if (!value) return Usage("bad port");
            port = *value;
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
            return 1;
        }
        fakeserver::ApplyScenario(server, *loaded.scenario);
    }
    if (log) {
        server.SetObserver([](const fakeserver::RecordedRequest& request, const fakeserver::Reply& reply) {
            std::string line = request.method + " " + request.target + " -> ";
            line += reply.drop ? std::string("drop") : std::to_string(reply.status);
            if (reply.delay.count() > 0) line += " after " + std::to_string(reply.delay.count()) + " ms";
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        });
    }

    return fakeserver::ServeUntilStopped(server, static_cast<std::uint16_t>(port), "fake_game_server", [](const fakeserver::FakeGameServer& s) { return s.baseUrl(); });
}
