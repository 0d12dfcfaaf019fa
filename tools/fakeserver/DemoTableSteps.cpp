/*
 * Builds the JSON texts and voice moves of a scripted table game and appends them to a
 * ScriptedGameScript as timed steps. Callers nest the string builders from the inside out: records
 * and bodies go into an event, an event and a seat list go into a state, and the finished text
 * becomes a push handed to Add. Add stamps each step with a running clock, so steps have to be
 * added in playing order. Text arguments are pasted in without escaping and must already be valid
 * JSON.
 */
#include "fakeserver/DemoTableSteps.hpp"

#include <algorithm>

#include "fakeserver/DemoRoad.hpp"

#include <utility>

namespace fakeserver {

// The duration text is made from _options, not from the moved-out parameter; this relies on
// _options being declared before _seconds. A phase of 4000 ms gives "4.000000".
DemoTableSteps::DemoTableSteps(ScriptedGameScript& script, DemoTableOptions options)
    : _script(script), _options(std::move(options)), _seconds(std::to_string(_options.phase.count() / 1000.0)) {}

// The comma depends on the text so far, not on the seat number, because seat 1 may itself be left
// out.
std::string DemoTableSteps::EverybodyBut(const std::set<int>& left) const {
    std::string out = "[";
    for (int n = 1; n <= _options.seats; ++n)
        if (!left.count(n)) out += std::string(out.size() > 1 ? "," : "") + Id(n);
    return out + "]";
}

// Calls `own` for every seat, so it must hold a callable; an empty string from it adds nothing.
std::string DemoTableSteps::Players(const std::set<int>& dead, int next,
                                    const std::function<std::string(int seat)>& own) const {
    std::string out = "[";
    for (int n = 1; n <= _options.seats; ++n)
        out += std::string(n > 1 ? "," : "") + R"({"id":)" + Id(n) + R"(,"number":)" + std::to_string(n) +
               R"(,"displayName":"player )" + std::to_string(n) + R"(","isConnected":true,"isDead":)" +
               Flag(dead.count(n)) + R"(,"isNextTurn":)" + Flag(n == next) + own(n) +
               R"(,"voteCount":0,"votingStatus":0,"avatarDetails":{"avatar":)" + std::to_string(_options.avatar) +
               R"(,"crown":0,"frame":0}})";
    return out + "]";
}

std::string DemoTableSteps::State(const std::string& player, int day, const std::string& event,
                                  const std::string& players) const {
    return R"([{"player":)" + player + R"(,"game":{"id":")" + _options.gameId + R"(","dayNumber":)" + std::to_string(day) +
           R"(,"viewerCount":)" + std::to_string(_options.viewerCount) + R"(,"trustedViewerCount":0,"event":)" + event +
           R"(,"moderators":[],"players":)" + players + R"(,"gifts":)" + _options.gifts + "}}]";
}

// An empty body also drops its comma; Notice writes the comma regardless and so needs a body.
std::string DemoTableSteps::Event(int type, const std::string& body) const {
    return R"({"remainingSeconds":)" + _seconds + R"(,"totalSeconds":)" + _seconds + R"(,"type":)" +
           std::to_string(type) + (body.empty() ? "" : "," + body) + "}";
}

std::string DemoTableSteps::Record(const std::string& name, int seat) const {
    return "\"" + name + R"(":{"playerId":)" + Id(seat) + "}";
}

std::string DemoTableSteps::Notice(int type, const std::string& body) const {
    return R"([{"remainingSeconds":)" + _seconds + R"(,"totalSeconds":)" + _seconds + R"(,"type":)" +
           std::to_string(type) + "," + body + "}]";
}

// Uses the same MafiaRoom name that Rooms gives the mafia seats at night, so both lead to one
// room.
std::string DemoTableSteps::Introduction(const std::vector<std::pair<int, int>>& seatRoles) const {
    std::string team = "[";
    for (const auto& [seat, role] : seatRoles)
        team += std::string(team.size() > 1 ? "," : "") + R"({"playerId":)" + Id(seat) + R"(,"role":)" +
                std::to_string(role) + "}";
    return R"({"teamPlayers":)" + team + R"(],"voiceToken":")" + MafiaRoom() + R"("})";
}

// Starts at seat 2, so seat 1 gets no scripted move.
std::vector<ScriptedVoiceMove> DemoTableSteps::Rooms(bool night) const {
    std::vector<ScriptedVoiceMove> moves;
    for (int n = 2; n <= _options.seats; ++n)
        moves.push_back({"seat-" + std::to_string(n),
                         !night ? _options.gameId : _options.isMafia(n) ? MafiaRoom() : std::string()});
    return moves;
}

void DemoTableSteps::Add(std::string label, std::vector<ScriptedPush> pushes, std::vector<ScriptedVoiceMove> voice,
                         std::chrono::milliseconds atLeast) {
    _script.timeline.push_back({_at, std::move(label), std::move(pushes), std::move(voice)});
    // Moves the clock for the following step: with a 4000 ms phase, a first step with `atLeast`
    // 6000 puts the second at 6000, while 1000 leaves it at 4000.
    _at += std::max(_options.phase, atLeast);
}

void ServeDemoResult(FakeGameServer& server, const std::string& historyPath, const std::string& history) {
    server.AddRoute("GET", historyPath, Reply{.status = 200, .body = DemoEnvelope(history)});
    server.AddRoute("POST", "/api/v1/Games/Leave", Reply{.status = 200, .body = DemoEnvelope("null")});
}

}  // namespace fakeserver
