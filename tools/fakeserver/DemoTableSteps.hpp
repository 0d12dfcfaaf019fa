#pragma once
// The builders the scripted demo games of the ten-seat tables write their timelines with: the
// seats' users, a state of the game as "GameUpdated" carries it, the phase's event and its
// records, night notices, the mafia team's introduction and the voice rooms of day and night,
// and the steps themselves, one phase apart.
//
//   DemoTableSteps steps(script, {.gameId = "g", .phase = 500ms, .seatUser = user, .isMafia = mafia});
//   steps.Add("day started", {{"GameUpdated", steps.State(R"({"role":5})", 1, steps.Event(8), players)}});

#include "fakeserver/FakeGameServer.hpp"
#include "fakeserver/ScriptedGame.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fakeserver {

struct DemoTableOptions {
    std::string gameId;
    std::chrono::milliseconds phase{4000};
    std::function<std::int64_t(int seat)> seatUser;  // the user of a seat numbered from 1
    std::function<bool(int seat)> isMafia;
    int seats = 10;
    int viewerCount = 2;
    int avatar = 1;  // every seat's avatar
    std::string gifts = "[]";
};

class DemoTableSteps {
public:
    DemoTableSteps(ScriptedGameScript& script, DemoTableOptions options);

    std::string Id(int seat) const { return std::to_string(_options.seatUser(seat)); }
    // The user ids of every seat but those left out, as a JSON list.
    std::string EverybodyBut(const std::set<int>& left) const;
    // The seats' records with their day's marks; `own` adds a mode's fields (each starting with a
    // comma) after the next-turn flag.
    std::string Players(const std::set<int>& dead, int next, const std::function<std::string(int seat)>& own) const;
    // A state of day `day` for the viewer's own `player` record.
    std::string State(const std::string& player, int day, const std::string& event, const std::string& players) const;
    // The phase's event record, with its body's members.
    std::string Event(int type, const std::string& body = {}) const;
    // A record of one seat's player, `"name":{"playerId":…}`.
    std::string Record(const std::string& name, int seat) const;
    // A night notice of that action type.
    std::string Notice(int type, const std::string& body) const;
    // The mafia team of these seats with their roles, and its introduction with its private room.
    std::string Introduction(const std::vector<std::pair<int, int>>& seatRoles) const;
    // Every other seat's voice: the game's room by day; the mafia's room at night for its
    // members, none for the others.
    std::vector<ScriptedVoiceMove> Rooms(bool night) const;
    std::string MafiaRoom() const { return _options.gameId + "-mafia"; }

    // One step at the next phase; `atLeast` makes it last longer than a phase.
    void Add(std::string label, std::vector<ScriptedPush> pushes, std::vector<ScriptedVoiceMove> voice = {},
             std::chrono::milliseconds atLeast = {});

private:
    ScriptedGameScript& _script;
    DemoTableOptions _options;
    std::string _seconds;
    std::chrono::milliseconds _at{0};
};

inline const char* Flag(bool value) { return value ? "true" : "false"; }

// The result page's answers of a scripted table game: the game's history (`history`, the model
// of the reply at `historyPath`) and the leave.
void ServeDemoResult(FakeGameServer& server, const std::string& historyPath, const std::string& history);

}  // namespace fakeserver
