// hub_conformance_server [--wait-ms N]
// The server side of the conformance check: a fake game server hub that an independent client
// of the hub protocol connects to. Prints "listening on http://127.0.0.1:PORT" once it accepts
// connections, then expects of the first client, in order:
//   1. a negotiation and a WebSocket upgrade, both with the headers "Authorization" and
//      "UniqueId", and the JSON handshake;
//   2. after the server pushes "ServerPush" ["hello", 42, {"nested": [1, 2, 3]}]: an invocation
//      of "ClientEcho" with the same arguments and an invocation id (answered with a result);
//   3. a "Done" ["ok"] sent without an invocation id, then the client's close.
// Exits 0 when all of it was seen, 1 otherwise, with one line per finding.

#include "fakeserver/FakeGameServer.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr const char* kHub = "/signalr/main";
constexpr const char* kPushed = R"(["hello",42,{"nested":[1,2,3]}])";

int failures = 0;

void Check(bool ok, const std::string& what) {
    std::printf("server: %s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    std::fflush(stdout);
    if (!ok) ++failures;
}

}  // namespace

int main(int argc, char** argv) {
    std::chrono::milliseconds wait{20000};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--wait-ms" && i + 1 < argc) {
            wait = std::chrono::milliseconds(std::strtol(argv[++i], nullptr, 10));
        } else {
            std::fprintf(stderr, "usage: hub_conformance_server [--wait-ms N]\n");
            return 2;
        }
    }

    fakeserver::FakeGameServer server;
    server.AddHub(kHub, {.requiredAuthorization = "Bearer conformance-token"});
    server.SetHubCompletion(kHub, "ClientEcho", {.result = R"({"echoed":true,"count":3})"});
    std::string error;
    if (!server.Start(0, &error)) {
        std::fprintf(stderr, "hub_conformance_server: %s\n", error.c_str());
        return 1;
    }
    std::printf("listening on %s\n", server.baseUrl().c_str());
    std::fflush(stdout);

    const bool connected = server.WaitForHubClients(kHub, 1, wait);
    Check(connected, "a client connected and completed the handshake");
    if (!connected) return 1;

    const auto requests = server.requests();
    bool negotiated = false;
    bool upgraded = false;
    for (const auto& r : requests) {
        const bool headers = r.header("Authorization") == "Bearer conformance-token" &&
                             r.header("UniqueId") == "conformance-device";
        if (r.method == "POST" && r.path == std::string(kHub) + "/negotiate") negotiated = headers;
        if (r.method == "GET" && r.path == kHub) upgraded = headers && r.queryValue("id").has_value();
    }
    Check(negotiated, "the negotiation carried both headers");
    Check(upgraded, "the upgrade carried both headers and the connection token");
    const auto handshake = server.hubMessages(kHub);
    Check(!handshake.empty() && handshake[0].type == fakeserver::kHubHandshake &&
              handshake[0].raw.find(R"("protocol":"json")") != std::string::npos,
          "the handshake asked for the JSON protocol");

    Check(server.HubInvoke(kHub, "ServerPush", kPushed), "pushed ServerPush");
    const bool answered = server.WaitForHubMessages(kHub, 2, wait, fakeserver::kHubInvocation);
    Check(answered, "the client invoked twice after the push");
    if (answered) {
        std::vector<fakeserver::HubMessage> calls;
        for (const auto& m : server.hubMessages(kHub)) {
            if (m.type == fakeserver::kHubInvocation) calls.push_back(m);
        }
        Check(calls[0].target == "ClientEcho" && calls[0].arguments == kPushed && calls[0].invocationId,
              "ClientEcho carried the pushed arguments and an invocation id: " + calls[0].raw);
        Check(calls[1].target == "Done" && calls[1].arguments == R"(["ok"])" && !calls[1].invocationId,
              "Done was sent without an invocation id: " + calls[1].raw);
    }
    Check(server.WaitForNoHubClients(kHub, wait), "the client closed the connection");
    server.Stop();
    std::printf("server: %s\n", failures == 0 ? "passed" : "failed");
    return failures == 0 ? 0 : 1;
}
