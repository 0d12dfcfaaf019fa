#pragma once
// Scenario files of the fake game server: the routes it answers, as JSON.
//
//   { "routes": [
//       { "method": "GET", "path": "/api/v1/Startup/GetStartupData",
//         "status": 200, "body": { "code": 0, "model": { "minVersion": 3 } } },
//       { "method": "POST", "path": "/api/v1/Auth/Login", "delayMs": 200,
//         "headers": { "X-Trace": "1" }, "body": "not json on purpose" },
//       { "method": "GET", "path": "/api/v1/Shop/Get",
//         "sequence": [ { "status": 500 }, { "status": 200, "body": "{}" } ] },
//       { "method": "GET", "path": "/api/v1/Broken", "drop": true } ],
//     "default": { "status": 404 } }
//
// The file may also be the list of routes alone. A route or a sequence entry has the keys
// status (100 to 999, default 200), body (a string sent as is, or any other JSON value
// written compactly, fractions in exponent form; default empty), delayMs, headers (an
// object of strings) and drop; a
// route has method and path too, and either its own reply keys or a sequence. Unknown keys
// are refused, so that a misspelt key does not pass unnoticed.
//
// A route may answer only some requests: "when": { "body": { "mobileNumber": "0912..." },
// "headers": { "Authorization": "Bearer a" } } matches a request whose JSON body object has
// those members with those values and which carries those headers; "query": { "id": "g1" }
// matches a request whose query has those values. Routes of one method and
// path are then tried in the order written; the first that matches answers (each keeps its
// own sequence), a route without "when" answers what no other matches, and a request that
// nothing matches gets the default reply.
//
// The voice server's part: "voice": { "authentication": [ { "accessToken": "a", "code": 100,
// "message": "welcome" }, { "accessToken": "b", "answer": false } ], "default": { "code": 200 } }
// answers each access token as listed (code 100 and "Welcome" unless given; "answer": false
// never answers) and every other token with the default.
//
// The hubs served: "hubs": [ "/signalr/main", "/signalr/group" ] opens each path as a hub that
// accepts every client and pings it every 15 s, as a server keeps a quiet connection alive (a
// client gives a connection up after 30 s without a message).

#include "fakeserver/FakeGameServer.hpp"
#include "fakeserver/FakeVoiceServer.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fakeserver {

struct ScenarioRoute {
    std::string method;
    std::string path;
    std::vector<Reply> replies;  // one reply, or a sequence
    // The "when" condition: body members (name, compact JSON of the value) and headers.
    std::vector<Field> whenBody;
    std::vector<Field> whenHeaders;
    std::vector<Field> whenQuery;
    bool conditional() const { return !whenBody.empty() || !whenHeaders.empty() || !whenQuery.empty(); }
};

struct Scenario {
    std::vector<ScenarioRoute> routes;
    std::optional<Reply> defaultReply;
    std::vector<std::pair<std::string, VoiceAuthenticationReply>> voiceAuthentication;
    std::optional<VoiceAuthenticationReply> voiceDefault;
    std::vector<std::string> hubs;  // the hub paths served, each with the scenario's keep-alive
};

struct ScenarioResult {
    std::optional<Scenario> scenario;
    std::string error;  // why there is no scenario
    explicit operator bool() const { return scenario.has_value(); }
};

// Whether the request meets the route's "when" condition (a route without one: always).
bool RouteMatches(const ScenarioRoute& route, const RecordedRequest& request);

ScenarioResult ParseScenario(std::string_view json);
ScenarioResult LoadScenarioFile(const std::string& path);
// Adds the scenario's routes (and its default reply, if any) to the server.
void ApplyScenario(FakeGameServer& server, const Scenario& scenario);
// Sets the voice server's answers from the scenario's voice part.
void ApplyScenario(FakeVoiceServer& server, const Scenario& scenario);

}  // namespace fakeserver
